#pragma once
// The redraw pipeline: every command that changes what is plotted ends in RedrawPlot.

struct Workspace;

/// Rebuilds the whole picture in PlotBitmap from the workspace and repaints the window.
void RedrawPlot(Workspace& ws);
/// Empties the picture, the text notes and the constraint list, then redraws.
void ClearPlot(Workspace& ws);
/// Fills PlotBitmap with white.
void ClearBitmap(Workspace& ws);
/// Derives OriginX and OriginY from the origin handle's position.
void DeriveOriginFromHandle(Workspace& ws);
