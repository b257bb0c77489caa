/*
 * Paints a white cell of the text's measured size, then the text over it, so whatever lay beneath
 * does not show through.
 */
#include "plot/text_painter.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

void DrawOpaqueText(QImage& image, int left, int top, const QFont& font, const QColor& colour,
                    const QString& text) {
    QPainter painter(&image);
    painter.setFont(font);
    const QFontMetrics metrics = painter.fontMetrics();
    const QRect cell(left, top, metrics.horizontalAdvance(text), metrics.height());
    painter.fillRect(cell, Qt::white);
    painter.setPen(colour);
    // drawText expects the baseline, so a top of 100 with an ascent of 12 gives 112.
    painter.drawText(left, top + metrics.ascent(), text);
}
