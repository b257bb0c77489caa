#include "optimise/panel/exact_result.h"

#include "app/workspace.h"
#include "optimise/exact_solver.h"
#include "optimise/panel/corner_table_window.h"

namespace {
ExactProblem ExactProblemOf(const Workspace& ws) {
    ExactProblem problem;
    int line = 0;
    for (const ParsedConstraint& c : ws.ParsedConstraints)
        problem.rows.push_back(
            {{mpq_class(c.A), mpq_class(c.B), mpq_class(c.C) / ws.PrecisionFactor, c.relation},
             line++});
    problem.objective = {mpq_class(ws.ObjectiveA), mpq_class(ws.ObjectiveB),
                         -mpq_class(ws.ObjectiveOffset)};
    problem.lattice = ws.LatticeMode;
    problem.precisionFactor = ws.PrecisionFactor;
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
