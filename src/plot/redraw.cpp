#include "plot/redraw.h"

#include "app/form2.h"
#include "app/shape_widget.h"
#include "app/workspace.h"
#include "interact/text_notes.h"
#include "model/number_format.h"
#include "model/panel/constraint_panel.h"
#include "optimise/panel/objective_line.h"
#include "plot/intersections.h"
#include "plot/plot_inputs.h"
#include "plot/shading.h"
#include "render/plot_renderer.h"

namespace {
// Above this scale the origin handle keeps a tenth of a unit from the origin, below it
// a fixed few pixels.
constexpr double kHandleGapScale = 30;
constexpr int kSmallHandleGap = 3;
} // namespace

void ClearBitmap(Workspace& ws) { ws.PlotBitmap.fill(Qt::white); }

void DeriveOriginFromHandle(Workspace& ws) {
    const ShapeWidget& handle = *ws.Form2->Shape5;
    if (ws.PixelsPerUnit > kHandleGapScale) {
        ws.OriginY = RoundToInt(handle.y() - ws.PixelsPerUnit / 10);
        ws.OriginX = RoundToInt(handle.x() + handle.width() + ws.PixelsPerUnit / 10);
    } else {
        ws.OriginY = handle.y() - kSmallHandleGap;
        ws.OriginX = handle.x() + handle.width() + kSmallHandleGap;
    }
}

void RedrawPlot(Workspace& ws) {
    DeriveOriginFromHandle(ws);
    RenderPlot(ws.PlotBitmap, DrawnProblemOf(ws), PlotViewOf(ws), PlotOverlayOf(ws),
               &ws.ParseCache);
    // What the hover and the point tests read follows the picture.
    RebuildParsedConstraints(ws);
    RecomputeIntersections(ws);
    if (ObjectiveHandleShown(ws))
        PlaceObjectiveHandle(ws, ws.ObjectiveHandleX, ws.ObjectiveHandleY);
    SyncConstraintListBox(ws);
    ws.Form2->update();
}

void ClearPlot(Workspace& ws) {
    ClearBitmap(ws);
    ws.Form2->Shape5->move(ws.OriginX - 20, ws.OriginY + 5);
    ws.TextNotes.clear();
    ws.Form2->update();
    ws.ConstraintList.clear();
    RedrawPlot(ws);
}
