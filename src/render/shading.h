#pragma once
// The dotted marking of the feasible region.

#include "model/parsed_constraint.h"

#include <vector>

struct Canvas;

/// Colours blue every white pixel of a two-pixel lattice (counted from the left and the
/// bottom edge of the area) whose world point satisfies every constraint. `parsed` holds the
/// rows with a line, their constants in search coordinates (world units times
/// `precisionFactor`).
void ShadeFeasibleRegion(Canvas& canvas, const std::vector<ParsedConstraint>& parsed,
                         int precisionFactor);
