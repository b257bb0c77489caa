#pragma once
// Text written the way the plot writes all its text: top-left anchored, on an opaque white
// cell, not antialiased against anything but that cell. Through a painter the text stays text
// on vector devices.

#include <QFont>
#include <QRect>
#include <QString>

class QColor;
class QImage;
class QPainter;
class QPaintDevice;

/// Resolution of the plot's pictures: 96 dots per inch, font point sizes as on the screen.
inline constexpr int kPlotDotsPerMeter = 3780;
inline constexpr int kPlotDotsPerInch = 96;

/// `font` as the plot means it on `device`: point sizes count at 96 dots per inch whatever the
/// device's resolution, since the plot is drawn in its own pixels (scaled into place on a
/// printed page).
QFont PlotFontOn(const QFont& font, const QPaintDevice& device);

/// The cell DrawOpaqueText fills for the same arguments on `device`.
QRect OpaqueTextCell(const QPaintDevice& device, int left, int top, const QFont& font,
                     const QString& text);

/// Writes text with its top-left corner at pixel (left, top).
void DrawOpaqueText(QPainter& painter, int left, int top, const QFont& font,
                    const QColor& colour, const QString& text);
void DrawOpaqueText(QImage& image, int left, int top, const QFont& font, const QColor& colour,
                    const QString& text);
