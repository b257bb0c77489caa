#pragma once
// The redraw pipeline: every command that changes what is plotted ends in RedrawPlot.

#include <QPoint>

struct Workspace;

/// Rebuilds the whole picture in PlotBitmap from the workspace and repaints the window.
void RedrawPlot(Workspace& ws);
/// Empties the picture and draws it again, the origin handle where the first sizing puts it.
void ClearPlot(Workspace& ws);
/// Fills PlotBitmap with white.
void ClearBitmap(Workspace& ws);
/// Derives OriginX and OriginY from where the origin handle is (OriginHandleAt).
void DeriveOriginFromHandle(Workspace& ws);
/// Puts the origin handle where RedrawPlot derives the current origin from.
void PlaceOriginHandle(Workspace& ws);
/// Puts the origin handle's top-left at `topLeft`; the origin follows at the next redraw.
void MoveOriginHandle(Workspace& ws, QPoint topLeft);
