/*
 * Runs the text tool as a small state machine held in the workspace's Mode. A click on the tool
 * arms it and disables its button; the next press on the plot asks for a text, stores the note
 * through ChangeProblem and returns to Idle. A full note list or a dialog without a result also
 * ends in Idle, with the button enabled again.
 */
#include "interact/text_notes.h"

#include "interact/view_controls.h"
#include "window/dialogs.h"
#include "window/main_window.h"
#include "window/workspace.h"
#include "model/number_format.h"
#include "model/view.h"
#include "window/problem_commands.h"

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QString>

namespace {
/// The text the dialog proposes: the last listed inequality's line equation, normally.
QString ProposedNoteText(const Workspace& ws) {
    const auto& equations = ws.Intersections.boundaryEquations;
    const std::size_t rows = ProblemOf(ws).rows.size();
    // Membership rows have no equation, so the index can lie past the list's end.
    if (rows == 0 || rows > equations.size()) return QStringLiteral("文字内容");
    return QString::fromStdString(equations[rows - 1]);
}
} // namespace

void OnTextToolClicked(Workspace& ws) {
    ws.Mode = InteractionMode::PlacingNote;
    ws.Window->textToolButton->setEnabled(false);
    ws.Window->setCursor(Qt::IBeamCursor);
}

void OnPlotMouseDown(Workspace& ws, Qt::MouseButton, int X, int Y) {
    MainWindow& form = *ws.Window;
    if (ws.Mode != InteractionMode::PlacingNote) return;
    form.setCursor(Qt::ArrowCursor);
    if (ProblemOf(ws).notes.size() >= static_cast<std::size_t>(kTextNoteCapacity)) {
        ws.dialogs->Message(QStringLiteral("文字注释已达%1条，不能再添加。").arg(kTextNoteCapacity),
                            QStringLiteral("文字工具"));
    } else if (const auto text = ws.dialogs->InputQuery(QStringLiteral("文字工具"),
                                                        QStringLiteral("请在文字框中输入内容：     "),
                                                        ProposedNoteText(ws))) {
        const double step = GridStep(ws);
        // Pixels become grid steps: with origin 200 and step 50, X = 300 is stored as 2. Y is
        // subtracted the other way round because pixels count downwards.
        ProblemNote note{text->toStdString(), (X - ws.Transform.originX) / step,
                         (ws.Transform.originY - Y) / step, ws.AxisUnit,
                         ws.NoteFont.toString().toStdString(), ws.NoteColour.name().toStdString()};
        // The edit moves the note out of this function, so it can be applied only once.
        ChangeProblem(ws, QStringLiteral("文字工具"), [&note](ProblemFile& problem) {
            problem.notes.push_back(std::move(note));
        });
    }
    ws.Mode = InteractionMode::Idle;
    form.textToolButton->setEnabled(true);
}
