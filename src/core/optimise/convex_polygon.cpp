#include "optimise/convex_polygon.h"

#include "optimise/exact_adapter.h"

#include <algorithm>
#include <cstddef>

namespace {

std::string PointText(const ExactPoint& p) {
    return "(" + ExactText(p.x) + "," + ExactText(p.y) + ")";
}

/// "第3个顶点(0,3)", counting from 1 as the list is typed.
std::string CornerText(std::span<const ExactPoint> corners, std::size_t index) {
    return "第" + std::to_string(index + 1) + "个顶点" + PointText(corners[index]);
}

/// "边(0,0)(4,0)": the edge from corner i to the next.
std::string EdgeText(std::span<const ExactPoint> corners, std::size_t i) {
    return "边" + PointText(corners[i]) + PointText(corners[(i + 1) % corners.size()]);
}

// Whether the closed segments pq and rs share a point. Used only for edges that are not
// neighbours, where no three of the four points can coincide.
bool SegmentsMeet(const ExactPoint& p, const ExactPoint& q, const ExactPoint& r,
                  const ExactPoint& s) {
    const int d1 = TurnSign(p, q, r), d2 = TurnSign(p, q, s);
    const int d3 = TurnSign(r, s, p), d4 = TurnSign(r, s, q);
    if (d1 * d2 < 0 && d3 * d4 < 0)
        return true;
    // A point of one segment on the other's line: on the segment itself when it lies within
    // the segment's box.
    const auto within = [](const ExactPoint& a, const ExactPoint& b, const ExactPoint& c) {
        return std::min(a.x, b.x) <= c.x && c.x <= std::max(a.x, b.x) &&
               std::min(a.y, b.y) <= c.y && c.y <= std::max(a.y, b.y);
    };
    return (d1 == 0 && within(p, q, r)) || (d2 == 0 && within(p, q, s)) ||
           (d3 == 0 && within(r, s, p)) || (d4 == 0 && within(r, s, q));
}

} // namespace

int TurnSign(const ExactPoint& before, const ExactPoint& middle, const ExactPoint& after) {
    const mpq_class cross =
        (middle.x - before.x) * (after.y - middle.y) - (middle.y - before.y) * (after.x - middle.x);
    return sgn(cross);
}

std::optional<std::string> ConvexPolygonFault(std::span<const ExactPoint> corners) {
    const std::size_t n = corners.size();
    if (n < 3)
        return "至少要有3个顶点，只有" + std::to_string(n) + "个";
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j)
            if (corners[i].x == corners[j].x && corners[i].y == corners[j].y)
                return CornerText(corners, j) + "与第" + std::to_string(i + 1) + "个顶点重复";
    for (std::size_t i = 0; i < n; ++i)
        if (TurnSign(corners[(i + n - 1) % n], corners[i], corners[(i + 1) % n]) == 0)
            return CornerText(corners, i) + "与相邻两个顶点在同一直线上，不是多边形的顶点";
    // Edges that are not neighbours must not meet; the closing edge neighbours the first.
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1)
                continue;
            if (SegmentsMeet(corners[i], corners[i + 1], corners[j], corners[(j + 1) % n]))
                return EdgeText(corners, i) + "与" + EdgeText(corners, j) +
                       "相交，顶点不是按多边形的顺序给出的";
        }
    // A simple polygon: its orientation is the sign of its area, and it is convex when every
    // corner turns that way.
    mpq_class twiceArea = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const ExactPoint& p = corners[i];
        const ExactPoint& q = corners[(i + 1) % n];
        twiceArea += p.x * q.y - q.x * p.y;
    }
    const int orientation = sgn(twiceArea);
    for (std::size_t i = 0; i < n; ++i)
        if (TurnSign(corners[(i + n - 1) % n], corners[i], corners[(i + 1) % n]) != orientation)
            return "多边形在" + CornerText(corners, i) + "处向内凹，不是凸多边形";
    return std::nullopt;
}
