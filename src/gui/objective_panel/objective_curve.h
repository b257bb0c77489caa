#pragma once
// The window's side of the slope, distance and absolute-value objectives: they have no
// objective line; the handle marks a point of the plane and the level curve through it is
// drawn (render/objective_curves), the fixed point marked.

// Whether the last solve was of such an objective, and its curve, are in plot/objective_line.h.

struct Workspace;

/// The handle of such an objective put at a world point, with the read-outs of the value
/// there ("z=…", "通过点:(…)"), and the plot redrawn.
void MoveCurveHandle(Workspace& ws, double x, double y);

/// After a solve of a slope or distance objective: where the fixed point P and its label lie
/// under the constraint panel, the axes move right just far enough to show them, as long as
/// they then stay inside the window.
void KeepFixedPointInView(Workspace& ws);
