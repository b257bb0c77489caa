#include "text_painter.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

QRect OpaqueTextCell(const QImage& image, int left, int top, const QFont& font,
                     const QString& text) {
    const QFontMetrics metrics(font, &image);
    return {left, top, metrics.horizontalAdvance(text), metrics.height()};
}

void DrawOpaqueText(QImage& image, int left, int top, const QFont& font, const QColor& colour,
                    const QString& text) {
    QPainter painter(&image);
    painter.setFont(font);
    const QFontMetrics metrics = painter.fontMetrics();
    painter.fillRect(OpaqueTextCell(image, left, top, font, text), Qt::white);
    painter.setPen(colour);
    painter.drawText(left, top + metrics.ascent(), text);
}
