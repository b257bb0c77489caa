/*
 * Draws lines and labels into PlotBitmap from offsets relative to the origin. Bitmap rows grow
 * downward, so y is subtracted from OriginY. Both line styles go through one helper, which opens
 * its own painter for each stroke and takes the pen mode from ObjectiveStroke; labels ignore that
 * flag.
 */
#include "plot/strokes.h"

#include "app/workspace.h"
#include "plot/text_painter.h"

#include <QPainter>
#include <QPen>

namespace {
void Segment(Workspace& ws, int x1, int y1, int x2, int y2, int width, const QColor& colour,
             Qt::PenStyle style) {
    QPainter painter(&ws.PlotBitmap);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Not-xor is its own inverse, so repeating a stroke restores the pixels. A channel of 0x30
    // over white 0xFF gives 0x30, and a second pass gives 0xFF again.
    painter.setCompositionMode(ws.ObjectiveStroke
                                   ? QPainter::RasterOp_NotSourceXorDestination
                                   : QPainter::CompositionMode_SourceOver);
    QPen pen(colour, width, style, Qt::FlatCap, Qt::MiterJoin);
    painter.setPen(pen);
    painter.drawLine(ws.OriginX + x1, ws.OriginY - y1, ws.OriginX + x2, ws.OriginY - y2);
}
} // namespace

void SolidSegment(Workspace& ws, int x1, int y1, int x2, int y2, int width, const QColor& colour) {
    Segment(ws, x1, y1, x2, y2, width, colour, Qt::SolidLine);
}

// The width argument is ignored: dashed lines are one pixel wide.
void DashedSegment(Workspace& ws, int x1, int y1, int x2, int y2, int, const QColor& colour) {
    Segment(ws, x1, y1, x2, y2, 1, colour, Qt::DashLine);
}

QFont LabelFont(const QString& family, int points, bool italic) {
    QFont font(family);
    font.setPointSize(points);
    font.setItalic(italic);
    return font;
}

void DrawLabel(Workspace& ws, int x, int y, const QColor& colour, int points, const QString& family,
               bool italic, const QString& text) {
    DrawOpaqueText(ws.PlotBitmap, ws.OriginX + x, ws.OriginY - y, LabelFont(family, points, italic),
                   colour, text);
}

void DrawAxisLabel(Workspace& ws, int x, int y, const QColor& colour, int points,
                   const QString& family, const QString& text) {
    DrawLabel(ws, x, y, colour, points, family, true, text);
}

void DrawTickLabel(Workspace& ws, int x, int y, const QColor& colour, int points,
                   const QString& family, const QString& text) {
    DrawLabel(ws, x, y, colour, points, family, false, text);
}
