#pragma once
// Text written into a raster the way the plot writes all its text: top-left anchored, on an
// opaque white cell, not antialiased against anything but that cell.

#include <QFont>
#include <QRect>
#include <QString>

class QColor;
class QImage;

/// Resolution of the plot's pictures: 96 dots per inch, font point sizes as on the screen.
inline constexpr int kPlotDotsPerMeter = 3780;

/// The cell DrawOpaqueText fills for the same arguments.
QRect OpaqueTextCell(const QImage& image, int left, int top, const QFont& font,
                     const QString& text);

/// Writes text with its top-left corner at pixel (left, top).
void DrawOpaqueText(QImage& image, int left, int top, const QFont& font, const QColor& colour,
                    const QString& text);
