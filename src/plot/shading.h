#pragma once
// The dotted marking of the feasible region.

struct Workspace;

/// Rebuilds ParsedConstraints from the constraint list, then colours blue every white pixel
/// of a two-pixel lattice (counted from the left and the bottom edge of the window) whose
/// world point satisfies every constraint.
void ShadeFeasibleRegion(Workspace& ws);

/// Rebuilds ParsedConstraints only.
void RebuildParsedConstraints(Workspace& ws);
