#include "optimise/kind_solver.h"

#include "optimise/abs_objective.h"
#include "optimise/distance_objective.h"
#include "optimise/kind_lattice.h"
#include "optimise/slope_objective.h"

KindSolution SolveKind(const ExactProblem& problem, const ParsedObjective& objective) {
    std::vector<ExactPoint> points;
    std::vector<ExactLine> lines;
    switch (objective.kind) {
    case ObjectiveKind::Slope:
        points.push_back({objective.p, objective.q});
        lines.push_back({1, 0, objective.p}); // x = p
        break;
    case ObjectiveKind::Distance:
        points.push_back({objective.p, objective.q});
        break;
    case ObjectiveKind::Abs:
        lines.push_back({objective.a, objective.b, -objective.constant});
        break;
    case ObjectiveKind::Linear:
        break;
    }
    const RegionPolygon region = BuildRegionPolygon(problem.rows, points, lines);

    KindSolution out;
    if (problem.lattice) {
        out = SolveKindLattice(region, objective, problem.precisionFactor);
    } else {
        switch (objective.kind) {
        case ObjectiveKind::Slope:
            out = SolveSlopeObjective(region, objective);
            break;
        case ObjectiveKind::Distance:
            out = SolveDistanceObjective(region, objective);
            break;
        case ObjectiveKind::Abs:
            out = SolveAbsObjective(problem, region, objective);
            break;
        case ObjectiveKind::Linear:
            break;
        }
    }
    // The corners for the corner table, as the linear solve lists them.
    ExactProblem closed = problem;
    closed.objective = {1, 0, 0};
    closed.lattice = false;
    const ExactSolution closedSolve = SolveExact(closed);
    out.exact.region = closedSolve.region;
    // Strict rows that leave nothing of a non-empty closure: no optimum, and no value is
    // approached either, since no point of the region exists to approach it from.
    if (closedSolve.strictRowsLeaveNothing) {
        out.exact.minimum = {};
        out.exact.maximum = {};
        out.infimum.reset();
        out.supremum.reset();
        out.exact.strictRowsLeaveNothing = true;
    }
    return out;
}
