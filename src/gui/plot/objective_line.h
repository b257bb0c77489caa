#pragma once
// The objective line on the plot and the handle that marks the point it passes through.
//
// The line is drawn in the inverting (not-xor) pen mode, so drawing it a second time at the
// same level erases it; the set-up and the sweep move it that way between full redraws.

struct Workspace;

/// True while the objective handle objectiveHandle is shown (set, whether or not the window is).
bool ObjectiveHandleShown(const Workspace& ws);
/// Shows or hides the objective handle, and with it the objective line at the next redraw.
void ShowObjectiveHandle(Workspace& ws, bool shown);

/// Shows the objective line's value at `level` in the handle's hint and the line label, and
/// shows the handle.
void ShowObjectiveLineTexts(Workspace& ws, double level);

/// Puts objectiveHandle with its left/top edge on the pixel nearest to the world point (x, y) less the
/// handle radius, so that its centre marks the point.
void PlaceObjectiveHandle(Workspace& ws, double x, double y);
