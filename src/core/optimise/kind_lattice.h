#pragma once
// Whole-number (or tenths, hundredths) optima of the slope, distance and absolute-value
// objectives on a bounded region, by a scan that provably sees them: column by column, where
// the objective is monotone (slope) or convex (distance, absolute value) in y, so the
// column's extremes are among its two ends and the lattice points beside its lowest point.
// An unbounded region is not decided.

#include "optimise/kind_solution.h"

/// Columns scanned at most; a wider region is not decided.
inline constexpr long kKindLatticeColumns = 4'000'000;

KindSolution SolveKindLattice(const RegionPolygon& region, const ParsedObjective& objective,
                              int precisionFactor);
