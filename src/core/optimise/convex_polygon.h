#pragma once
// Whether a list of corners, in the order given, walks once round a convex polygon, and if
// not, why not, naming the corner or the edges at fault. Exact throughout: corners with
// rational coordinates, decided by the signs of cross products.

#include "optimise/exact_solver.h"

#include <optional>
#include <span>
#include <string>

/// Nothing when the corners are the corners of a convex polygon in order, clockwise or
/// counter-clockwise, each a true corner. Otherwise the reason in words, without a full stop:
/// fewer than 3 corners, a corner given twice, a corner on the line of its two neighbours
/// (refused rather than merged: the edge count would no longer match what was typed), two
/// edges that cross, or a corner bent inwards.
std::optional<std::string> ConvexPolygonFault(std::span<const ExactPoint> corners);

/// The sign of the turn at `middle` on the way from `before` to `after`: positive to the
/// left (counter-clockwise), negative to the right, zero when the three lie on one line.
int TurnSign(const ExactPoint& before, const ExactPoint& middle, const ExactPoint& after);
