#include "strokes.h"

#include "canvas.h"
#include "text_painter.h"

#include <QPainter>
#include <QPen>

namespace {
void Segment(Canvas& canvas, int x1, int y1, int x2, int y2, int width, const QColor& colour,
             Qt::PenStyle style) {
    QPainter painter(&canvas.image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setCompositionMode(canvas.invert ? QPainter::RasterOp_NotSourceXorDestination
                                             : QPainter::CompositionMode_SourceOver);
    QPen pen(colour, width, style, Qt::FlatCap, Qt::MiterJoin);
    painter.setPen(pen);
    const View& v = canvas.view;
    painter.drawLine(v.originX + x1, v.originY - y1, v.originX + x2, v.originY - y2);
}
} // namespace

void SolidSegment(Canvas& canvas, int x1, int y1, int x2, int y2, int width, const QColor& colour) {
    Segment(canvas, x1, y1, x2, y2, width, colour, Qt::SolidLine);
}

void DashedSegment(Canvas& canvas, int x1, int y1, int x2, int y2, const QColor& colour) {
    Segment(canvas, x1, y1, x2, y2, 1, colour, Qt::DashLine);
}

QFont LabelFont(const QString& family, int points, bool italic) {
    QFont font(family);
    font.setPointSize(points);
    font.setItalic(italic);
    return font;
}

void DrawLabel(Canvas& canvas, int x, int y, const QColor& colour, int points,
               const QString& family, bool italic, const QString& text) {
    const PixelPoint at = OffsetToPixel(canvas.view, {x, y});
    DrawOpaqueText(canvas.image, at.x, at.y, LabelFont(family, points, italic), colour, text);
}
