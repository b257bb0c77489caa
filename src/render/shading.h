#pragma once
// The dotted marking of the feasible region.

#include "model/parsed_constraint.h"

#include <QPoint>

#include <vector>

struct Canvas;

/// The pixels of the dotted marking: every pixel of a two-pixel lattice (counted from the left
/// and the bottom edge of the area) that is white in the canvas's coverage and whose world
/// point satisfies every constraint; each once, row by row.
std::vector<QPoint> FeasibleRegionDots(const Canvas& canvas,
                                       const std::vector<ParsedConstraint>& parsed,
                                       int precisionFactor);

/// Draws FeasibleRegionDots in blue: one pixel each on a raster at ratio 1, a square of one
/// picture pixel on any other device. `parsed` holds the rows with a line, their constants in
/// search coordinates (world units times `precisionFactor`).
void ShadeFeasibleRegion(Canvas& canvas, const std::vector<ParsedConstraint>& parsed,
                         int precisionFactor);
