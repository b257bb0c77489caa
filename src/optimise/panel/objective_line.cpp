#include "optimise/panel/objective_line.h"

#include "app/form2.h"
#include "app/shape_widget.h"
#include "app/workspace.h"
#include "model/number_format.h"
#include "optimise/optimum_report.h"
#include "optimise/panel/panel_constants.h"
#include "plot/constraint_lines.h"

#include <QLabel>

void DrawObjectiveLineAt(Workspace& ws, double level) {
    // DrawConstraintLine divides the constant by PrecisionFactor.
    DrawConstraintLine(ws, {}, ws.ObjectiveA, ws.ObjectiveB, level * ws.PrecisionFactor,
                       ws.ObjectiveRelation, -kNoXLimit, kNoXLimit, kObjectiveLineColour);
}

bool ObjectiveHandleShown(const Workspace& ws) {
    return ws.Form2 && ws.Form2->Shape1 && !ws.Form2->Shape1->isHidden();
}

void PlaceObjectiveHandle(Workspace& ws, double x, double y) {
    // The edge is rounded, not the centre: with halves going to the even integer the two
    // can differ by a pixel.
    ws.Form2->Shape1->move(
        RoundToInt(x * ws.PixelsPerUnit + ws.OriginX - kObjectiveHandleRadius),
        RoundToInt(ws.OriginY - y * ws.PixelsPerUnit - kObjectiveHandleRadius));
}

void DrawObjectiveLines(Workspace& ws) {
    if (!ObjectiveHandleShown(ws)) return;
    DrawObjectiveLineAt(ws, ws.ObjectiveLevel);
    // Two strokes on the same pixels would cancel in the inverting mode.
    if (ws.ObjectiveLevel != 0) DrawObjectiveLineAt(ws, 0);
    PlaceObjectiveHandle(ws, ws.ObjectiveHandleX, ws.ObjectiveHandleY);
}

void ShowObjectiveLineTexts(Workspace& ws, double level) {
    TForm2& f = *ws.Form2;
    const ObjectiveLineTexts texts =
        ObjectiveLineTextsFor(ws.ObjectiveText, level - ws.ObjectiveOffset, ws.DecimalFactor);
    f.Shape1->setToolTip(QString::fromStdString(texts.handleHint));
    f.Labelcx->setText(QString::fromStdString(texts.caption));
    f.Labelcx->setToolTip(f.Labelcx->text());
    f.Shape1->show();
    f.update();
}
