#pragma once
// The slope objective z = k·(y − q)/(x − p) + c over the real region: the line through the
// fixed point P = (p, q) turns, and the slope of the line from P to a point of the region is
// largest and smallest at corners, along a boundary line through P (an edge optimum), or is
// only approached far away along an unbounded edge. Where the region meets the vertical line
// x = p the slope grows (or falls) without end.

#include "optimise/kind_solution.h"

KindSolution SolveSlopeObjective(const RegionPolygon& region, const ParsedObjective& objective);
