#pragma once
// The stroke and text primitives with which every line and label of the plot is drawn into
// PlotBitmap. Positions are origin-relative pixel offsets, y upward.

#include <QFont>
#include <QString>

class QColor;
struct Workspace;

/// A solid line; not-xor pen mode while ObjectiveStroke is set, copy otherwise.
void SolidSegment(Workspace& ws, int x1, int y1, int x2, int y2, int width, const QColor& colour);
/// As SolidSegment, dashed and always one pixel wide.
void DashedSegment(Workspace& ws, int x1, int y1, int x2, int y2, int width, const QColor& colour);

/// The font of the axis and tick labels: "family" at "points" size.
QFont LabelFont(const QString& family, int points, bool italic);

/// Writes text with its top-left corner at the origin-relative offset (x, y), on an opaque
/// white cell. The font is "family" at "points" size.
void DrawLabel(Workspace& ws, int x, int y, const QColor& colour, int points,
               const QString& family, bool italic, const QString& text);
/// Axis names: italic.
void DrawAxisLabel(Workspace& ws, int x, int y, const QColor& colour, int points,
                   const QString& family, const QString& text);
/// Tick values: regular.
void DrawTickLabel(Workspace& ws, int x, int y, const QColor& colour, int points,
                   const QString& family, const QString& text);
