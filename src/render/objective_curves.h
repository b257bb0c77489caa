#pragma once
// The level curves of the slope, distance and absolute-value objectives: the line through the
// fixed point turned to the slope reached, the circle about the fixed point, or the pair of
// lines parallel to the absolute value's line; the fixed point is marked and labelled.

#include <QColor>
#include <QString>

#include <optional>

class QPainter;
struct PlotView;
struct ParsedObjective;

struct ObjectiveCurveOverlay {
    enum class Kind { Slope, Circle, ParallelPair } kind = Kind::Circle;
    /// Slope and circle: the fixed point, world units.
    double px = 0;
    double py = 0;
    /// Slope: the line's slope; circle: the radius (world units); pair: the distance of each
    /// line from a·x + b·y + c = 0 measured as |a·x + b·y + c| (the level).
    double level = 0;
    /// Pair: the line a·x + b·y + c = 0.
    double a = 0;
    double b = 0;
    double c = 0;
    QString fixedLabel; ///< "P(2,1)"; empty: no fixed point to mark
    QColor colour;
    bool operator==(const ObjectiveCurveOverlay&) const = default;
};

/// The curve of a slope, distance or absolute-value objective through the world point (x, y)
/// (with `through` false: the fixed point only); nothing for a linear objective.
std::optional<ObjectiveCurveOverlay> CurveThrough(const ParsedObjective& objective, double x,
                                                  double y, bool through);

/// Draws the curve at its level and marks the fixed point.
void DrawObjectiveCurves(QPainter& painter, const PlotView& view,
                         const ObjectiveCurveOverlay& curve);
