/*
 * Runs the full redraw and keeps the origin tied to its handle. The handle's pixel position is the
 * source: each redraw derives the origin from it, then draws the picture and brings the parsed
 * rows, crossing points, objective handle and list box in step. Code that changes the origin
 * directly must place the handle too, or the next redraw undoes the change.
 */
#include "plot/redraw.h"

#include "window/main_window.h"
#include "window/shape_widget.h"
#include "window/workspace.h"
#include "model/number_format.h"
#include "model/view.h"
#include "plot/constraint_list_sync.h"
#include "plot/objective_line.h"
#include "plot/intersections.h"
#include "plot/plot_inputs.h"
#include "plot/parsed_rows.h"
#include "plot_renderer.h"

void ClearBitmap(Workspace& ws) { ws.PlotBitmap.fill(Qt::white); }

void DeriveOriginFromHandle(Workspace& ws) {
    const PixelPoint origin = OriginOfHandle({ws.OriginHandleAt.x(), ws.OriginHandleAt.y()},
                                             ws.Transform.pixelsPerUnit, kOriginHandleSize);
    ws.Transform.originX = origin.x;
    ws.Transform.originY = origin.y;
}

void MoveOriginHandle(Workspace& ws, QPoint topLeft) {
    ws.OriginHandleAt = topLeft;
    ws.Window->originHandle->move(topLeft);
}

void PlaceOriginHandle(Workspace& ws) {
    const PixelPoint topLeft =
        OriginHandleTopLeft(ws.Transform, kOriginHandleSize);
    MoveOriginHandle(ws, {topLeft.x, topLeft.y});
}

void RedrawPlot(Workspace& ws) {
    // First, because the view, the crossing points and the objective handle's place are all worked
    // out from this origin.
    DeriveOriginFromHandle(ws);
    RenderPlot(ws.PlotBitmap, DrawnProblemOf(ws), PlotViewOf(ws), KeptPictureOverlayOf(ws),
               &ws.ParseCache);
    // What the hover and the point tests read follows the picture.
    RebuildParsedConstraints(ws);
    RecomputeIntersections(ws);
    // The handle is kept in world units, so its pixel position is worked out again after the
    // origin or the scale changes.
    if (ObjectiveHandleShown(ws))
        PlaceObjectiveHandle(ws, ws.ObjectiveHandleX, ws.ObjectiveHandleY);
    SyncConstraintListBox(ws);
    ws.Window->update();
}

void ClearPlot(Workspace& ws) {
    ClearBitmap(ws);
    // Before the redraw, which takes the origin from the handle.
    MoveOriginHandle(ws, {ws.Transform.originX - 20, ws.Transform.originY + 5});
    RedrawPlot(ws);
}
