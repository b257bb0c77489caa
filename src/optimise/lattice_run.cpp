/*
 * Finds the feasible stretch of one lattice line by narrowing the interval constraint by
 * constraint. Each constraint is tested at the current ends and bisected only when they disagree,
 * so later ones work on what earlier ones left.
 */
#include "optimise/lattice_run.h"

#include "optimise/point_test.h"

namespace {

bool HoldsAt(const ParsedConstraint& constraint, LatticeLine line, LatticeCoordinate t) {
    const auto fixed = static_cast<double>(line.fixed);
    const auto varying = static_cast<double>(t);
    return line.kind == LatticeLineKind::Column ? RelationHolds(constraint, fixed, varying)
                                                : RelationHolds(constraint, varying, fixed);
}

} // namespace

std::optional<LatticeRun> FeasibleRun(std::span<const ParsedConstraint> constraints,
                                      LatticeLine line, LatticeCoordinate from,
                                      LatticeCoordinate to) {
    LatticeRun run{from, to};
    for (const ParsedConstraint& constraint : constraints) {
        if (run.first > run.last)
            return std::nullopt;
        const bool atFirst = HoldsAt(constraint, line, run.first);
        const bool atLast = HoldsAt(constraint, line, run.last);
        if (atFirst && atLast)
            continue;
        // A test that changes at most once and fails at both ends also fails everywhere between.
        if (!atFirst && !atLast)
            return std::nullopt;
        // Exactly one end holds: bisect for the point where the test changes, keeping
        // `holds` on the side where it holds and `fails` on the other.
        LatticeCoordinate holds = atFirst ? run.first : run.last;
        LatticeCoordinate fails = atFirst ? run.last : run.first;
        // Either side may be the larger, hence both differences. For 0 to 10 with t ≤ 6, the
        // middles 5, 7 and 6 leave holds at 6 and fails at 7, so last becomes 6.
        while (holds - fails > 1 || fails - holds > 1) {
            const LatticeCoordinate middle = holds + (fails - holds) / 2;
            if (HoldsAt(constraint, line, middle))
                holds = middle;
            else
                fails = middle;
        }
        if (atFirst)
            run.last = holds;
        else
            run.first = holds;
    }
    if (run.first > run.last)
        return std::nullopt;
    return run;
}
