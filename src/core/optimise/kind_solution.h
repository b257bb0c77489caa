#pragma once
// What a solve of a slope, distance or absolute-value objective gives: the optima in the
// form the linear solve gives them, so that the reports, the corner table and the window
// read both alike.

#include "model/objective_kind.h"
#include "optimise/exact_solver.h"
#include "optimise/objective_region.h"

#include <optional>
#include <string>

/// A bound of the objective approached but not reached: at a point on a strict row's line
/// (boundary set), or only far away along the region (boundary unset).
struct KindBound {
    mpq_class value; ///< the objective's value; distance with a root: its square
    std::optional<ExactLine> boundary;

    friend bool operator==(const KindBound&, const KindBound&) = default;
};

struct KindSolution {
    /// minimum and maximum as for linear objectives (values: distance with a root holds the
    /// square of the value); region: the closed region for the corner table.
    ExactSolution exact;
    std::optional<KindBound> infimum;
    std::optional<KindBound> supremum;
    /// Whole-number mode on an unbounded region or a scan too wide: why nothing was decided.
    std::string undecided;
};

/// The objective's value at a point of the region, exactly (distance with a root: the
/// square); the slope's value needs x ≠ p.
inline mpq_class KindValue(const ParsedObjective& o, const ExactPoint& p) {
    return o.RationalValue(p.x, p.y);
}

/// (dx, dy) as coprime whole numbers, the way faces give their directions.
ExactPoint PrimitiveDirection(const mpq_class& dx, const mpq_class& dy);

/// A face of optimal points (one point, a segment, a ray) checked against the strict rows:
/// `points` gets the points of the face that are in the region, point 1 first; false when a
/// strict row's line holds the whole face (the bound is then not reached, `boundary` says
/// which). An end equal to `excluded` (where the objective is undefined) is not reached.
bool SettleFace(const RegionPolygon& region, ExactOptimum& optimum,
                std::optional<ExactLine>& boundary, const ExactPoint* excluded = nullptr);
