#pragma once
// Why the whole-number optimum is where it is, kept short for a reader: the objective's
// levels that lattice points can reach, scanned from the real optimum towards the lattice
// one, with the lattice points of the region tried on each, until the first level that holds
// one. World units; the lattice is the points whose coordinates are multiples of
// 1 / precisionFactor.

#include "model/exact_inequality.h"
#include "optimise/exact_solver.h"

#include <span>
#include <string>
#include <vector>

/// Levels shown in full before the scan is shortened to its first ones and the last.
inline constexpr int kShownLevels = 4;
/// Lattice points named on one level.
inline constexpr int kShownLatticePoints = 4;

/// `realBound` is the optimum of the closed region (strict rows relaxed) and `lattice` the
/// lattice optimum (it must exist); the objective's coefficients of x and y are not both 0.
std::vector<std::string> LatticeScanSteps(std::span<const ExactInequality> rows,
                                          const ExactObjective& objective, int precisionFactor,
                                          bool maximum, const mpq_class& realBound,
                                          const ExactOptimum& lattice);
