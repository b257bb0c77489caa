#include "shading.h"

#include "optimise/point_test.h"
#include "canvas.h"

#include <QPainterPath>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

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

std::vector<QPoint> FeasibleRegionDots(const Canvas& canvas,
                                       const std::vector<ParsedConstraint>& parsed,
                                       int precisionFactor) {
    std::vector<QPoint> dots;
    if (parsed.empty() || !canvas.coverage) return dots;
    // "=" is met by no point: nothing can be shaded.
    for (const ParsedConstraint& c : parsed)
        if (c.relation == Relation::Equal) return dots;
    const std::vector<ParsedConstraint> world = WithWorldConstants(parsed, precisionFactor);

    const View& view = canvas.view;
    const double P = view.pixelsPerUnit;
    const int originX = view.originX, originY = view.originY;
    const int width = canvas.area.width(), height = canvas.area.height();
    const QImage& coverage = *canvas.coverage;
    const int coverageWidth = coverage.width(), coverageHeight = coverage.height();
    const uchar* bits = coverage.constBits();
    const qsizetype bytesPerLine = coverage.bytesPerLine();
    // The text cells by pixel row, so that each dot looks at the few cells of its own row.
    std::vector<std::vector<std::pair<int, int>>> cellsOfRow(static_cast<std::size_t>(height));
    if (canvas.clearCells)
        for (const QRect& cell : *canvas.clearCells)
            for (int y = std::max(cell.top(), 0); y <= std::min(cell.bottom(), height - 1); ++y)
                cellsOfRow[static_cast<std::size_t>(y)].emplace_back(cell.left(), cell.right());
    const auto inTextCell = [&](int x, int y) {
        if (y < 0 || y >= height)
            return false;
        const auto& row = cellsOfRow[static_cast<std::size_t>(y)];
        return std::any_of(row.begin(), row.end(), [x](const std::pair<int, int>& span) {
            return span.first <= x && x <= span.second;
        });
    };
    const double step = kLatticeStep / P;
    const double xEnd = (width - originX) / P;
    const double yStart = (originY - height) / P;
    const double yEnd = originY / P;
    // The world points advance by repeated addition, as the lattice is defined; their pixels
    // are the nearest integers, so the pattern keeps a two-pixel pitch from each edge.
    for (double x = -originX / P; x <= xEnd; x += step) {
        const ColumnDecision column = DecideColumn(world, x);
        if (column.emptyColumn) continue;
        for (double y = yStart; y <= yEnd; y += step) {
            if (y < column.surelyAbove || y > column.surelyBelow) continue;
            const PixelPoint p = WorldToNearestPixel(view, x, y);
            if (p.x < 0 || p.y < 0 || p.x >= coverageWidth || p.y >= coverageHeight) continue;
            const QRgb pixel = reinterpret_cast<const QRgb*>(bits + p.y * bytesPerLine)[p.x];
            if (pixel != kWhite) continue;
            if (inTextCell(p.x, p.y)) continue;
            const bool inside = y > column.insideFrom && y < column.insideTo;
            if (inside || SatisfiesAllConstraints(world, x, y)) dots.emplace_back(p.x, p.y);
        }
    }
    // Two lattice points may round to one pixel; each dot is drawn once.
    std::sort(dots.begin(), dots.end(), [](QPoint a, QPoint b) {
        return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x();
    });
    dots.erase(std::unique(dots.begin(), dots.end()), dots.end());
    return dots;
}

void ShadeFeasibleRegion(Canvas& canvas, const std::vector<ParsedConstraint>& parsed,
                         int precisionFactor) {
    const std::vector<QPoint> dots = FeasibleRegionDots(canvas, parsed, precisionFactor);
    if (dots.empty()) return;
    QPainter& painter = canvas.painter;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (PaintsPixelForPixel(painter)) {
        // One pixel per dot: the quickest way into a raster at ratio 1.
        painter.setPen(QPen(QColor::fromRgb(kShadeBlue), 1));
        painter.drawPoints(dots.data(), static_cast<int>(dots.size()));
    } else {
        // Each dot a square of one picture pixel: sharp at any pixel ratio, and one shape
        // made of the same dots in a vector file.
        QPainterPath path;
        path.setFillRule(Qt::WindingFill);
        for (const QPoint& dot : dots) path.addRect(dot.x(), dot.y(), 1, 1);
        painter.fillPath(path, QColor::fromRgb(kShadeBlue));
    }
    painter.restore();
}
