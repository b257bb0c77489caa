#pragma once
// The one dispatch on the kind of a non-linear objective: the region is clipped once, with
// the fixed point (or the absolute value's line) inside its box, and handed to the kind's own
// solver, or to the whole-number scan.

#include "optimise/kind_solution.h"

/// `problem` gives the rows, the lattice mode and its factor; its objective is not read.
KindSolution SolveKind(const ExactProblem& problem, const ParsedObjective& objective);
