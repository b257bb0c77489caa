#pragma once
// The crossing points of the plotted lines, recomputed after every line drawn.

#include "window/intersection_inputs.h"
#include "model/intersections.h"

#include <optional>
#include <string>
#include <vector>

struct Workspace;


/// Recomputes the intersection table from the constraint list and, while the objective
/// handle is shown, the objective line.
void RecomputeIntersections(Workspace& ws);

/// Empties the intersection table (the list has no lines left).
void ClearIntersections(Workspace& ws);
