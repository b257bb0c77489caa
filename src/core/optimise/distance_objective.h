#pragma once
// The distance objective z = (x − p)² + (y − q)² + c, or √((x − p)² + (y − q)²): circles
// about the fixed point P grow. The minimum is at the region's point nearest P: P itself
// (value c) when it lies in the region, else a corner or the foot of the perpendicular from
// P on an edge; the maximum at the farthest corners, none on an unbounded region.

#include "optimise/kind_solution.h"

KindSolution SolveDistanceObjective(const RegionPolygon& region, const ParsedObjective& objective);
