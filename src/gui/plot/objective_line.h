#pragma once
// The objective on the plot: its line (or, for a slope, distance or absolute-value objective,
// its level curve) and the handle that marks the point it passes through.
//
// Both are painted over the window's kept picture (OverlaidPicture): moving them repaints the
// window and leaves the picture of the problem as it is.

#include "objective_curves.h"

#include <QPoint>

#include <optional>

struct Workspace;

/// The last solve was of a slope, distance or absolute-value objective: no objective line,
/// the level curve through the handle instead.
bool CurveObjectiveSolved(const Workspace& ws);

/// The curve through the handle and the fixed point, when the last solve's objective has
/// them; nothing for a linear objective.
std::optional<ObjectiveCurveOverlay> ObjectiveCurveOf(const Workspace& ws);

/// True while the objective handle objectiveHandle is shown (set, whether or not the window is).
bool ObjectiveHandleShown(const Workspace& ws);
/// Shows or hides the objective handle, and with it the objective line at the next redraw.
void ShowObjectiveHandle(Workspace& ws, bool shown);

/// Shows the objective line's value at `level` in the handle's hint and the line label, and
/// shows the handle.
void ShowObjectiveLineTexts(Workspace& ws, double level);

/// Puts objectiveHandle's top-left corner on `topLeft` (pixels); the session keeps where.
void MoveObjectiveHandleTo(Workspace& ws, QPoint topLeft);

/// Puts objectiveHandle with its left/top edge on the pixel nearest to the world point (x, y) less the
/// handle radius, so that its centre marks the point.
void PlaceObjectiveHandle(Workspace& ws, double x, double y);
