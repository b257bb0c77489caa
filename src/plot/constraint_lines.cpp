/*
 * Turns constraints of the form a·x + b·y = c into strokes on the plot bitmap and keeps the
 * constraint list in step with them. DrawConstraintRows parses each drawable row and hands the
 * coefficients to DrawConstraintLine. That works out the segment's ends in world units, clips
 * them, converts them to origin-relative pixels and strokes them solid or dashed. The stroke
 * helpers read ObjectiveStroke from the workspace, so it has to be set before they are called.
 */
#include "plot/constraint_lines.h"

#include "app/form2.h"
#include "app/workspace.h"
#include "model/inequality_parser.h"
#include "model/number_format.h"
#include "model/view.h"
#include "plot/colour.h"
#include "plot/intersections.h"
#include "plot/strokes.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int kLineOverhang = 10;   // lines run this many pixels past the window edges
constexpr int kSolidLineWidth = 2;
// Segment ends are clipped to this many pixels around the origin before they become
// integers, so that a very steep line still has ends the painter can handle.
constexpr double kPixelReach = 1 << 22;

struct Segment {
    double x1, y1, x2, y2; // world units
};

/// Clips the segment to |x·P|, |y·P| <= kPixelReach (Liang-Barsky); false when nothing is left.
bool ClipToReach(Segment& s, double pixelsPerUnit) {
    // At 50 pixels per unit the reach is 4194304 / 50 = 83886.08 world units.
    const double reach = kPixelReach / pixelsPerUnit;
    double t0 = 0, t1 = 1;
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    // Each i stands for one edge (left, right, bottom, top), and q/p is the parameter t at which
    // the segment meets it. Negative p means the segment enters there and raises t0, positive p
    // means it leaves and lowers t1. From (0, 0) to (1, 167772.16) at 50 pixels per unit, the top
    // edge gives t1 = 0.5 and the end becomes (0.5, 83886.08).
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {s.x1 + reach, reach - s.x1, s.y1 + reach, reach - s.y1};
    for (int i = 0; i < 4; ++i) {
        // The segment runs parallel to this edge: it is wholly outside when q is negative,
        // otherwise the edge sets no limit. Handling it here also avoids a division by zero.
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

// Rows are matched by exact text, and duplicates are all updated.
void RecordRow(Workspace& ws, const std::string& text, int colour, double x1, double x2) {
    const std::string x1Text = FormatGeneral(x1), x2Text = FormatGeneral(x2);
    bool matched = false;
    for (ConstraintRow& row : ws.ConstraintList) {
        if (row.text != text) continue;
        row.colour = colour;
        row.x1Text = x1Text;
        row.x2Text = x2Text;
        matched = true;
    }
    if (!matched) ws.ConstraintList.push_back({text, colour, x1Text, x2Text});
}
} // namespace

void DrawConstraintLine(Workspace& ws, const std::string& text, double a, double b, double c,
                        Relation relation, double xLimit1, double xLimit2, int colour) {
    if (IsMembershipText(text)) {
        RecordRow(ws, text, colour, 0, 0);
        return;
    }
    const TForm2& form = *ws.Form2;
    const double P = ws.PixelsPerUnit;
    // With the origin at 300, a width of 800 and 50 pixels per unit, x runs from -6.2 to 10.2.
    double xLeft = -(ws.OriginX + kLineOverhang) / P;
    double xRight = (form.Width() - ws.OriginX + kLineOverhang) / P;
    xLeft = std::max(xLeft, std::min(xLimit1, xLimit2));
    xRight = std::min(xRight, std::max(xLimit1, xLimit2));
    if (ws.PrecisionFactor != 1) c /= ws.PrecisionFactor;

    Segment s{};
    // A vertical line has no y for a given x, so it spans the window's height instead. If a is
    // zero too, the division gives infinity or NaN and the finite test below prevents drawing.
    if (b == 0) {
        s.x1 = s.x2 = c / a;
        s.y1 = ws.OriginY / P;
        s.y2 = (ws.OriginY - form.Height()) / P;
    } else if (a == 0) {
        s = {xLeft, c / b, xRight, c / b};
    } else {
        s = {xLeft, (c - a * xLeft) / b, xRight, (c - a * xRight) / b};
    }
    ws.ObjectiveStroke = text.empty();

    // Taken before clipping, so the recorded row keeps the unclipped x ends.
    const double recordedX1 = s.x1, recordedX2 = s.x2;
    const bool finite = std::isfinite(s.x1) && std::isfinite(s.y1) && std::isfinite(s.x2) &&
                        std::isfinite(s.y2);
    if (finite && ClipToReach(s, P)) {
        const View view{ws.OriginX, ws.OriginY, P};
        const PixelPoint p1 = WorldToOffset(view, s.x1, s.y1);
        const PixelPoint p2 = WorldToOffset(view, s.x2, s.y2);
        const QColor pen = ColourFromValue(colour);
        if (IncludesEquality(relation))
            SolidSegment(ws, p1.x, p1.y, p2.x, p2.y, kSolidLineWidth, pen);
        else
            DashedSegment(ws, p1.x, p1.y, p2.x, p2.y, 1, pen);
    }
    RecomputeIntersections(ws);
    if (!text.empty()) RecordRow(ws, text, colour, recordedX1, recordedX2);
}

void DrawConstraintRows(Workspace& ws) {
    // By index and up to the count on entry: drawing records rows by text.
    const std::size_t count = ws.ConstraintList.size();
    for (std::size_t i = 0; i < count && i < ws.ConstraintList.size(); ++i) {
        const std::string text = ws.ConstraintList[i].text;
        if (IsMembershipText(text)) continue;
        const int colour = ws.ConstraintList[i].colour;
        if (IsBlank(text)) continue;
        InequalityParse parse;
        ws.ParseCache.Parse(text, ws.PrecisionFactor, parse);
        DrawConstraintLine(ws, parse.normalised, parse.A, parse.B, parse.C, parse.relation,
                           -kNoXLimit, kNoXLimit, colour);
    }
}

bool IsBlank(const std::string& text) {
    // Only the space character counts, so a tab makes a text non-blank; an empty text gives true.
    return std::all_of(text.begin(), text.end(), [](char ch) { return ch == ' '; });
}
