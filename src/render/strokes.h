#pragma once
// The stroke and text primitives with which every line and label of the plot is drawn.
// Positions are origin-relative pixel offsets, y upward.

#include <QFont>
#include <QString>

class QColor;
struct Canvas;

/// A solid line.
void SolidSegment(Canvas& canvas, int x1, int y1, int x2, int y2, int width, const QColor& colour);
/// As SolidSegment, dashed and one pixel wide.
void DashedSegment(Canvas& canvas, int x1, int y1, int x2, int y2, const QColor& colour);

/// The font of the axis and tick labels: "family" at "points" size.
QFont LabelFont(const QString& family, int points, bool italic, double emphasis = 1);

/// Writes text with its top-left corner at the origin-relative offset (x, y), on an opaque
/// white cell. The font is "family" at "points" size.
void DrawLabel(Canvas& canvas, int x, int y, const QColor& colour, int points,
               const QString& family, bool italic, const QString& text);

/// Writes text with its top-left corner at pixel (left, top) on an opaque white cell, and
/// keeps the cell clear of the region's dots (Canvas::clearCells).
void DrawCanvasText(Canvas& canvas, int left, int top, const QFont& font, const QColor& colour,
                    const QString& text);
