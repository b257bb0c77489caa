#pragma once
// The solution steps for the slope, distance and absolute-value objectives, in the textbook's
// order: the region, the geometric meaning of z (the slope of the line to a fixed point, the
// distance to it, or a multiple of the distance to a line), the critical line or circle with
// the computation at each corner, and the answer.

#include "model/objective_kind.h"
#include "optimise/exact_solver.h"

#include <span>
#include <string>
#include <vector>

/// `naturals`: the whole numbers of x ≥ 0, y ≥ 0 (an "∈N" row), as the solve reads it.
std::vector<std::string> KindSteps(std::span<const std::string> rowTexts,
                                   std::span<const ExactInequality> rows,
                                   const std::string& objectiveText,
                                   const ParsedObjective& objective, bool lattice,
                                   int precisionFactor, bool naturals);
