#include "boundary_line.h"

#include "canvas.h"
#include "colour.h"
#include "strokes.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int kLineOverhang = 10;   // lines run this many pixels past the window edges
constexpr int kSolidLineWidth = 2;
// No line is drawn farther out than this many world units left or right of the origin.
constexpr double kXReach = 999999;
// Segment ends are clipped to this many pixels around the origin before they become
// integers, so that a very steep line still has ends the painter can handle.
constexpr double kPixelReach = 1 << 22;

struct Segment {
    double x1, y1, x2, y2; // world units
};

/// Clips the segment to |x·P|, |y·P| <= kPixelReach (Liang-Barsky); false when nothing is left.
bool ClipToReach(Segment& s, double pixelsPerUnit) {
    const double reach = kPixelReach / pixelsPerUnit;
    double t0 = 0, t1 = 1;
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {s.x1 + reach, reach - s.x1, s.y1 + reach, reach - s.y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    s = {s.x1 + t0 * dx, s.y1 + t0 * dy, s.x1 + t1 * dx, s.y1 + t1 * dy};
    return true;
}
} // namespace

void DrawBoundaryLine(Canvas& canvas, double a, double b, double c, Relation relation,
                      int colour) {
    const View& view = canvas.view;
    const double P = view.pixelsPerUnit;
    const double xLeft = std::max(-(view.originX + kLineOverhang) / P, -kXReach);
    const double xRight = std::min((canvas.area.width() - view.originX + kLineOverhang) / P, kXReach);

    Segment s{};
    if (b == 0) {
        s.x1 = s.x2 = c / a;
        s.y1 = view.originY / P;
        s.y2 = (view.originY - canvas.area.height()) / P;
    } else if (a == 0) {
        s = {xLeft, c / b, xRight, c / b};
    } else {
        s = {xLeft, (c - a * xLeft) / b, xRight, (c - a * xRight) / b};
    }
    const bool finite = std::isfinite(s.x1) && std::isfinite(s.y1) && std::isfinite(s.x2) &&
                        std::isfinite(s.y2);
    if (!finite || !ClipToReach(s, P)) return;
    const PixelPoint p1 = WorldToOffset(view, s.x1, s.y1);
    const PixelPoint p2 = WorldToOffset(view, s.x2, s.y2);
    const QColor pen = ColourFromValue(colour);
    if (IncludesEquality(relation))
        SolidSegment(canvas, p1.x, p1.y, p2.x, p2.y, kSolidLineWidth, pen);
    else
        DashedSegment(canvas, p1.x, p1.y, p2.x, p2.y, pen);
}
