#pragma once
// Zoom, restore, reset and the axis-unit buttons.

struct Workspace;

/// Creates the zoom panel's and the scale panel's buttons.
void SetupViewControls(Workspace& ws);

/// Puts the origin handle where RedrawPlot derives the current origin from.
void PlaceOriginHandle(Workspace& ws);

void BitBtn8Click(Workspace& ws);  ///< zoom in
void BitBtn6Click(Workspace& ws);  ///< zoom out
void BitBtn7Click(Workspace& ws);  ///< restore the start-up grid step in the current unit
void BitBtn10Click(Workspace& ws); ///< reset: origin to the centre, notes dropped, restore

/// The axis-unit buttons: ToolButton1 (1), 2 (10), 3 (100), 4 (1000), 6 (10000).
void ToolButton1Click(Workspace& ws);
void ToolButton2Click(Workspace& ws);
void ToolButton3Click(Workspace& ws);
void ToolButton4Click(Workspace& ws);
void ToolButton6Click(Workspace& ws);
