#pragma once
// Zoom, restore, reset and the axis-unit buttons.

struct Workspace;

/// Creates the zoom panel's and the scale panel's buttons.
void SetupViewControls(Workspace& ws);


void OnZoomInClicked(Workspace& ws);  ///< zoom in
void OnZoomOutClicked(Workspace& ws);  ///< zoom out
void OnRestoreViewClicked(Workspace& ws);  ///< restore the start-up grid step in the current unit
void OnResetViewClicked(Workspace& ws); ///< reset: origin to the centre, notes dropped, restore

/// The axis unit: 1, 10, 100, 1000 or 10000 (any other value is taken as 1). Its button is
/// shown pressed, the grid step starts afresh at the unit's scale and the plot is redrawn.
void SetAxisUnit(Workspace& ws, int unit);

/// The pixels between two grid lines: one axis unit at the view's scale.
double GridStep(const Workspace& ws);
