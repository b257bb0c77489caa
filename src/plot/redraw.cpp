#include "plot/redraw.h"

#include "app/form2.h"
#include "app/shape_widget.h"
#include "app/workspace.h"
#include "interact/text_notes.h"
#include "model/number_format.h"
#include "model/view.h"
#include "model/panel/constraint_panel.h"
#include "optimise/panel/objective_line.h"
#include "plot/axes.h"
#include "plot/constraint_lines.h"
#include "plot/shading.h"

void ClearBitmap(Workspace& ws) { ws.PlotBitmap.fill(Qt::white); }

void DeriveOriginFromHandle(Workspace& ws) {
    const ShapeWidget& handle = *ws.Form2->Shape5;
    const PixelPoint origin =
        OriginOfHandle({handle.x(), handle.y()}, ws.PixelsPerUnit, handle.width());
    ws.OriginX = origin.x;
    ws.OriginY = origin.y;
}

void RedrawPlot(Workspace& ws) {
    ClearBitmap(ws);
    // Every picture starts in copy mode: only the objective's own strokes invert, and the
    // axes and grid of the next picture must not inherit the mode of the last stroke.
    ws.ObjectiveStroke = false;
    DeriveOriginFromHandle(ws);
    DrawAxes(ws, ws.OriginX, ws.OriginY, ws.PixelsPerUnit);
    DrawConstraintRows(ws);
    DrawTextNotes(ws);
    ShadeFeasibleRegion(ws);
    DrawObjectiveLines(ws);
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
