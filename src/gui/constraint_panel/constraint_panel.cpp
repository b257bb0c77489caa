#include "constraint_panel/constraint_panel.h"

#include "window/answer_view.h"
#include "window/caption_colour.h"
#include "window/click_filter.h"
#include "window/dialogs.h"
#include "window/main_window.h"
#include "window/problem_commands.h"
#include "window/workspace.h"
#include "model/constraint_entry.h"
#include "model/membership.h"
#include "model/problem_edits.h"
#include "constraint_panel/constraint_list_box.h"
#include "constraint_panel/note_sample_label.h"
#include "colour.h"
#include "plot/intersections.h"

#include <QCheckBox>
#include <QSignalBlocker>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <optional>

namespace {
const QString kInputHint = QStringLiteral("(注意:输入时\"≤\"用<=代替，\"≥\"用>=代替)");
const QString kErrorCaption = QStringLiteral("表达式错误");

QString AddPrompt() {
    return QStringLiteral("请输入二元一次不等式:") + QString(15, QChar(0x3000)) +
           QStringLiteral("\n\r") + kInputHint;
}

QString ModifyPrompt() {
    return QStringLiteral("请输入二元一次不等式:\n\r") + kInputHint + QStringLiteral("    ") +
           QChar(0x3000);
}

std::string ToUtf8(const QString& text) { return text.toUtf8().toStdString(); }


void ShowSwatch(Workspace& ws) {
    ws.Window->colourSwatch->setStyleSheet(
        QStringLiteral("background-color: %1;").arg(ColourFromValue(ws.LineColour).name()));
}


void SetListCommandsEnabled(Workspace& ws, bool enabled) {
    MainWindow& form = *ws.Window;
    form.deleteButton->setEnabled(enabled);
    form.clearButton->setEnabled(enabled);
    form.modifyButton->setEnabled(enabled);
    if (form.objectiveCheck) form.objectiveCheck->setEnabled(enabled);
}

/// No row selected and none current, as after a delete.
void ClearListSelection(QListWidget& list) {
    list.selectionModel()->clear();
}

void ShowRefusal(Workspace& ws, const ConstraintEntry& entry) {
    ws.dialogs->Message(QString::fromStdString(entry.Message()), kErrorCaption);
}

/// Asks for a row until it is accepted or the dialog is cancelled: a refused text is said
/// why and offered again, as typed, to be corrected.
std::optional<ConstraintEntry> AskForEntry(Workspace& ws, const QString& caption,
                                           const QString& prompt, QString text) {
    for (;;) {
        const std::optional<QString> entered = ws.dialogs->InputQuery(caption, prompt, text);
        if (!entered) return std::nullopt;
        ConstraintEntry entry = CheckConstraintEntry(ToUtf8(*entered), PrecisionFactorOf(ws));
        if (entry.accepted) return entry;
        ShowRefusal(ws, entry);
        text = *entered;
    }
}

std::string LineColourText(const Workspace& ws) {
    return ColourFromValue(ws.LineColour).name().toStdString();
}

QPushButton* MakeButton(QWidget* parent, const char* caption, const char* hint, QRect geometry) {
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    button->setToolTip(QString::fromUtf8(hint));
    button->setGeometry(geometry);
    return button;
}
} // namespace

void OnAddClicked(Workspace& ws) {
    const std::optional<ConstraintEntry> entry =
        AskForEntry(ws, QStringLiteral("增加约束条件"), AddPrompt(), {});
    if (entry) AddTypedRows(ws, *entry);
}

void AddTypedRows(Workspace& ws, const ConstraintEntry& entry) {
    // Shorthand ("x,y≥0", "0≤x≤3") adds one row per inequality, all in this one command.
    std::vector<std::string> listed;
    ChangeProblem(ws, QStringLiteral("增加约束条件"), [&](ProblemFile& problem) {
        listed = AddEntryRows(problem, entry, LineColourText(ws));
    });
    // A row already listed is not added again; it only takes the swatch's colour.
    if (listed.empty())
        return;
    QStringList present;
    for (const std::string& text : listed)
        present << QString::fromStdString(text);
    ws.dialogs->Message(QStringLiteral("不等式") + present.join(QStringLiteral("、")) +
                            QStringLiteral("已经在列表中，没有再增加（只换成了当前的线条颜色）。"),
                        QStringLiteral("提示"), MessageIcon::Information);
}

void OnModifyClicked(Workspace& ws) {
    QListWidget& list = *ws.Window->constraintList;
    // Any selected row lets the command act; it edits the current row.
    const int i = list.currentRow();
    if (list.selectedItems().isEmpty() || i < 0 || i >= static_cast<int>(ProblemOf(ws).rows.size()))
        return;
    const std::optional<ConstraintEntry> asked =
        AskForEntry(ws, QStringLiteral("修改约束条件"), ModifyPrompt(),
                    QString::fromStdString(ProblemOf(ws).rows[static_cast<size_t>(i)].text));
    if (!asked) return;
    // The row takes the entry's first inequality; shorthand adds the others as the add
    // command would.
    ChangeProblem(ws, QStringLiteral("修改约束条件"), [&](ProblemFile& problem) {
        ModifyRow(problem, static_cast<std::size_t>(i), *asked, LineColourText(ws));
    });
}

void OnDeleteClicked(Workspace& ws) {
    QListWidget& list = *ws.Window->constraintList;
    const int i = list.currentRow();
    if (list.selectedItems().isEmpty() || i < 0 || i >= static_cast<int>(ProblemOf(ws).rows.size()))
        return;
    // Nothing stays selected: a second press must not delete the row that moved up.
    ClearListSelection(list);
    ChangeProblem(ws, QStringLiteral("删除约束条件"), [i](ProblemFile& problem) {
        DeleteRow(problem, static_cast<std::size_t>(i));
    });
}

void OnClearClicked(Workspace& ws) {
    ChangeProblem(ws, QStringLiteral("清空约束条件"), [](ProblemFile& problem) { ClearRows(problem); });
}

void ShowRowsState(Workspace& ws) {
    const bool hasRows = !ProblemOf(ws).rows.empty();
    SetListCommandsEnabled(ws, hasRows);
    if (hasRows)
        return;
    // No line is left: neither the hover nor a later solve may see old crossings, and no
    // command of the objective area has anything to act on.
    ClearIntersections(ws);
    MainWindow& form = *ws.Window;
    for (QWidget* w : {static_cast<QWidget*>(form.confirmObjectiveButton),
                       static_cast<QWidget*>(form.solveRealButton),
                       static_cast<QWidget*>(form.solveIntegerButton)})
        w->setEnabled(false);
    EnableOptimumCommands(ws, false, false);
    MarkSolveCommands(ws, Qt::black, Qt::black);
    EnablePointCaption(ws, false);
    RevealPointList(ws, false);
    ShowPointCaption(ws, QString());
}

void OnConstraintListMouseDown(Workspace& ws) {
    const int i = ws.Window->constraintList->currentRow();
    if (i < 0 || i >= static_cast<int>(ProblemOf(ws).rows.size())) return;
    const ProblemRow& row = ProblemOf(ws).rows[static_cast<size_t>(i)];
    if (IsMembershipText(row.text)) return;
    ws.LineColour = RowColourValue(row);
    ShowSwatch(ws);
}

void OnColourSwatchClicked(Workspace& ws) {
    // The dialog opens at the colour the swatch shows.
    const auto colour = ws.dialogs->PickColour(ColourFromValue(ws.LineColour));
    if (!colour) return;
    ws.LineColour = ValueFromColour(*colour);
    ShowSwatch(ws);
}

void ShowNoteAppearance(Workspace& ws) {
    // The sample shows what every note is written with (interact/text_notes.cpp).
    QLabel& label = *ws.Window->FontLabel;
    label.setFont(ws.NoteFont);
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, ws.NoteColour);
    label.setPalette(palette);
}

void FontLabelClick(Workspace& ws) {
    const auto chosen = ws.dialogs->PickNoteFont(ws.NoteFont, ws.NoteColour);
    if (!chosen)
        return;
    // The pen is the window's: with no note yet, nothing of the problem changes.
    ws.NoteFont = chosen->font;
    ws.NoteColour = chosen->colour;
    ShowNoteAppearance(ws);
    ChangeProblem(ws, QStringLiteral("文字字体"), [&](ProblemFile& problem) {
        SetNoteAppearance(problem, chosen->font.toString().toStdString(),
                          chosen->colour.name().toStdString());
    });
}

void ShowGridState(Workspace& ws) {
    const QSignalBlocker block(ws.Window->gridCheck);
    ws.Window->gridCheck->setChecked(ProblemOf(ws).grid);
}

void SetGridVisible(Workspace& ws, bool visible) {
    ChangeProblem(ws, QStringLiteral("显示网格"),
                  [visible](ProblemFile& problem) { problem.grid = visible; });
}

void SetupConstraintPanel(Workspace& ws) {
    MainWindow& form = *ws.Window;
    form.constraintListArea = new QFrame(form.constraintPanel);
    // Six rows of the list show at once, the common size of an exercise's system.
    form.constraintListArea->setGeometry(4, 22, 345, 182);
    form.constraintListArea->setFont(QFont(QStringLiteral("宋体")));

    form.constraintList = new ConstraintListBox(form.constraintListArea);
    form.constraintList->setGeometry(0, 0, 230, 152);
    form.constraintList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    form.constraintList->setToolTip(QStringLiteral("二元一次不等式（组）"));
    QFont listFont(QStringLiteral("Book Antiqua"));
    listFont.setPixelSize(21);
    listFont.setBold(true);
    listFont.setItalic(true);
    form.constraintList->setFont(listFont);
    form.constraintList->setStyleSheet(QStringLiteral("QListWidget { background: silver; }"));

    form.addButton = MakeButton(form.constraintListArea, "增加", "增加一个二元一次不等式", {238, 0, 50, 26});
    form.modifyButton = MakeButton(form.constraintListArea, "修改", "修改二元一次不等式", {292, 0, 50, 26});
    form.deleteButton = MakeButton(form.constraintListArea, "删除", "删除列表中指定的二元一次不等式", {238, 30, 50, 26});
    form.clearButton = MakeButton(form.constraintListArea, "清空", "清除所有的一个二元一次不等式", {292, 30, 50, 26});
    form.modifyButton->setEnabled(false);
    form.deleteButton->setEnabled(false);
    form.clearButton->setEnabled(false);

    form.colourCaption = new QLabel(QStringLiteral("线条颜色：   文字颜色：  "), form.constraintListArea);
    form.colourCaption->setGeometry(0, 158, 190, 20);
    form.colourSwatch = new QLabel(form.constraintListArea);
    form.colourSwatch->setGeometry(70, 160, 16, 16);
    form.colourSwatch->setToolTip(QStringLiteral("设置曲线色彩"));
    form.colourSwatch->setCursor(Qt::PointingHandCursor);
    form.FontLabel = new NoteSampleLabel(QStringLiteral("[样字]"), form.constraintListArea);
    // Clear of the colon that ends colourCaption: the sample paints its whole cell, as a note does.
    form.FontLabel->setGeometry(174, 156, 60, 24);
    form.FontLabel->setToolTip(QStringLiteral("设置文字色彩"));
    form.FontLabel->setCursor(Qt::PointingHandCursor);
    ShowNoteAppearance(ws);
    form.gridCheck = new QCheckBox(QStringLiteral("显示网格"), form.constraintListArea);
    form.gridCheck->setGeometry(238, 64, 100, 22);
    ShowSwatch(ws);

    // Every change of the list, the grid and the note font is one undo step.
    QObject::connect(form.addButton, &QPushButton::clicked, &form, [&ws] { OnAddClicked(ws); });
    QObject::connect(form.modifyButton, &QPushButton::clicked, &form, [&ws] { OnModifyClicked(ws); });
    QObject::connect(form.deleteButton, &QPushButton::clicked, &form, [&ws] { OnDeleteClicked(ws); });
    QObject::connect(form.clearButton, &QPushButton::clicked, &form, [&ws] { OnClearClicked(ws); });
    // A press on a row makes it current first (itemPressed comes after); a press on the
    // empty part below the rows leaves the current row as it is.
    QObject::connect(form.constraintList, &QListWidget::itemPressed, &form, [&ws] { OnConstraintListMouseDown(ws); });
    OnPressBesideItems(form.constraintList, [&ws] { OnConstraintListMouseDown(ws); });
    QObject::connect(form.gridCheck, &QCheckBox::clicked, &form,
                     [&ws](bool visible) { SetGridVisible(ws, visible); });
    OnClick(form.colourSwatch, [&ws] { OnColourSwatchClicked(ws); });
    OnClick(form.FontLabel, [&ws] { FontLabelClick(ws); });
}
