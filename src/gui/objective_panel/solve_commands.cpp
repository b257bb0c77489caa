#include "objective_panel/solve_commands.h"

#include "window/answer_view.h"
#include "window/dialogs.h"
#include "window/main_window.h"
#include "window/workspace.h"
#include "optimise/solve_problem.h"
#include "constraint_panel/constraint_panel.h"
#include "plot/constraint_list_sync.h"
#include "objective_panel/control_helpers.h"
#include "objective_panel/optimum_command.h"
#include "optimise/whole_number_rows.h"
#include "plot/constraint_lines.h"
#include "plot/redraw.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {
bool RowAsksForWholeNumbers(const ConstraintRow& row) {
    return AsksForWholeNumbers(row.text);
}

/// A text that is no objective is refused before either command touches anything: the list,
/// the grid, the button colours and the result shown stay as they were.
bool RefusedObjective(Workspace& ws, bool wholeNumbers) {
    const std::optional<std::string> refusal =
        ObjectiveEntryRefusal(ws.ObjectiveEntry, wholeNumbers);
    if (!refusal)
        return false;
    ws.dialogs->Message(QString::fromStdString(*refusal), QStringLiteral("错误提示"));
    return true;
}

/// The steps both commands begin with.
void PrepareSolve(Workspace& ws, bool wholeNumbers) {
    MainWindow& f = *ws.Window;
    // Only the letters A to Z are lowered; setting the text runs OnObjectiveEdited.
    const QString text =
        QString::fromStdString(LowerObjectiveLetters(ws.ObjectiveEntry));
    if (text != QString::fromStdString(ws.ObjectiveEntry))
        f.objectiveEdit->setText(text);
    // Red marks the command last used.
    MarkSolveCommands(ws, wholeNumbers ? Qt::black : Qt::red, wholeNumbers ? Qt::red : Qt::black);
    ShowPointList(ws, {}, -1, ws.Answer.pointListHint);
    RevealPointList(ws, false);
    ShowPointCaption(ws, {});
}
} // namespace

void OnSolveRealClicked(Workspace& ws) {
    if (RefusedObjective(ws, ws.PrecisionFactor != 1))
        return;
    PrepareSolve(ws, false);
    std::erase_if(ws.ConstraintList, RowAsksForWholeNumbers);
    OnConfirmObjective(ws);
    RedrawPlot(ws);
}

void OnSolveIntegerClicked(Workspace& ws) {
    if (RefusedObjective(ws, true))
        return;
    PrepareSolve(ws, true);
    CheckGridBox(ws);
    if (NeedsWholeNumberRow(StoredRowTexts(ws))) {
        RecordConstraintRow(ws, std::string(kWholeNumbersRow), ws.LineColour);
        SyncConstraintListBox(ws); // no redraw follows, which would show the new row
    }
    OnConfirmObjective(ws);
}
