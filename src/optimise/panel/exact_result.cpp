#include "optimise/panel/exact_result.h"

#include "app/form2.h"
#include "app/workspace.h"
#include "model/exact_inequality.h"
#include "model/view.h"
#include "optimise/exact_solver.h"
#include "optimise/panel/corner_table_window.h"

#include <string_view>

namespace {
constexpr std::string_view kElementSign = "\u2208"; // ∈: a membership row has no line

/// The stored rows with a line, in list order, the objective of the last set-up, the mode and
/// the plotted window, as exact rationals read from the texts.
ExactProblem ExactProblemOf(const Workspace& ws) {
    ExactProblem problem;
    int line = 0;
    for (const ConstraintRow& row : ws.ConstraintList) {
        if (row.text.find(kElementSign) != std::string::npos)
            continue;
        // A stored row was accepted when it was added; one that no longer reads keeps its
        // place in the line order but bounds nothing.
        ExactInequalityParse parse = ParseExactInequality(row.text);
        if (parse.row)
            problem.rows.push_back({std::move(*parse.row), line});
        ++line;
    }
    const ExactObjectiveParse objective = ParseExactObjective(ws.ObjectiveText);
    problem.objective = {objective.a, objective.b, objective.constant};
    problem.lattice = ws.LatticeMode;
    problem.precisionFactor = ws.PrecisionFactor;
    const View view{ws.OriginX, ws.OriginY, ws.PixelsPerUnit};
    const int width = ws.Form2 ? ws.Form2->width() : 0;
    const int height = ws.Form2 ? ws.Form2->height() : 0;
    problem.window = {PixelToWorldX(view, 0), PixelToWorldX(view, width),
                      PixelToWorldY(view, height), PixelToWorldY(view, 0)};
    return problem;
}
} // namespace

void StoreExactResult(Workspace& ws) {
    const ExactProblem problem = ExactProblemOf(ws);
    ws.ExactResult = SolveExact(problem);
    ws.ExactResultObjective = problem.objective;
    UpdateCornerTableCommand(ws);
    RefreshCornerTable(ws);
}

void ForgetExactResult(Workspace& ws) {
    ws.ExactResult.reset();
    ws.ResultShown = ShownResult::None;
    UpdateCornerTableCommand(ws);
}
