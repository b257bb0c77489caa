/*
 * Handles objectives that are not linear, whose level through the handle is shown as a curve.
 * MoveCurveHandle stores the handle's world position and rewrites the texts; ObjectiveCurveOf
 * builds the curve from that stored position and the objective of the last solve. Both therefore
 * depend on LastSolve holding an accepted objective.
 */
#include "optimise/panel/objective_curve.h"

#include "app/form2.h"
#include "app/shape_widget.h"
#include "app/workspace.h"
#include "model/number_format.h"
#include "optimise/panel/objective_line.h"
#include "optimise/result_text.h"
#include "plot/redraw.h"

#include <QLabel>

#include <cmath>

namespace {
QString Coordinate(double v) { return QString::fromStdString(FormatGeneral(v)); }
} // namespace

// Until a solve has been accepted there is no curve, whatever Edit1 holds.
bool CurveObjectiveSolved(const Workspace& ws) {
    return ws.LastSolve.objectiveAccepted && ws.LastSolve.parsed.kind != ObjectiveKind::Linear;
}

std::optional<ObjectiveCurveOverlay> ObjectiveCurveOf(const Workspace& ws) {
    if (!CurveObjectiveSolved(ws))
        return std::nullopt;
    return CurveThrough(ws.LastSolve.parsed, ws.ObjectiveHandleX, ws.ObjectiveHandleY,
                        ObjectiveHandleShown(ws));
}

void MoveCurveHandle(Workspace& ws, double x, double y) {
    TForm2& f = *ws.Form2;
    PlaceObjectiveHandle(ws, x, y);
    ws.ObjectiveHandleX = x;
    ws.ObjectiveHandleY = y;
    ws.ObjectiveHandleLastX = f.Shape1->x();
    ws.ObjectiveHandleLastY = f.Shape1->y();
    // No value comes back where the objective is undefined at the point; the caption then ends in
    // "无意义" instead of a number.
    const std::optional<double> z = ws.LastSolve.parsed.ValueAt(x, y);
    const QString value =
        z ? QString::fromStdString(RoundedText(*z, ws.DecimalFactor)) : QStringLiteral("无意义");
    const QString point = QStringLiteral("通过点:(") + Coordinate(x) + QStringLiteral(",") +
                          Coordinate(y) + QStringLiteral(")");
    const QString caption =
        QStringLiteral("z=") + QString::fromStdString(ws.ObjectiveText) + QStringLiteral("= ") + value;
    f.Labelcx->setText(caption);
    f.Labelcx->setToolTip(caption);
    f.Label3->setText(point);
    f.Shape1->setToolTip(QStringLiteral("拖动目标函数") + caption + point);
    f.Shape1->show();
    RedrawPlot(ws);
}
