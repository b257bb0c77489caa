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

bool CurveObjectiveSolved(const Workspace& ws) {
    return ws.LastSolve.objectiveAccepted && ws.LastSolve.parsed.kind != ObjectiveKind::Linear;
}

std::optional<ObjectiveCurveOverlay> ObjectiveCurveOf(const Workspace& ws) {
    if (!CurveObjectiveSolved(ws))
        return std::nullopt;
    const ParsedObjective& o = ws.LastSolve.parsed;
    ObjectiveCurveOverlay curve;
    curve.colour = QColor(0, 0, 255);
    curve.px = o.p.get_d();
    curve.py = o.q.get_d();
    const double hx = ws.ObjectiveHandleX, hy = ws.ObjectiveHandleY;
    const bool handle = ObjectiveHandleShown(ws);
    switch (o.kind) {
    case ObjectiveKind::Slope:
        curve.kind = ObjectiveCurveOverlay::Kind::Slope;
        curve.level = handle && hx != curve.px ? (hy - curve.py) / (hx - curve.px) : NAN;
        break;
    case ObjectiveKind::Distance:
        curve.kind = ObjectiveCurveOverlay::Kind::Circle;
        curve.level = handle ? std::hypot(hx - curve.px, hy - curve.py) : 0;
        break;
    case ObjectiveKind::Abs:
        curve.kind = ObjectiveCurveOverlay::Kind::ParallelPair;
        curve.a = o.a.get_d();
        curve.b = o.b.get_d();
        curve.c = o.constant.get_d();
        curve.level = handle ? std::fabs(curve.a * hx + curve.b * hy + curve.c) : 0;
        break;
    case ObjectiveKind::Linear:
        return std::nullopt;
    }
    if (o.kind != ObjectiveKind::Abs)
        curve.fixedLabel = QStringLiteral("P(") + Coordinate(curve.px) + QStringLiteral(",") +
                           Coordinate(curve.py) + QStringLiteral(")");
    return curve;
}

void MoveCurveHandle(Workspace& ws, double x, double y) {
    TForm2& f = *ws.Form2;
    PlaceObjectiveHandle(ws, x, y);
    ws.ObjectiveHandleX = x;
    ws.ObjectiveHandleY = y;
    ws.ObjectiveHandleLastX = f.Shape1->x();
    ws.ObjectiveHandleLastY = f.Shape1->y();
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
