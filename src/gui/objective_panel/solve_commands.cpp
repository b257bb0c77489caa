#include "objective_panel/solve_commands.h"

#include "window/answer_view.h"
#include "window/dialogs.h"
#include "window/main_window.h"
#include "window/workspace.h"
#include "optimise/solve_problem.h"
#include "constraint_panel/constraint_panel.h"
#include "window/problem_commands.h"
#include "model/problem_edits.h"
#include "objective_panel/objective_entry.h"
#include "colour.h"
#include "objective_panel/control_helpers.h"
#include "objective_panel/optimum_command.h"
#include "optimise/whole_number_rows.h"
#include "plot/redraw.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {

/// A text that is no objective is refused before either command touches anything: the list,
/// the grid, the button colours and the result shown stay as they were.
bool RefusedObjective(Workspace& ws, bool wholeNumbers) {
    const std::optional<std::string> refusal =
        ObjectiveEntryRefusal(ProblemOf(ws).objectiveText, wholeNumbers);
    if (!refusal)
        return false;
    ws.dialogs->Message(QString::fromStdString(*refusal), QStringLiteral("错误提示"));
    return true;
}

/// The steps both commands begin with.
void PrepareSolve(Workspace& ws, bool wholeNumbers) {
    // Only the letters A to Z are lowered, as an edit of the objective.
    SetObjectiveText(ws, LowerObjectiveLetters(ProblemOf(ws).objectiveText),
                     ChangeKind::ObjectiveTyping);
    // Red marks the command last used.
    MarkSolveCommands(ws, wholeNumbers ? Qt::black : Qt::red, wholeNumbers ? Qt::red : Qt::black);
    ShowPointList(ws, {}, -1, ws.Answer.pointListHint);
    RevealPointList(ws, false);
    ShowPointCaption(ws, {});
}
} // namespace

void OnSolveRealClicked(Workspace& ws) {
    if (RefusedObjective(ws, PrecisionFactorOf(ws) != 1))
        return;
    // Real numbers: a row asking for whole numbers goes, in a step of its own (which takes
    // an earlier answer away: the marks below are this solve's).
    ChangeProblem(ws, QStringLiteral("求最优解"), [](ProblemFile& problem) {
        std::erase_if(problem.rows,
                      [](const ProblemRow& row) { return AsksForWholeNumbers(row.text); });
    });
    PrepareSolve(ws, false);
    OnConfirmObjective(ws);
    RedrawPlot(ws);
}

void OnSolveIntegerClicked(Workspace& ws) {
    if (RefusedObjective(ws, true))
        return;
    // Whole numbers: the grid shows them, and a row says that x and y are whole, in a step of
    // its own.
    ChangeProblem(ws, QStringLiteral("求最优整数解"), [&ws](ProblemFile& problem) {
        problem.grid = true;
        std::vector<std::string> texts;
        for (const ProblemRow& row : problem.rows)
            texts.push_back(row.text);
        if (NeedsWholeNumberRow(texts))
            StoreRow(problem, std::string(kWholeNumbersRow),
                     ColourFromValue(ws.LineColour).name().toStdString());
    });
    PrepareSolve(ws, true);
    OnConfirmObjective(ws);
}
