/*
 * Marks the whole-number points of the feasible region that fall inside the picture. The visible
 * world range is narrowed to a box of integers, the points found there are mapped back to pixels,
 * and each is painted as a small square.
 */
#include "whole_points.h"

#include "canvas.h"
#include "optimise/region_numbers.h"

#include <algorithm>
#include <cmath>

namespace {
/// World values beyond this are left out of the box: no picture reaches them.
constexpr double kFarthest = 1e15;

// Clamping comes first because mpz_class cannot take an infinity.
mpz_class Below(double v) {
    return mpz_class(std::floor(std::clamp(v, -kFarthest, kFarthest)));
}
mpz_class Above(double v) {
    return mpz_class(std::ceil(std::clamp(v, -kFarthest, kFarthest)));
}
} // namespace

std::vector<QPoint> WholePointPixels(const Canvas& canvas, const ProblemFile& problem) {
    std::vector<QPoint> pixels;
    const View& view = canvas.view;
    const int width = canvas.area.width(), height = canvas.area.height();
    // Written as a negated comparison so that a spacing that is not a number also ends here.
    if (!(view.pixelsPerUnit >= kWholePointMinSpacing) || width <= 0 || height <= 0)
        return pixels;
    std::vector<std::string> rows;
    rows.reserve(problem.rows.size());
    for (const ProblemRow& row : problem.rows)
        rows.push_back(row.text);
    // Rounding goes inwards: a view from -3.4 to 3.4 gives -3 to 3. Pixel rows count downwards, so
    // the bottom row supplies the lower y bound.
    const WholeBox box{Above(PixelToWorldX(view, 0)), Below(PixelToWorldX(view, width - 1)),
                       Above(PixelToWorldY(view, height - 1)), Below(PixelToWorldY(view, 0))};
    // At the least spacing the picture holds this many whole points at most.
    const std::size_t most = static_cast<std::size_t>(width / kWholePointMinSpacing + 2) *
                             static_cast<std::size_t>(height / kWholePointMinSpacing + 2);
    for (const WholePoint& p : RegionPointsInBox(rows, box, most)) {
        // Values up to kFarthest lie below 2^53, so get_d() gives them exactly.
        const PixelPoint at = WorldToPixel(view, p.x.get_d(), p.y.get_d());
        // Rounding to a pixel can still carry a point at the border outside the area.
        if (at.x >= 0 && at.y >= 0 && at.x < width && at.y < height)
            pixels.emplace_back(at.x, at.y);
    }
    return pixels;
}

void DrawWholePoints(Canvas& canvas, const ProblemFile& problem) {
    const std::vector<QPoint> pixels = WholePointPixels(canvas, problem);
    if (pixels.empty())
        return;
    QPainter& painter = canvas.painter;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Integer division, so a dot of odd size has the point's pixel at its centre.
    constexpr int half = kWholePointDotSize / 2;
    for (const QPoint& p : pixels)
        painter.fillRect(p.x() - half, p.y() - half, kWholePointDotSize, kWholePointDotSize,
                         kWholePointColour);
    painter.restore();
}
