#pragma once
// The absolute-value objective z = |a·x + b·y + c|: a pair of lines parallel to
// a·x + b·y + c = 0 moves apart. Read through the linear objective L = a·x + b·y + c: where
// the region lies on one side of L = 0 the answer is L's (or −L's) optimum; where it meets
// the line the minimum 0 is reached along it; the maximum is the larger of L's maximum and
// −(L's minimum), none when L is unbounded either way.

#include "optimise/kind_solution.h"

KindSolution SolveAbsObjective(const ExactProblem& rows, const RegionPolygon& region,
                               const ParsedObjective& objective);
