#include "app/document_follower.h"

#include "window/workspace.h"
#include "constraint_panel/constraint_panel.h"
#include "export/picture_menu.h"
#include "objective_panel/corner_table_window.h"
#include "objective_panel/decimal_places.h"
#include "objective_panel/kept_answer.h"
#include "objective_panel/objective_entry.h"
#include "objective_panel/result_numbers.h"
#include "plot/redraw.h"

namespace {
/// What a solve answers: an answer stays on screen only while these stay as solved.
bool AnsweredPartChanged(const ProblemFile& before, const ProblemFile& now) {
    return before.rows != now.rows || before.objectiveText != now.objectiveText ||
           before.objectiveOn != now.objectiveOn || before.precisionFactor != now.precisionFactor;
}

/// The window writes every note in one font and colour; a problem's notes bring theirs.
void TakeNotePen(Workspace& ws) {
    const std::vector<ProblemNote>& notes = ProblemOf(ws).notes;
    if (notes.empty())
        return;
    QFont font = ws.NoteFont;
    if (!notes.front().font.empty() && font.fromString(QString::fromStdString(notes.front().font)))
        ws.NoteFont = font;
    ws.NoteColour = QColor(QString::fromStdString(notes.front().colour));
    ShowNoteAppearance(ws);
}

void Follow(Workspace& ws, const ProblemFile& before) {
    const ProblemFile& now = ProblemOf(ws);
    // Showing the objective and the accuracy clears the answer on screen; when the problem is
    // still the one solved (an undo back to it), the answer is shown again as it was.
    const KeptAnswer answerShown = KeptAnswer::Capture(ws);

    if (before.rows != now.rows)
        ShowRowsState(ws);
    if (before.grid != now.grid)
        ShowGridState(ws);
    if (before.view != now.view)
        ShowPrintSwitches(ws);
    if (before.notes != now.notes)
        TakeNotePen(ws);
    const bool accuracyChanged = before.precisionFactor != now.precisionFactor;
    if (accuracyChanged && now.precisionFactor != 1)
        ws.AccuracyChoice = now.precisionFactor == PrecisionFactorFor(Accuracy::Hundredths)
                                ? Accuracy::Hundredths
                                : Accuracy::Tenths;
    if (before.objectiveText != now.objectiveText || before.objectiveOn != now.objectiveOn ||
        before.rows.empty() != now.rows.empty())
        ShowObjectiveState(ws);
    if (accuracyChanged || before.decimals != now.decimals)
        ShowDecimalsAndAccuracy(ws);
    if (accuracyChanged)
        ShowAccuracyCommands(ws);

    if (AnsweredPartChanged(before, now)) {
        if (AnswerIsCurrent(ws)) {
            answerShown.Restore(ws);
            UpdateCornerTableCommand(ws);
        } else {
            RetireAnswerIfStaleWithoutRedraw(ws);
        }
    }
    if (before.fractions != now.fractions)
        ShowFractions(ws, before.fractions);
    else if (before.decimals != now.decimals)
        RefreshCornerTable(ws); // the labels keep their texts until the next one is shown
    RedrawPlot(ws);
}
} // namespace

void FollowProblemDocument(Workspace& ws) {
    ws.Document.Listen([&ws](const ProblemFile& before) { Follow(ws, before); });
}
