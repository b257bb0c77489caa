/*
 * Carries out the open, save, undo and redo commands and keeps the window title in step with them.
 * Opening first settles unsaved changes in MayDiscardChanges, then OpenAnswered loads and checks
 * the file before it replaces the problem; saving ends in SaveProblemTo, whichever command began
 * it. Two pieces of shared state drive the rest: ws.ProblemFileName, empty until the problem has a
 * file, and the clean mark of ws.History, which decides both the title's star and whether the
 * question is asked.
 */
#include "app/problem_files.h"

#include "window/dialogs.h"
#include "window/main_window.h"
#include "window/problem_commands.h"
#include "app/document_follower.h"
#include "app/problem_state.h"
#include "window/shape_widget.h"
#include "app/startup.h"
#include "window/workspace.h"
#include "objective_panel/kept_answer.h"
#include "safe_file_write.h"
#include "model/parametric_row.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>
#include <QPushButton>
#include <QUndoStack>

namespace {
// Caption and pattern separated by a bar, the form that QtDialogs::ToQtFilter takes apart.
const QString kFilter = QStringLiteral("Lumeqa问题文件|*.lumeqa");
const QString kInitialName = QStringLiteral("问题");
const QString kDefaultExtension = QStringLiteral("*.lumeqa");
const QString kOpenErrorCaption = QStringLiteral("打开问题文件");
const QString kSaveErrorCaption = QStringLiteral("错误提示");
// A problem without a file goes by this name in the question about unsaved changes and by the
// shorter kUntitledTitle in the window title.
const QString kUntitled = QStringLiteral("未命名问题");
const QString kUntitledTitle = QStringLiteral("未命名");
const QString kTitleEnd = QStringLiteral(" - Lumeqa");

QString DocumentName(const Workspace& ws) {
    return ws.ProblemFileName.isEmpty() ? kUntitled : QFileInfo(ws.ProblemFileName).fileName();
}

// Inserts above `before`, so calls with the same `before` leave the items in the order of the
// calls. An empty key list makes an item without a shortcut.
QAction* AddMenuItem(Workspace& ws, QAction* before, const QString& caption,
                     const QList<QKeySequence>& keys) {
    MainWindow& form = *ws.Window;
    auto* action = new QAction(caption, &form);
    action->setShortcuts(keys);
    form.panelMenu->insertAction(before, action);
    // Added to the window too, so that the shortcuts work while the menu is closed.
    form.addAction(action);
    return action;
}
} // namespace

bool IsProblemFileName(const QString& path) {
    return path.endsWith(QLatin1String(".lumeqa"), Qt::CaseInsensitive);
}

bool HasUnsavedChanges(const Workspace& ws) {
    // The stack compares its position with the one last marked clean, so undoing back to the saved
    // state counts as unchanged again. Without a history nothing is unsaved.
    return ws.History && !ws.History->isClean();
}

void UpdateWindowTitle(Workspace& ws) {
    // The window's destructor sets ws.Window to null.
    if (ws.Window)
        ws.Window->setWindowTitle(WindowTitle(ws));
}

QString WindowTitle(const Workspace& ws) {
    const QString name =
        ws.ProblemFileName.isEmpty() ? kUntitledTitle : QFileInfo(ws.ProblemFileName).fileName();
    // For a file a.lumeqa with changes this gives "a.lumeqa* - Lumeqa", and without them "a.lumeqa
    // - Lumeqa".
    return name + (HasUnsavedChanges(ws) ? QStringLiteral("*") : QString()) + kTitleEnd;
}

bool SaveProblemTo(Workspace& ws, const QString& path) {
    const std::string text = WriteProblemFile(CaptureProblem(ws));
    const FileSaveResult result = WriteFileSafely(path, QByteArray::fromStdString(text));
    // A failed write returns before the name and the clean mark change, so the problem still
    // counts as unsaved and keeps its former file.
    if (!result.ok()) {
        ws.dialogs->Message(result.error, kSaveErrorCaption);
        return false;
    }
    ws.ProblemFileName = path;
    if (ws.History)
        ws.History->setClean();
    // Needed besides the cleanChanged connection: saving an unchanged problem under another name
    // leaves the clean mark as it was, so no signal comes, yet the title must show the new name.
    UpdateWindowTitle(ws);
    return true;
}

bool SaveProblemAsClick(Workspace& ws) {
    const QString initial =
        ws.ProblemFileName.isEmpty() ? kInitialName : QFileInfo(ws.ProblemFileName).fileName();
    const auto path = ws.dialogs->SaveFileName(FileKind::Problem, kFilter, initial, kDefaultExtension);
    // A cancelled dialog gives no path and so false, which MayDiscardChanges takes as not saved.
    return path && SaveProblemTo(ws, *path);
}

bool SaveProblemClick(Workspace& ws) {
    if (ws.ProblemFileName.isEmpty())
        return SaveProblemAsClick(ws);
    return SaveProblemTo(ws, ws.ProblemFileName);
}

bool MayDiscardChanges(Workspace& ws) {
    if (!HasUnsavedChanges(ws))
        return true;
    switch (ws.dialogs->AskUnsaved(DocumentName(ws))) {
    case UnsavedChoice::Save:
        // A problem without a file goes on to the name dialog here; cancelling that one also gives
        // false, and the closing or opening that asked is called off.
        return SaveProblemClick(ws);
    case UnsavedChoice::Discard:
        return true;
    case UnsavedChoice::Cancel:
        break;
    }
    return false;
}

namespace {
/// Opens `path` once the question about unsaved changes has been answered.
bool OpenAnswered(Workspace& ws, const QString& path) {
    // The loader takes the path as bytes, so it is given in the encoding Qt uses for file names.
    const ProblemFileRead read = LoadProblemFile(QFile::encodeName(path).toStdString());
    if (!read.ok()) {
        ws.dialogs->Message(QString::fromStdString(read.error), kOpenErrorCaption);
        return false;
    }
    // The window draws and solves rows of numbers only: a row with a parameter would be left
    // out of the region and the answer, so such a file is for lumeqa-cli until the window can
    // set the parameter.
    for (const ProblemRow& row : read.file->rows)
        if (const std::optional<char> letter = RowParameterLetter(row.text)) {
            // Only the first such row is named. The return comes before OpenProblem, so the
            // problem in the window stays.
            ws.dialogs->Message(
                QString::fromStdString(ProblemFileErrorText(
                    QFile::encodeName(path).toStdString(),
                    "约束条件“" + row.text + "”含参数 " + std::string(1, *letter) +
                        "，窗口还不能讨论参数，请用 lumeqa-cli --param 或 --when")),
                kOpenErrorCaption);
            return false;
        }
    // An answer shown stays only when the file holds the problem it answers.
    OpenProblem(ws, *read.file);
    // Set only after the load and the checks have succeeded; otherwise a failed opening would make
    // the next save write the old problem over the file that was refused.
    ws.ProblemFileName = path;
    UpdateWindowTitle(ws);
    return true;
}
} // namespace

bool OpenProblemPath(Workspace& ws, const QString& path) {
    // The order matters: during a sweep no question is asked, and the file is not read until the
    // question is answered.
    return !ws.SweepRunning && MayDiscardChanges(ws) && OpenAnswered(ws, path);
}

void OpenProblemClick(Workspace& ws) {
    if (ws.SweepRunning || !MayDiscardChanges(ws))
        return;
    // Calls OpenAnswered and not OpenProblemPath, which would ask a second time: after "discard"
    // the history is still not clean.
    if (const auto path = ws.dialogs->OpenFileName(FileKind::Problem, kFilter))
        OpenAnswered(ws, *path);
}

// The objective sweep lets window events through while it runs; the problem it sweeps over
// must not change under it.
void UndoClick(Workspace& ws) {
    if (ws.History && !ws.SweepRunning)
        ws.History->undo();
}

void RedoClick(Workspace& ws) {
    if (ws.History && !ws.SweepRunning)
        ws.History->redo();
}

void OpenCommandLineProblem(Workspace& ws) {
    if (ws.Arguments.isEmpty())
        return;
    const QString& first = ws.Arguments.front();
    // A first argument such as 800 is taken as a number and ends here, even if a file of that name
    // exists.
    if (first.isEmpty() || ParseDecimalInteger(first))
        return;
    // A name with the problem extension is tried even when no such file exists, so that the user
    // gets the error message; other names count only if the file is there.
    if (IsProblemFileName(first) || QFileInfo(first).isFile())
        OpenProblemPath(ws, first);
}

void SetupProblemFiles(Workspace& ws) {
    MainWindow& form = *ws.Window;
    QUndoStack* history = CreateProblemHistory(ws, &form);
    FollowProblemDocument(ws);

    // The item now on top; the new ones go above it as open, save, save as, a separator, undo,
    // redo and a separator. With an empty menu this is null and Qt appends instead.
    QAction* first = form.panelMenu->actions().value(0);
    form.openProblemAction = AddMenuItem(ws, first, QStringLiteral("打开…"), {QKeySequence::Open});
    form.saveProblemAction = AddMenuItem(ws, first, QStringLiteral("保存…"), {QKeySequence::Save});
    form.saveProblemAsAction = AddMenuItem(ws, first, QStringLiteral("另存为…"), {});
    form.panelMenu->insertSeparator(first);
    form.undoAction =
        AddMenuItem(ws, first, QStringLiteral("撤销"), {QKeySequence(Qt::CTRL | Qt::Key_Z)});
    form.redoAction = AddMenuItem(
        ws, first, QStringLiteral("重做"),
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    form.panelMenu->insertSeparator(first);
    // The stack signals only changes, so the items' starting state is set by hand.
    form.undoAction->setEnabled(false);
    form.redoAction->setEnabled(false);

    QObject::connect(form.openProblemAction, &QAction::triggered, &form, [&ws] { OpenProblemClick(ws); });
    QObject::connect(form.saveProblemAction, &QAction::triggered, &form, [&ws] { SaveProblemClick(ws); });
    QObject::connect(form.saveProblemAsAction, &QAction::triggered, &form, [&ws] { SaveProblemAsClick(ws); });
    QObject::connect(form.undoAction, &QAction::triggered, &form, [&ws] { UndoClick(ws); });
    QObject::connect(form.redoAction, &QAction::triggered, &form, [&ws] { RedoClick(ws); });
    QObject::connect(history, &QUndoStack::canUndoChanged, form.undoAction, &QAction::setEnabled);
    QObject::connect(history, &QUndoStack::canRedoChanged, form.redoAction, &QAction::setEnabled);
    // The star thus comes with the first edit and goes when an undo returns to the saved state.
    QObject::connect(history, &QUndoStack::cleanChanged, &form, [&ws] { UpdateWindowTitle(ws); });

    if (form.openProblemButton)
        QObject::connect(form.openProblemButton, &QPushButton::clicked, &form,
                         [&ws] { OpenProblemClick(ws); });
    if (form.saveProblemButton)
        QObject::connect(form.saveProblemButton, &QPushButton::clicked, &form,
                         [&ws] { SaveProblemClick(ws); });
}
