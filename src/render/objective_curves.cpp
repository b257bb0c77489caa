#include "objective_curves.h"

#include "model/number_format.h"
#include "model/objective_kind.h"
#include "colour.h"
#include "plot_renderer.h"
#include "text_painter.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

QPointF Pixel(const View& v, double x, double y) {
    return {v.originX + x * v.pixelsPerUnit, v.originY - y * v.pixelsPerUnit};
}

/// The part of the line a·x + b·y = c that crosses the visible world rectangle, as a segment
/// long enough to leave it on both sides.
void DrawWorldLine(QPainter& painter, const View& v, const QRectF& world, double a, double b,
                   double c) {
    const double norm = std::hypot(a, b);
    if (norm == 0)
        return;
    // The point of the line nearest the rectangle's centre, then far along the line.
    const QPointF centre = world.center();
    const double t = (a * centre.x() + b * centre.y() - c) / (norm * norm);
    const double x0 = centre.x() - t * a, y0 = centre.y() - t * b;
    const double reach = world.width() + world.height();
    const double dx = -b / norm * reach, dy = a / norm * reach;
    painter.drawLine(Pixel(v, x0 - dx, y0 - dy), Pixel(v, x0 + dx, y0 + dy));
}

QString Coordinate(double v) { return QString::fromStdString(FormatGeneral(v)); }

} // namespace

std::optional<ObjectiveCurveOverlay> CurveThrough(const ParsedObjective& o, double x, double y,
                                                  bool through) {
    ObjectiveCurveOverlay curve;
    // The objective's own colour, as its line has: in a picture the curve is told apart
    // from the boundary lines.
    curve.colour = ColourFromValue(kObjectiveLineColour);
    curve.px = o.p.get_d();
    curve.py = o.q.get_d();
    switch (o.kind) {
    case ObjectiveKind::Slope:
        curve.kind = ObjectiveCurveOverlay::Kind::Slope;
        curve.level = through && x != curve.px ? (y - curve.py) / (x - curve.px) : NAN;
        break;
    case ObjectiveKind::Distance:
        curve.kind = ObjectiveCurveOverlay::Kind::Circle;
        curve.level = through ? std::hypot(x - curve.px, y - curve.py) : 0;
        break;
    case ObjectiveKind::Abs:
        curve.kind = ObjectiveCurveOverlay::Kind::ParallelPair;
        curve.a = o.a.get_d();
        curve.b = o.b.get_d();
        curve.c = o.constant.get_d();
        curve.level = through ? std::fabs(curve.a * x + curve.b * y + curve.c) : 0;
        break;
    case ObjectiveKind::Linear:
        return std::nullopt;
    }
    if (o.kind != ObjectiveKind::Abs)
        curve.fixedLabel = QStringLiteral("P(") + Coordinate(curve.px) + QStringLiteral(",") +
                           Coordinate(curve.py) + QStringLiteral(")");
    return curve;
}

void DrawObjectiveCurves(QPainter& painter, const PlotView& view,
                         const ObjectiveCurveOverlay& curve) {
    const View& v = view.transform;
    if (v.pixelsPerUnit <= 0)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(curve.colour, 1.5);
    painter.setPen(pen);
    const QRectF world(QPointF((0 - v.originX) / v.pixelsPerUnit,
                               (v.originY - view.area.height()) / v.pixelsPerUnit),
                       QSizeF(view.area.width() / v.pixelsPerUnit,
                              view.area.height() / v.pixelsPerUnit));
    switch (curve.kind) {
    case ObjectiveCurveOverlay::Kind::Slope:
        // y − py = k·(x − px): k·x − y = k·px − py.
        if (std::isfinite(curve.level))
            DrawWorldLine(painter, v, world, curve.level, -1, curve.level * curve.px - curve.py);
        break;
    case ObjectiveCurveOverlay::Kind::Circle: {
        const double r = curve.level * v.pixelsPerUnit;
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(Pixel(v, curve.px, curve.py), r, r);
        break;
    }
    case ObjectiveCurveOverlay::Kind::ParallelPair:
        DrawWorldLine(painter, v, world, curve.a, curve.b, curve.level - curve.c);
        if (curve.level != 0)
            DrawWorldLine(painter, v, world, curve.a, curve.b, -curve.level - curve.c);
        pen.setStyle(Qt::DashLine);
        painter.setPen(pen);
        DrawWorldLine(painter, v, world, curve.a, curve.b, -curve.c);
        break;
    }
    if (!curve.fixedLabel.isEmpty()) {
        const QPointF p = Pixel(v, curve.px, curve.py);
        painter.setPen(QPen(curve.colour, 1));
        painter.setBrush(curve.colour);
        painter.drawEllipse(p, 3.0, 3.0);
        // In the plot's own pixels, like every text of the plot: a printer's resolution
        // would otherwise make the label many times larger than on the screen.
        painter.setFont(PlotFontOn(QFont(), *painter.device()));
        painter.drawText(p + QPointF(5, -5), curve.fixedLabel);
    }
    painter.restore();
}
