#pragma once
// The coordinate system: axes with arrowheads, optional grid, tick marks and tick values.

#include <QString>

#include <vector>

struct Canvas;

inline const QString kAxisLabelFamily = QStringLiteral("Book Antiqua");
inline const QString kTickLabelFamily = QStringLiteral("宋体");

/// What the axes are drawn from: outer window size, origin and scale.
struct AxesGeometry {
    int width = 0;   ///< W: the window's outer width, pixels
    int height = 0;  ///< H: outer height
    int originX = 0;
    int originY = 0;
    double pixelsPerUnit = 50;
    int axisUnit = 1;
    bool gridVisible = false;
};

/// One tick of an axis and what is drawn at it.
struct AxisTick {
    int k = 0;         ///< tick number; its value is k × AxisUnit
    int offset = 0;    ///< origin-relative pixel offset R(k)
    bool grid = false; ///< a grid line
    bool mark = false; ///< a tick mark
    bool value = false;           ///< a tick value
    bool valueInFirstPass = true; ///< written before the mark (else after it)
};

int TickLabelSize(double pixelsPerUnit); ///< T, points
int AxisLabelSize(double pixelsPerUnit); ///< L, points

std::vector<AxisTick> PlanXTicks(const AxesGeometry& g);
std::vector<AxisTick> PlanYTicks(const AxesGeometry& g);

/// Draws the axes, their ticks and values and, when `gridVisible`, the grid.
void DrawAxes(Canvas& canvas, int axisUnit, bool gridVisible);
