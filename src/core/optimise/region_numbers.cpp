/*
 * Reduces the rows to exact half-planes once and reads every number of the region from them.
 * RowsOf builds two lists, the plain rows and the same rows with the quadrant added when only
 * natural numbers count. NumbersOf gives the second list to the lattice count and clips the first
 * for shape, corners, area and boundary lines, so "x,y∈N" changes which points are counted but not
 * what the region is. The entry points differ in where their rows come from and in whether the
 * quadrant can apply.
 */
#include "optimise/region_numbers.h"

#include "model/membership.h"
#include "optimise/exact_geometry.h"
#include "optimise/fast_region.h"
#include "optimise/steps_for_rows.h"

#include <algorithm>

namespace {

/// The rows with a line as half-planes in world units, and with "x,y∈N" the quadrant's two.
struct RegionRows {
    std::vector<HalfPlane> halfPlanes;
    // Starts as a copy of halfPlanes; shape and area must not be read from it, because the
    // quadrant's rows would cut the region.
    std::vector<HalfPlane> latticeHalfPlanes;
    bool naturals = false;
};

RegionRows RowsOf(std::span<const ExactInequality> lines, bool naturals) {
    std::vector<ExactRow> rows;
    rows.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        rows.push_back({lines[i], static_cast<int>(i)});
    RegionRows out;
    out.halfPlanes = ToHalfPlanes(rows, 1);
    out.latticeHalfPlanes = out.halfPlanes;
    out.naturals = naturals;
    if (out.naturals) {
        // As a·x + b·y ≤ c these are −x ≤ 0 and −y ≤ 0; they are not strict, so points on the axes
        // count. The −1 at the end is an index that no line in `lines` can have.
        out.latticeHalfPlanes.push_back({-1, 0, 0, false, -1});
        out.latticeHalfPlanes.push_back({0, -1, 0, false, -1});
    }
    return out;
}

/// Twice the signed area of the polygon, by the shoelace formula.
mpq_class TwiceArea(const std::vector<ExactPoint>& corners) {
    // One corner pairs with itself and two corners cancel each other, so a point and a segment
    // give 0 without a case of their own. Counter-clockwise corners make the sum positive: (0,0),
    // (4,0), (0,3) give 0 + 12 + 0 = 12, an area of 6.
    mpq_class sum = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const ExactPoint& p = corners[i];
        const ExactPoint& q = corners[(i + 1) % corners.size()];
        sum += p.x * q.y - q.x * p.y;
    }
    return sum;
}

/// The boundary line a·x + b·y = c with the first non-zero coefficient positive.
ExactLine LineOfBoundary(const HalfPlane& h) {
    // Needs a or b non-zero, or the gcd below is 0 and divides. For −2x + 4y = −6 the sign is −1
    // and the gcd 2, which gives x − 2y = 3. c takes no part in the gcd and may become a fraction:
    // 2x + 4y = 3 gives x + 2y = 3/2.
    const int sign = sgn(h.a) != 0 ? sgn(h.a) : sgn(h.b);
    ExactLine line{mpq_class(sign * h.a), mpq_class(sign * h.b), mpq_class(sign * h.c)};
    mpz_class g;
    mpz_gcd(g.get_mpz_t(), h.a.get_mpz_t(), h.b.get_mpz_t());
    line.a /= g;
    line.b /= g;
    line.c /= g;
    return line;
}

// `corners` counts the described corners; region.vertices can also hold points on the clipping
// box, so its size alone does not tell a ray from a wider cone.
RegionShape ShapeOf(const ClippedRegion& region, std::size_t corners) {
    switch (region.shape) {
    case ClippedRegion::Shape::Bounded:
        return corners == 1   ? RegionShape::Point
               : corners == 2 ? RegionShape::Segment
                              : RegionShape::Polygon;
    case ClippedRegion::Shape::Cone:
        // One corner and one point on the box: the region is the edge between them.
        return corners == 1 && region.vertices.size() == 2 ? RegionShape::Ray
                                                           : RegionShape::Unbounded;
    case ClippedRegion::Shape::Line:
        return region.boundaries.size() == 1 ? RegionShape::Line : RegionShape::Strip;
    case ClippedRegion::Shape::HalfPlane:
        return RegionShape::HalfPlane;
    case ClippedRegion::Shape::Plane:
        return RegionShape::Plane;
    }
    return RegionShape::Unbounded;
}

RegionRows RowsOf(std::span<const std::string> storedRows) {
    return RowsOf(LinesOf(storedRows).rows, NumberSetOfRows(storedRows) == NumberSet::Naturals);
}

RegionNumbers NumbersOf(const RegionRows& rows, std::size_t listed) {
    RegionNumbers out;
    out.naturals = rows.naturals;
    // Counted before the early return below, so an empty region still carries its lattice result.
    out.lattice = RegionLatticeOf(rows.latticeHalfPlanes, listed);

    const ClippedRegion region = ClipRegionOnce(rows.halfPlanes);
    std::vector<HPoint> all;
    for (const auto& v : region.vertices)
        all.push_back(v.point);
    // A strict row on which the whole closed region lies leaves nothing of it.
    if (region.Empty() || StrictRowTightOnAll(rows.halfPlanes, all, {})) {
        // The shape keeps its default, Empty, and the corners stay empty. The rows x ≥ 1 and x < 1
        // end here: their closed region is the line x = 1, and the strict row excludes all of it.
        out.area = 0;
        return out;
    }
    const ExactRegion described = DescribeRegion(region, 1);
    out.corners = described.corners;
    out.bounded = described.bounded;
    out.shape = ShapeOf(region, out.corners.size());
    switch (out.shape) {
    case RegionShape::Point:
    case RegionShape::Segment:
    case RegionShape::Polygon:
        out.area = TwiceArea(out.corners) / 2;
        break;
    case RegionShape::Ray:
        out.area = 0;
        out.direction = described.rays.front().direction;
        break;
    case RegionShape::Line:
        out.area = 0;
        break;
    // Strip, half-plane, plane and unbounded regions leave the area unset, which stands for
    // infinite.
    default:
        break;
    }
    for (const HalfPlane& h : region.boundaries)
        out.boundaries.push_back(LineOfBoundary(h));
    // Parallel lines have equal a and b after LineOfBoundary, so c alone orders them: x + y ≤ 5
    // with −x − y ≤ −2 gives c = 2, then 5. The text of a strip takes its two sides from the front
    // and the back.
    std::sort(out.boundaries.begin(), out.boundaries.end(),
              [](const ExactLine& l, const ExactLine& m) { return l.c < m.c; });
    return out;
}

} // namespace

RegionNumbers RegionNumbersOf(std::span<const std::string> storedRows, std::size_t listed) {
    return NumbersOf(RowsOf(storedRows), listed);
}

RegionNumbers RegionNumbersOfLines(std::span<const ExactInequality> rows, std::size_t listed) {
    return NumbersOf(RowsOf(rows, false), listed);
}

std::vector<WholePoint> RegionPointsInBox(std::span<const std::string> storedRows,
                                          const WholeBox& box, std::size_t limit) {
    // Uses the lattice rows, so the points marked obey the same number set as the count.
    return RegionLatticeInBox(RowsOf(storedRows).latticeHalfPlanes, box, limit);
}
