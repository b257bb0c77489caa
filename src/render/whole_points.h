#pragma once
// The "显示整点" marks: the feasible region's whole-number points as small dots, in a colour
// of their own beside the region's blue dots. Only the points inside the picture are found
// (counted exactly, never by scanning the region), and none are drawn where they would lie
// closer together than a few pixels and fill the region solid.

#include "model/problem_file.h"

#include <QColor>
#include <QPoint>

#include <vector>

struct Canvas;

/// Dark orange: apart from the region's blue, the objective line's red and the axes' black.
inline const QColor kWholePointColour{0xD2, 0x69, 0x1E};
/// A dot is a square this many pixels wide around the point's pixel.
inline constexpr int kWholePointDotSize = 5;
/// Fewer pixels than this between neighbouring whole numbers: no dots are drawn.
inline constexpr double kWholePointMinSpacing = 8;

/// The pixels (of the picture) of the region's whole-number points that lie inside it.
std::vector<QPoint> WholePointPixels(const Canvas& canvas, const ProblemFile& problem);

/// Draws WholePointPixels as dots.
void DrawWholePoints(Canvas& canvas, const ProblemFile& problem);
