/*
 * Solves the stored constraint rows for the objective typed in Edit1 and publishes the outcome in
 * the workspace. Button5Click first clears the former result, then solves, then lets
 * SetUpObjective prepare the handle and texts, and only then fills LastSolve, from which the
 * optimum fields are copied. A refused objective gets either the parameter answer or a refusal
 * message. SolveWorkspace runs the same solve from ObjectiveText and leaves the workspace
 * unchanged.
 */
#include "optimise/panel/optimum_command.h"

#include "app/dialogs.h"
#include "app/form2.h"
#include "app/workspace.h"
#include "model/view.h"
#include "optimise/panel/control_helpers.h"
#include "optimise/panel/exact_result.h"
#include "optimise/panel/kept_answer.h"
#include "optimise/panel/objective_entry.h"
#include "optimise/optimum_face_text.h"
#include "optimise/parametric_objective.h"
#include "optimise/steps_for_rows.h"
#include "optimise/whole_number_rows.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <string>
#include <vector>

namespace {
std::vector<std::string> StoredRows(const Workspace& ws) {
    std::vector<std::string> rows;
    rows.reserve(ws.ConstraintList.size());
    for (const ConstraintRow& row : ws.ConstraintList)
        rows.push_back(row.text);
    return rows;
}

SolveOutcome SolveRows(const Workspace& ws, const std::vector<std::string>& rows,
                       const std::string& objective) {
    return SolveStoredRows({rows, objective, ws.PrecisionFactor, WorkspaceWindow(ws)});
}

/// Beside "没有最大值": the bound the values approach but never reach, into Label3.
void WriteOpenBounds(Workspace& ws) {
    const std::string text = OpenBoundsText(ws);
    if (text.empty())
        return;
    TForm2& f = *ws.Form2;
    f.Label3->setText(ToQ(text));
    f.Label3->setToolTip(f.Label3->text());
    f.Label3->setEnabled(true);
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
    // A parameter letter alone is not enough: false here sends the caller on to the refusal
    // message.
    if (!parametric)
        return false;
    // Returns true although no table is shown: the message counts as the answer, so the caller
    // adds no refusal.
    if (ws.LatticeMode) {
        ws.dialogs->Message(ToQ(std::string(kParameterNeedsValueMessage)), QStringLiteral("错误提示"));
        return true;
    }
    QStringList lines;
    for (const std::string& line : ParametricTableLines(
             SolveParametric(LinesOf(rows).rows, *parametric), *parametric, objective))
        lines << ToQ(line);
    ws.dialogs->Message(lines.join(u'\n'), QStringLiteral("参数讨论"), MessageIcon::Information);
    return true;
}
} // namespace

WorldBox WorkspaceWindow(const Workspace& ws) {
    const View view{ws.OriginX, ws.OriginY, ws.PixelsPerUnit};
    if (!ws.Form2)
        return PlottedWindow(view, 0, 0);
    return PlottedWindow(view, ws.Form2->width(), ws.Form2->height());
}

SolveOutcome SolveWorkspace(const Workspace& ws) {
    return SolveRows(ws, StoredRows(ws), ws.ObjectiveText);
}

void Button5Click(Workspace& ws) {
    TForm2& f = *ws.Form2;
    // Cleared before the early returns below, so an empty or refused objective leaves no points
    // and both optimum commands disabled.
    ws.MaxPoints.clear();
    ws.MinPoints.clear();
    ws.LastSolve = {};
    f.Button6->setEnabled(false);
    f.Button8->setEnabled(false);

    const std::vector<std::string> rows = StoredRows(ws);
    // With an empty objective the mode depends on the rows alone; the chosen accuracy counts only
    // once there is text to solve.
    ws.LatticeMode = LatticeModeOf(rows, 1);
    if (TrimmedOfControls(f.Edit1->text()).isEmpty())
        return;
    // An accuracy of 0.1 or 0.01 is a search over tenths or hundredths.
    ws.LatticeMode = LatticeModeOf(rows, ws.PrecisionFactor);

    // Also sets ResultShown to None, so RewriteShownResult will not bring back the former report.
    ForgetExactResult(ws);
    // The solve decides the objective; the set-up then puts its line on the plot.
    SolveOutcome outcome = SolveRows(ws, rows, f.Edit1->text().toStdString());
    if (!outcome.objectiveAccepted) {
        ws.ObjectiveExpression.clear();
        if (!ShowParameterTable(ws, rows, f.Edit1->text().toStdString()))
            ws.dialogs->Message(QString::fromStdString(ObjectiveRefusalMessage(outcome.objectiveRefusal)),
                                QStringLiteral("错误提示"));
        return;
    }
    if (!SetUpObjective(ws))
        return;

    // The outcome is kept only now, so a failed set-up leaves LastSolve empty. The reference below
    // is taken after the move and reads the stored outcome.
    ws.LastSolve = std::move(outcome);
    const OptimumResult& result = ws.LastSolve.result;
    ws.HasMaximum = result.HasMaximum;
    ws.HasMinimum = result.HasMinimum;
    ws.BestMaxValue = result.BestMaxValue;
    ws.BestMinValue = result.BestMinValue;
    ws.MaxPoints = result.MaxPoints;
    ws.MinPoints = result.MinPoints;
    // StoreExactResult reads LastSolve.objectiveAccepted, so it must follow the assignment above.
    StoreExactResult(ws);
    KeepAnswerForCurrentProblem(ws);

    f.Button8->setEnabled(ws.HasMaximum);
    f.Button6->setEnabled(ws.HasMinimum);
    // Replaces the caption that SetUpObjective wrote for a linear objective.
    f.Labelcx->setText(ToQ(std::string(result.Sentence)));
    if (!ws.HasMinimum && !ws.HasMaximum)
        f.Label3->setEnabled(false);
    // Comes after the disabling above, because a bound found here enables Label3 again.
    WriteOpenBounds(ws);
}

std::string OpenBoundsText(const Workspace& ws) {
    const SolveOutcome& solve = ws.LastSolve;
    const DisplayFactors factors{ws.DecimalFactor, ws.PrecisionFactor, ws.FractionsShown};
    std::string text;
    // The infimum comes first, then the supremum; the separator is added only when both have a
    // sentence.
    for (const std::optional<OpenBoundAnswer>& bound :
         {AnswerInfimum(solve, factors), AnswerSupremum(solve, factors)}) {
        if (!bound)
            continue;
        if (!text.empty())
            text += "；";
        text += bound->sentence;
    }
    return text;
}
