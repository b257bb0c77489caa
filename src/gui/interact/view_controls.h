#pragma once
// Zoom, restore, reset and the axis-unit buttons; the plot dragged to pan and zoomed with the
// wheel about the pointer.

#include <Qt>

class QPoint;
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

/// A press of the bare plot, not on a note: the plot is grabbed and follows the pointer.
void StartPan(Workspace& ws, QPoint at);
/// The pointer moved with the plot grabbed: the axes move with it. False when nothing is
/// grabbed.
bool PanTo(Workspace& ws, QPoint at);
void EndPan(Workspace& ws);

/// One wheel step in (`in`) or out, as the zoom buttons zoom, with the world point under the
/// pointer staying under it.
void ZoomAbout(Workspace& ws, QPoint pointer, bool in);

/// The pointer over the bare plot: what a press there would do (a note, or a pan).
Qt::CursorShape PlotCursor(const Workspace& ws);
