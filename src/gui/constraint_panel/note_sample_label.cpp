/*
 * Paints the label into an off-screen picture at the plot's dot density, then copies it over.
 */
#include "constraint_panel/note_sample_label.h"

#include "text_painter.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

void NoteSampleLabel::paintEvent(QPaintEvent*) {
    QImage picture(size(), QImage::Format_RGB32);
    picture.setDotsPerMeterX(kPlotDotsPerMeter);
    picture.setDotsPerMeterY(kPlotDotsPerMeter);
    picture.fill(palette().color(QPalette::Window));
    // Measured on the picture, whose density scales the font: height 24 with 16-high text gives
    // top 4.
    const int top = (height() - QFontMetrics(font(), &picture).height()) / 2;
    DrawOpaqueText(picture, 0, top, font(), palette().color(QPalette::WindowText), text());
    QPainter(this).drawImage(0, 0, picture);
}
