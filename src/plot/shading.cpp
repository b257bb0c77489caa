#include "plot/shading.h"

#include "app/form2.h"
#include "app/workspace.h"
#include "model/inequality_parser.h"
#include "model/view.h"
#include "optimise/point_test.h"
#include "plot/constraint_lines.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
constexpr int kLatticeStep = 2; // pixels between tested points, both ways
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kShadeBlue = 0xFF0000FF;
// Around each boundary, points this close (relative to the magnitudes involved) get the exact
// point test; farther points are decided by the column's interval. The band is far wider than
// the point test's own tolerance and the rounding of the interval's ends.
constexpr double kAbsoluteBand = 1e-9;
constexpr double kRelativeBand = 1e-12;
constexpr double kInfinity = std::numeric_limits<double>::infinity();

/// For one lattice column: the y values decided without the exact test.
struct ColumnDecision {
    bool emptyColumn = false; ///< a constraint independent of y fails
    double surelyAbove = -kInfinity; ///< y below this fails a lower bound
    double surelyBelow = kInfinity;  ///< y above this fails an upper bound
    double insideFrom = -kInfinity;  ///< y above this meets every lower bound
    double insideTo = kInfinity;     ///< y below this meets every upper bound

    void MakeAllUncertain() {
        insideFrom = kInfinity;
        insideTo = -kInfinity;
        surelyAbove = -kInfinity;
        surelyBelow = kInfinity;
    }
};

/// The feasible y values of a column form an interval, since the region is an intersection of
/// half-planes; each constraint bounds y at (C − A·x)/B.
ColumnDecision DecideColumn(const std::vector<ParsedConstraint>& world, double x) {
    ColumnDecision d;
    for (const ParsedConstraint& c : world) {
        if (c.B == 0) {
            if (!RelationHolds(c, x, 0)) d.emptyColumn = true;
            continue;
        }
        const double bound = (c.C - c.A * x) / c.B;
        const double band =
            (kAbsoluteBand + kRelativeBand * (std::abs(c.A * x) + std::abs(c.C) +
                                              std::abs(c.B * bound))) / std::abs(c.B);
        if (!std::isfinite(bound) || !std::isfinite(band)) {
            d.MakeAllUncertain();
            return d;
        }
        const bool lessThan = c.relation == Relation::Less || c.relation == Relation::LessEqual;
        const bool upper = lessThan == (c.B > 0);
        if (upper) {
            d.surelyBelow = std::min(d.surelyBelow, bound + band);
            d.insideTo = std::min(d.insideTo, bound - band);
        } else {
            d.surelyAbove = std::max(d.surelyAbove, bound - band);
            d.insideFrom = std::max(d.insideFrom, bound + band);
        }
    }
    return d;
}
} // namespace

void RebuildParsedConstraints(Workspace& ws) {
    ws.ParsedConstraints.clear();
    for (const ConstraintRow& row : ws.ConstraintList) {
        if (IsMembershipText(row.text)) continue;
        InequalityParse parse;
        ws.ParseCache.Parse(row.text, ws.PrecisionFactor, parse);
        ws.ParsedConstraints.push_back(ToParsedConstraint(parse));
    }
}

void ShadeFeasibleRegion(Workspace& ws) {
    RebuildParsedConstraints(ws);
    if (ws.ParsedConstraints.empty()) return;
    // "=" is met by no point: nothing can be shaded.
    for (const ParsedConstraint& c : ws.ParsedConstraints)
        if (c.relation == Relation::Equal) return;
    const std::vector<ParsedConstraint> world =
        WithWorldConstants(ws.ParsedConstraints, ws.PrecisionFactor);

    const double P = ws.PixelsPerUnit;
    const View view{ws.OriginX, ws.OriginY, P};
    const int width = ws.Form2->Width(), height = ws.Form2->Height();
    QImage& bitmap = ws.PlotBitmap;
    const int bitmapWidth = bitmap.width(), bitmapHeight = bitmap.height();
    uchar* bits = bitmap.bits();
    const qsizetype bytesPerLine = bitmap.bytesPerLine();
    const double step = kLatticeStep / P;
    const double xEnd = (width - ws.OriginX) / P;
    const double yStart = (ws.OriginY - height) / P;
    const double yEnd = ws.OriginY / P;
    // The world points advance by repeated addition, as the lattice is defined; their pixels
    // are the nearest integers, so the pattern keeps a two-pixel pitch from each edge.
    for (double x = -ws.OriginX / P; x <= xEnd; x += step) {
        const ColumnDecision column = DecideColumn(world, x);
        if (column.emptyColumn) continue;
        for (double y = yStart; y <= yEnd; y += step) {
            if (y < column.surelyAbove || y > column.surelyBelow) continue;
            const PixelPoint p = WorldToNearestPixel(view, x, y);
            if (p.x < 0 || p.y < 0 || p.x >= bitmapWidth || p.y >= bitmapHeight) continue;
            QRgb& pixel = reinterpret_cast<QRgb*>(bits + p.y * bytesPerLine)[p.x];
            if (pixel != kWhite) continue;
            const bool inside = y > column.insideFrom && y < column.insideTo;
            if (inside || SatisfiesAllConstraints(world, x, y)) pixel = kShadeBlue;
        }
    }
}
