#pragma once
// The corner-point table for the slope, distance and absolute-value objectives: z at every
// corner of the region, the optima marked, and a sentence for what the corners alone do not
// show (an optimum inside an edge or at the fixed point, an unbounded region, a slope that
// is undefined at a corner on x = p).

#include "model/objective_kind.h"
#include "optimise/corner_table.h"

CornerTable BuildKindCornerTable(const ExactSolution& solution, const ParsedObjective& objective,
                                 std::string_view objectiveText, bool lattice,
                                 CornerDisplay display);

/// The corners with z for scripts; zExact is empty (z 0) where the slope is undefined.
std::vector<CornerAnswer> KindCornerAnswers(const ExactSolution& solution,
                                            const ParsedObjective& objective);
