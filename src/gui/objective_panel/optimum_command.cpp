#include "objective_panel/optimum_command.h"

#include "window/answer_view.h"
#include "window/dialogs.h"
#include "window/main_window.h"
#include "window/workspace.h"
#include "model/view.h"
#include "objective_panel/control_helpers.h"
#include "objective_panel/exact_result.h"
#include "objective_panel/kept_answer.h"
#include "objective_panel/objective_curve.h"
#include "objective_panel/objective_entry.h"
#include "objective_panel/parameter_table_window.h"
#include "optimise/optimum_face_text.h"
#include "optimise/parametric_objective.h"
#include "optimise/result_text.h"
#include "optimise/steps_for_rows.h"
#include "optimise/whole_number_rows.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <string>
#include <vector>

namespace {

SolveOutcome SolveRows(const Workspace& ws, const std::vector<std::string>& rows,
                       const std::string& objective) {
    return SolveStoredRows({rows, objective, PrecisionFactorOf(ws), PlottedWorldBoxOf(ws)});
}

/// Under the verdict: an empty region, and the bounds the values approach but never reach.
void WriteVerdictNotes(Workspace& ws) {
    const std::string text = VerdictNotesText(ws);
    if (text.empty())
        return;
    ShowPointCaption(ws, ToQ(text));
    ShowPointHint(ws, ToQ(text));
    EnablePointCaption(ws, true);
}

/// An objective with a parameter has no one line to draw: the real solve answers with the
/// parameter's table in a message instead of refusing it. False when the objective is no
/// such objective; whole numbers ask for the parameter's value.
bool ShowParameterTable(Workspace& ws, const std::vector<std::string>& rows,
                        const std::string& objective) {
    const std::optional<char> letter = ParameterLetter(objective);
    if (!letter)
        return false;
    const std::optional<ParametricObjective> parametric =
        ReadParametricObjective(objective, *letter);
    if (!parametric)
        return false;
    if (ws.LatticeMode) {
        ws.dialogs->Message(ToQ(std::string(kParameterNeedsValueMessage)), QStringLiteral("错误提示"));
        return true;
    }
    ShowParameterTableWindow(ws, ParametricTableLines(SolveParametric(LinesOf(rows).rows, *parametric),
                                                      *parametric, objective));
    // The table is the answer: a change of the problem retires it.
    KeepAnswerForCurrentProblem(ws);
    return true;
}
} // namespace

WorldBox PlottedWorldBoxOf(const Workspace& ws) {
    const View& view = ws.Transform;
    if (!ws.Window)
        return PlottedWindow(view, 0, 0);
    return PlottedWindow(view, ws.Window->width(), ws.Window->height());
}

void OnConfirmObjective(Workspace& ws) {
    ws.LastSolve = {};
    ForgetParameterTable(ws);
    EnableOptimumCommands(ws, false, false);

    const std::vector<std::string> rows = StoredRowTexts(ws);
    ws.LatticeMode = LatticeModeOf(rows, 1);
    if (TrimmedOfControls(QString::fromStdString(ProblemOf(ws).objectiveText)).isEmpty())
        return;
    // An accuracy of 0.1 or 0.01 is a search over tenths or hundredths.
    ws.LatticeMode = LatticeModeOf(rows, PrecisionFactorOf(ws));

    ForgetExactResult(ws);
    // The solve decides the objective; the set-up then puts its line on the plot.
    SolveOutcome outcome = SolveRows(ws, rows, ProblemOf(ws).objectiveText);
    if (!outcome.objectiveAccepted) {
        ws.ObjectiveExpression.clear();
        if (!ShowParameterTable(ws, rows, ProblemOf(ws).objectiveText))
            ws.dialogs->Message(QString::fromStdString(ObjectiveRefusalMessage(outcome.objectiveRefusal)),
                                QStringLiteral("错误提示"));
        return;
    }
    if (!SetUpObjective(ws))
        return;

    ws.LastSolve = std::move(outcome);
    const OptimumResult& result = ws.LastSolve.result;
    StoreExactResult(ws);
    KeepAnswerForCurrentProblem(ws);

    EnableOptimumCommands(ws, result.HasMinimum, result.HasMaximum);
    ShowValueCaption(ws, ToQ(std::string(result.Sentence)));
    if (!result.HasMinimum && !result.HasMaximum)
        EnablePointCaption(ws, false);
    WriteVerdictNotes(ws);
    KeepFixedPointInView(ws);
}

std::string VerdictNotesText(const Workspace& ws) {
    return VerdictNotesText(ws, ProblemOf(ws).fractions);
}

std::string VerdictNotesText(const Workspace& ws, bool fractions) {
    std::string text;
    // One sentence a line, as the command-line tool writes them.
    for (const std::string& note :
         VerdictNotes(ws.LastSolve, {DecimalFactorOf(ws), PrecisionFactorOf(ws), fractions}))
        text += JoinTexts({text.empty() ? "" : "\n", note});
    return text;
}
