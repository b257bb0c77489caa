/*
 * Draws the coordinate system in two stages. PlanXTicks and PlanYTicks first decide, from the
 * geometry alone, which ticks get a grid line, a mark and a value. DrawAxes then strokes each
 * axis, walks its plan in tick order and adds the arrowhead. Offsets are pixels from the origin
 * with y upward, so the bottom end of the y axis is negative. A planned value may still be dropped
 * while drawing, when its cell would not fit in the visible area.
 */
#include "axes.h"

#include "model/number_format.h"
#include "canvas.h"
#include "strokes.h"
#include "text_painter.h"

#include <QColor>

#include <algorithm>

namespace {
const QColor kAxisColour(1, 1, 1);
const QColor kGridColour(212, 208, 200); // the classic button face
constexpr int kAxisWidth = 2;
constexpr int kGridWidth = 1;
constexpr int kAxisEndGap = 20;     // the axes stop this far before the right and bottom edges
constexpr int kDenseStep = 40;      // closer ticks get values only at even k (unit > 1)
constexpr int kXValueMargin = 40;   // no x value or mark this close to the right edge
constexpr int kXWideValueMargin = 60;
constexpr int kYMarkMargin = 40;    // no y mark this close to the top edge
constexpr int kYValueMargin = 50;   // no y value this close to the top edge

int Offset(int k, double step) { return RoundToInt(k * step); }
int Column(int k, double step, int originX) { return RoundToInt(k * step + originX); }

// Pixels between neighbouring ticks: a unit of 2 at 50 pixels per unit gives 100.
double Step(const AxesGeometry& g) { return g.axisUnit * g.pixelsPerUnit; }
int RightReach(const AxesGeometry& g) { return g.width - g.originX - kAxisEndGap; }
int BottomReach(const AxesGeometry& g) { return g.height - g.originY - kAxisEndGap; }
} // namespace

// At 60 pixels per unit tick values get 15 points and axis names 24; at 200 both sizes reach their
// upper limits, 25 and 30.
int TickLabelSize(double pixelsPerUnit) {
    return std::clamp(RoundToInt(pixelsPerUnit / 4), 8, 25);
}

int AxisLabelSize(double pixelsPerUnit) {
    return std::clamp(RoundToInt(0.4 * pixelsPerUnit), 20, 30);
}

// Ticks run from the left window edge to the end of the axis. With width 800, origin 300, unit 1
// and 50 pixels per unit, the axis reaches 480, so k goes from -6 to 10. Values appear at -5 to 9
// except 0: the first and last ticks never get one.
std::vector<AxisTick> PlanXTicks(const AxesGeometry& g) {
    const double step = Step(g);
    const int wr = RightReach(g);
    const int kFirst = RoundToInt(-g.originX / step);
    const int kLast = RoundToInt(wr / step);
    const bool unitOne = g.axisUnit <= 1;
    const bool dense = step < kDenseStep;
    std::vector<AxisTick> ticks;
    for (int k = kFirst; k <= kLast; ++k) {
        AxisTick t;
        t.k = k;
        t.offset = Offset(k, step);
        const int column = Column(k, step, g.originX);
        // A grid line at tick 0 would paint grey over the axis itself.
        t.grid = g.gridVisible && k != 0;
        t.mark = column <= g.width - kXValueMargin;
        // With unit 1 each tick qualifies, however close. With a larger unit, close ticks qualify
        // only at even k: unit 5 at 6 pixels per unit gives a step of 30, so 10 and 20 are
        // candidates but 5 and 15 are not.
        const bool firstPass = unitOne || (!dense && column <= g.width - kXWideValueMargin);
        const bool secondPass = !unitOne && dense && k % 2 == 0 &&
                                column <= g.width - kXWideValueMargin;
        const bool ruleAllows = (k < 0 && k != kFirst) ||
                                (k > 0 && k != kLast && column <= g.width - kXValueMargin);
        t.value = (firstPass || secondPass) && ruleAllows;
        t.valueInFirstPass = firstPass;
        ticks.push_back(t);
        if (k == kLast) break; // kLast may be INT_MAX after clamping
    }
    return ticks;
}

// Works as PlanXTicks does, from the lower end of the axis up to the top edge. With height 600,
// origin 400, unit 1 and 50 pixels per unit, k goes from -4 to 8 and values appear at -3 to 7
// except 0.
std::vector<AxisTick> PlanYTicks(const AxesGeometry& g) {
    const double step = Step(g);
    const int hb = BottomReach(g);
    const int kFirst = RoundToInt(-hb / step);
    const int kLast = RoundToInt(g.originY / step);
    const bool unitOne = g.axisUnit <= 1;
    const bool dense = step < kDenseStep;
    std::vector<AxisTick> ticks;
    for (int k = kFirst; k <= kLast; ++k) {
        AxisTick t;
        t.k = k;
        t.offset = Offset(k, step);
        t.grid = g.gridVisible && k != 0;
        t.mark = g.originY - t.offset >= kYMarkMargin;
        const bool firstPass = unitOne || !dense;
        const bool secondPass = !unitOne && dense && k % 2 == 0;
        // originY minus the offset is the tick's row in the window. DrawAxes starts the value 10
        // pixels higher, so this margin of 50 keeps its top at row 40 or below.
        const bool ruleAllows =
            k != 0 && k != kFirst && k != kLast && g.originY - t.offset >= kYValueMargin;
        t.value = (firstPass || secondPass) && ruleAllows;
        t.valueInFirstPass = firstPass;
        ticks.push_back(t);
        // Stops before ++k could overflow, as in PlanXTicks.
        if (k == kLast) break;
    }
    return ticks;
}

namespace {
/// A tick value is written only where it shows whole. With the origin left of or above the
/// window the values of the far axis would otherwise be cut at the window's edge.
bool ShowsWhole(const Canvas& canvas, int x, int y, int points, const QString& text) {
    const PixelPoint at = OffsetToPixel(canvas.view, {x, y});
    // The cell is measured with the same family, size and upright style that DrawTickValue passes
    // to DrawLabel, so the test applies to the text that would be drawn.
    const QRect cell = OpaqueTextCell(*canvas.painter.device(), at.x, at.y,
                                      LabelFont(kTickLabelFamily, points, false, canvas.emphasis),
                                      text);
    return canvas.visible.contains(cell);
}

void DrawTickValue(Canvas& canvas, int x, int y, int points, const QString& text) {
    if (ShowsWhole(canvas, x, y, points, text))
        DrawLabel(canvas, x, y, kAxisColour, points, kTickLabelFamily, false, text);
}

void DrawAxisLabel(Canvas& canvas, int x, int y, int points, const QString& text) {
    DrawLabel(canvas, x, y, kAxisColour, points, kAxisLabelFamily, true, text);
}
} // namespace

void DrawAxes(Canvas& canvas, int axisUnit, bool gridVisible) {
    const View& view = canvas.view;
    const int originX = view.originX, originY = view.originY;
    const double pixelsPerUnit = view.pixelsPerUnit;
    const AxesGeometry g{canvas.area.width(), canvas.area.height(), originX, originY,
                         pixelsPerUnit,       axisUnit,             gridVisible};
    const int T = TickLabelSize(pixelsPerUnit);
    const int L = AxisLabelSize(pixelsPerUnit);
    const int wr = RightReach(g);
    const int hb = BottomReach(g);
    // Widened to 64 bits before multiplying, since k can be as large as INT_MAX and the product
    // would overflow an int.
    const auto tickValue = [&](int k) { return QString::number(qint64(k) * axisUnit); };

    DrawAxisLabel(canvas, -L, -4, L, QStringLiteral("0"));
    DrawAxisLabel(canvas, 10, originY, L, QStringLiteral("y"));

    SolidSegment(canvas, -originX, 0, wr, 0, kAxisWidth, kAxisColour);
    for (const AxisTick& t : PlanXTicks(g)) {
        // The grid line comes first, so that this tick's mark and value lie on top of it.
        if (t.grid) SolidSegment(canvas, t.offset, originY, t.offset, -hb, kGridWidth, kGridColour);
        // Negative values start 4 pixels further left, which makes room for the minus sign.
        const int valueX = t.k < 0 ? t.offset - 8 : t.offset - 4;
        if (t.value && t.valueInFirstPass)
            DrawTickValue(canvas, valueX, -10, T, tickValue(t.k));
        if (t.mark) SolidSegment(canvas, t.offset, 5, t.offset, 0, kAxisWidth, kAxisColour);
        if (t.value && !t.valueInFirstPass)
            DrawTickValue(canvas, valueX, -10, T, tickValue(t.k));
    }
    // The arrowhead is two strokes from the tip back 15 pixels, one to each side of the axis.
    SolidSegment(canvas, wr, 1, wr - 15, 4, kAxisWidth, kAxisColour);
    SolidSegment(canvas, wr, 0, wr - 15, -4, kAxisWidth, kAxisColour);
    DrawAxisLabel(canvas, wr - T, -10, L, QStringLiteral("x"));

    SolidSegment(canvas, 0, originY, 0, -hb, kAxisWidth, kAxisColour);
    for (const AxisTick& t : PlanYTicks(g)) {
        // Adding 20 undoes the end gap in wr, so horizontal grid lines reach the right window edge
        // although the axis stops short of it.
        if (t.grid)
            SolidSegment(canvas, -originX, t.offset, wr + 20, t.offset, kGridWidth, kGridColour);
        if (t.value && t.valueInFirstPass)
            DrawTickValue(canvas, 10, t.offset + 10, T, tickValue(t.k));
        if (t.mark) SolidSegment(canvas, 0, t.offset, 5, t.offset, kAxisWidth, kAxisColour);
        if (t.value && !t.valueInFirstPass)
            DrawTickValue(canvas, 10, t.offset + 10, T, tickValue(t.k));
    }
    SolidSegment(canvas, 0, originY, 4, originY - 15, kAxisWidth, kAxisColour);
    SolidSegment(canvas, 0, originY, -4, originY - 15, kAxisWidth, kAxisColour);
}
