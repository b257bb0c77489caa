#pragma once
// The window's side of the slope, distance and absolute-value objectives: they have no
// objective line; the handle marks a point of the plane and the level curve through it is
// drawn (render/objective_curves), the fixed point marked.

#include "objective_curves.h"

#include <optional>

struct Workspace;

/// The last solve was of a slope, distance or absolute-value objective.
bool CurveObjectiveSolved(const Workspace& ws);

/// The curve through the handle and the fixed point, when the last solve's objective has
/// them; nothing for a linear objective.
std::optional<ObjectiveCurveOverlay> ObjectiveCurveOf(const Workspace& ws);

/// The handle of such an objective put at a world point, with the read-outs of the value
/// there ("z=…", "通过点:(…)"), and the plot redrawn.
void MoveCurveHandle(Workspace& ws, double x, double y);
