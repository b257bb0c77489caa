/*
 * Draws the plot's lines and labels through the canvas's painter, turning origin-relative offsets
 * with y upward into device pixels with y downward. Solid and dashed lines share one routine that
 * picks the coordinates by emphasis and by kind of device. Label text also leaves its cell in the
 * canvas's list, which the shading reads, so a label must be drawn before the dots are computed to
 * stay clear of them.
 */
#include "strokes.h"

#include "canvas.h"
#include "text_painter.h"

#include <QPainter>
#include <QPen>

namespace {
// With the origin at row 300, an offset of y = 40 lands on row 260. The flat cap ends the stroke
// at its end points instead of extending it by half its width.
void Segment(Canvas& canvas, int x1, int y1, int x2, int y2, int width, const QColor& colour,
             Qt::PenStyle style) {
    QPainter& painter = canvas.painter;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(colour, width, style, Qt::FlatCap, Qt::MiterJoin);
    const View& v = canvas.view;
    // Exactly 1 means no emphasis and keeps the whole-pixel path below. A factor of 1.5 turns a
    // width of 1 into 1.5, which needs the fractional pen width.
    if (canvas.emphasis != 1) {
        // Wider strokes for a projector: centred on the line, whatever the device.
        pen.setWidthF(width * canvas.emphasis);
        painter.setPen(pen);
        constexpr double kHalf = 0.5;
        painter.drawLine(QPointF(v.originX + x1 + kHalf, v.originY - y1 + kHalf),
                         QPointF(v.originX + x2 + kHalf, v.originY - y2 + kHalf));
        painter.restore();
        return;
    }
    painter.setPen(pen);
    // On a raster at ratio 1 a line of odd width covers the pixels right of and below its
    // coordinates; a device of finer resolution centres it on them. Half a pixel puts it
    // where the screen has it.
    if (!PaintsPixelForPixel(painter) && width % 2 == 1) {
        constexpr double kHalf = 0.5;
        painter.drawLine(QPointF(v.originX + x1 + kHalf, v.originY - y1 + kHalf),
                         QPointF(v.originX + x2 + kHalf, v.originY - y2 + kHalf));
    } else {
        // Reached by every unemphasised line on a pixel-for-pixel raster, and by even widths
        // elsewhere, which need no half-pixel shift.
        painter.drawLine(v.originX + x1, v.originY - y1, v.originX + x2, v.originY - y2);
    }
    painter.restore();
}
} // namespace

void SolidSegment(Canvas& canvas, int x1, int y1, int x2, int y2, int width, const QColor& colour) {
    Segment(canvas, x1, y1, x2, y2, width, colour, Qt::SolidLine);
}

void DashedSegment(Canvas& canvas, int x1, int y1, int x2, int y2, const QColor& colour) {
    Segment(canvas, x1, y1, x2, y2, 1, colour, Qt::DashLine);
}

QFont LabelFont(const QString& family, int points, bool italic, double emphasis) {
    QFont font(family);
    // Emphasis scales the size in fractions of a point: 11 points at 1.5 become 16.5, which the
    // integer setter could not hold.
    if (emphasis == 1)
        font.setPointSize(points);
    else
        font.setPointSizeF(points * emphasis);
    font.setItalic(italic);
    return font;
}

void DrawLabel(Canvas& canvas, int x, int y, const QColor& colour, int points,
               const QString& family, bool italic, const QString& text) {
    const PixelPoint at = OffsetToPixel(canvas.view, {x, y});
    DrawCanvasText(canvas, at.x, at.y, LabelFont(family, points, italic, canvas.emphasis), colour,
                   text);
}

void DrawCanvasText(Canvas& canvas, int left, int top, const QFont& font, const QColor& colour,
                    const QString& text) {
    DrawOpaqueText(canvas.painter, left, top, font, colour, text);
    // Measured with the same device, font and text as the cell just filled, so the recorded
    // rectangle matches the white one.
    if (canvas.clearCells)
        canvas.clearCells->push_back(
            OpaqueTextCell(*canvas.painter.device(), left, top, font, text));
}

// A scaled or shifted painter, as on a printed page, fails the transform test even when its device
// is an image.
bool PaintsPixelForPixel(const QPainter& painter) {
    const QPaintDevice* device = painter.device();
    return device && device->devType() == QInternal::Image && device->devicePixelRatioF() == 1 &&
           painter.worldTransform().isIdentity();
}
