/*
 * Places the objective's handle on the plot and writes the texts that go with its line. World
 * coordinates become widget pixels through the workspace's origin and scale, with y turned round
 * because pixels count downwards. Writing the texts also shows the handle, which
 * ObjectiveHandleShown then reports.
 */
#include "objective_panel/objective_line.h"

#include "window/form2.h"
#include "window/shape_widget.h"
#include "window/workspace.h"
#include "model/number_format.h"
#include "optimise/optimum_report.h"
#include "objective_panel/panel_constants.h"

#include <QLabel>

bool ObjectiveHandleShown(const Workspace& ws) {
    return ws.Form2 && ws.Form2->Shape1 && !ws.Form2->Shape1->isHidden();
}

// At 40 pixels per unit with the origin at (200, 150), the point (1, 2) has its centre at (240,
// 70).
void PlaceObjectiveHandle(Workspace& ws, double x, double y) {
    // The edge is rounded, not the centre: with halves going to the even integer the two
    // can differ by a pixel.
    ws.Form2->Shape1->move(
        RoundToInt(x * ws.PixelsPerUnit + ws.OriginX - kObjectiveHandleRadius),
        RoundToInt(ws.OriginY - y * ws.PixelsPerUnit - kObjectiveHandleRadius));
}

void ShowObjectiveLineTexts(Workspace& ws, double level) {
    TForm2& f = *ws.Form2;
    // The offset comes off first: level 7 with offset 2 gives the texts for 5.
    const ObjectiveLineTexts texts =
        ObjectiveLineTextsFor(ws.ObjectiveText, level - ws.ObjectiveOffset, ws.DecimalFactor);
    f.Shape1->setToolTip(QString::fromStdString(texts.handleHint));
    f.Labelcx->setText(QString::fromStdString(texts.caption));
    f.Labelcx->setToolTip(f.Labelcx->text());
    f.Shape1->show();
    f.update();
}
