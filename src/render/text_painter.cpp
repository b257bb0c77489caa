/*
 * Writes text on a white cell at a size that does not depend on the device's resolution. Measuring
 * and drawing both convert the font the same way, so the cell fits the text.
 */
#include "text_painter.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

QFont PlotFontOn(const QFont& font, const QPaintDevice& device) {
    const int dpi = device.logicalDpiY();
    // A font sized in pixels reports a point size of -1 and needs no conversion.
    if (font.pointSizeF() <= 0 || dpi == kPlotDotsPerInch || dpi <= 0) return font;
    QFont onDevice = font;
    // On a device of 1200 dots per inch, 11 points become 0.88, which is about 14.7 units high,
    // the same as 11 points at 96.
    onDevice.setPointSizeF(font.pointSizeF() * kPlotDotsPerInch / dpi);
    return onDevice;
}

QRect OpaqueTextCell(const QPaintDevice& device, int left, int top, const QFont& font,
                     const QString& text) {
    // QFontMetrics takes a non-const device but only reads its resolution.
    const QFontMetrics metrics(PlotFontOn(font, device), const_cast<QPaintDevice*>(&device));
    return {left, top, metrics.horizontalAdvance(text), metrics.height()};
}

void DrawOpaqueText(QPainter& painter, int left, int top, const QFont& font,
                    const QColor& colour, const QString& text) {
    painter.save();
    painter.setFont(PlotFontOn(font, *painter.device()));
    const QFontMetrics metrics = painter.fontMetrics();
    // Takes the unconverted font, since OpaqueTextCell converts it itself; passing the converted
    // one would scale it twice.
    painter.fillRect(OpaqueTextCell(*painter.device(), left, top, font, text), Qt::white);
    painter.setPen(colour);
    // drawText wants the baseline, which lies one ascent below the top.
    painter.drawText(left, top + metrics.ascent(), text);
    painter.restore();
}

void DrawOpaqueText(QImage& image, int left, int top, const QFont& font, const QColor& colour,
                    const QString& text) {
    QPainter painter(&image);
    DrawOpaqueText(painter, left, top, font, colour, text);
}
