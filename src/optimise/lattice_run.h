#pragma once
// Feasible lattice points along one lattice column or row.
//
// Along such a line every constraint's test is monotone: v = A·x + B·y − C is built from
// correctly rounded operations on a coordinate that grows in whole steps, so v never turns
// back, and each relation compares v with a fixed threshold. Each constraint therefore holds
// on one end of the line or the other, and all of them together on one run of consecutive
// points. Finding the run's ends by bisection gives exactly what testing the points one by one
// would give, at a cost that does not grow with the length of the line.

#include "model/parsed_constraint.h"

#include <cstdint>
#include <optional>
#include <span>

/// A whole number of lattice steps in search coordinates.
using LatticeCoordinate = std::int64_t;

enum class LatticeLineKind {
    Column, ///< x is fixed, y varies
    Row,    ///< y is fixed, x varies
};

struct LatticeLine {
    LatticeLineKind kind = LatticeLineKind::Column;
    LatticeCoordinate fixed = 0; ///< the x of a column, the y of a row
};

/// First and last feasible point of a run, as the varying coordinate.
struct LatticeRun {
    LatticeCoordinate first = 0;
    LatticeCoordinate last = 0;
};

/// The feasible points of the line with the varying coordinate in from … to (both included,
/// |coordinate| ≤ kMaxLatticeCoordinate); nothing when none is feasible.
std::optional<LatticeRun> FeasibleRun(std::span<const ParsedConstraint> constraints,
                                      LatticeLine line, LatticeCoordinate from,
                                      LatticeCoordinate to);
