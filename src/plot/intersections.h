#pragma once
// The crossing points of the plotted lines, recomputed after every line drawn.

struct Workspace;

/// Recomputes the intersection table from the constraint list and the objective line.
void RecomputeIntersections(Workspace& ws);
