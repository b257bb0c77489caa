#pragma once
// The line a·x + b·y = c across the plot: the boundary of a row or the objective line.

#include "model/relation.h"

struct Canvas;

/// Draws a·x + b·y = c (world units) across the canvas, solid for relations with equality
/// and dashed for strict ones, in `colour` (0x00BBGGRR).
void DrawBoundaryLine(Canvas& canvas, double a, double b, double c, Relation relation,
                      int colour);
