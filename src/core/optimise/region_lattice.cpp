#include "optimise/region_lattice.h"

#include "optimise/exact_rounding.h"
#include "optimise/fast_region.h"
#include "optimise/lattice_columns.h"

#include <algorithm>

namespace {

/// The half-planes with the same lattice points and no strict row.
std::vector<HalfPlane> ClosedForLattice(std::span<const HalfPlane> halfPlanes) {
    std::vector<HalfPlane> closed(halfPlanes.begin(), halfPlanes.end());
    for (HalfPlane& h : closed) {
        if (h.strict) {
            h.c -= 1;
            h.strict = false;
        }
    }
    return closed;
}

std::vector<HPoint> VerticesOf(const ClippedRegion& region) {
    std::vector<HPoint> points;
    points.reserve(region.vertices.size());
    for (const auto& v : region.vertices)
        points.push_back(v.point);
    return points;
}

/// A strip or a line: every half-plane is k·(w·p) ≤ c for the primitive normal w; the whole
/// values of w·p cover every whole number, so a point exists when a whole level lies between
/// the two sides.
bool StripHoldsPoint(std::span<const HalfPlane> halfPlanes) {
    const Direction w = Reduced(halfPlanes.front().a, halfPlanes.front().b);
    std::optional<mpz_class> lo, hi;
    for (const HalfPlane& h : halfPlanes) {
        const mpz_class k = w.dx != 0 ? mpz_class(h.a / w.dx) : mpz_class(h.b / w.dy);
        if (k > 0) {
            mpz_class top = FloorDiv(h.c, k);
            if (!hi || top < *hi)
                hi = std::move(top);
        } else {
            mpz_class bottom = CeilDiv(h.c, k);
            if (!lo || bottom > *lo)
                lo = std::move(bottom);
        }
    }
    return !lo || !hi || *lo <= *hi;
}

/// A region with corners that runs to infinity: the piece of it below a cut across its cone
/// that holds q + [0,1]·r1 + [0,1]·r2 for every corner q (see the header).
bool ConeHoldsPoint(std::span<const HalfPlane> halfPlanes, const ClippedRegion& region) {
    const Direction& r1 = region.rays[0].direction;
    const Direction& r2 = region.rays[1].direction;
    // u is positive on both generators. A region with a corner contains no whole line, so
    // r1 and r2 are never opposite; when they are the same ray, u = r1.
    mpz_class ux = r1.dx, uy = r1.dy;
    const int turn = sgn(mpz_class(r1.dx * r2.dy - r1.dy * r2.dx));
    if (turn != 0) {
        // (−r1.dy, r1.dx) is square to r1 and on r2's side; (r2.dy, −r2.dx) the other way.
        ux = turn * (r2.dy - r1.dy);
        uy = turn * (r1.dx - r2.dx);
    }
    std::optional<mpq_class> reach;
    for (const auto& v : region.vertices) {
        if (v.onBox)
            continue;
        mpq_class value(ux * v.point.x + uy * v.point.y, v.point.w);
        value.canonicalize();
        if (!reach || value > *reach)
            reach = std::move(value);
    }
    const mpq_class bound = *reach + (ux * r1.dx + uy * r1.dy) + (ux * r2.dx + uy * r2.dy);
    std::vector<HalfPlane> cut(halfPlanes.begin(), halfPlanes.end());
    cut.push_back({ux * bound.get_den(), uy * bound.get_den(), bound.get_num(), false, -1});
    const ClippedRegion piece = ClipRegionOnce(cut);
    if (piece.Empty())
        return false;
    const std::vector<HPoint> corners = VerticesOf(piece);
    return LatticeColumns(corners).CountAll() > 0;
}

/// Counts a list may spend passing over empty columns, for numbers of 64 bits; fewer for longer
/// numbers, whose counts cost more. A list of small numbers never comes near it.
constexpr long kListCounts = 1 << 21;

/// Up to `limit` points of a bounded closed region, by x then y; fewer where the points are so
/// sparse that finding them would take too long (the count says how many there are).
std::vector<WholePoint> FirstPoints(const LatticeColumns& columns, std::size_t limit) {
    std::vector<WholePoint> points;
    long counts = kListCounts / static_cast<long>(columns.Bits() + 64);
    for (std::optional<mpz_class> x = columns.NextColumnFrom(columns.First(), counts);
         x && points.size() < limit; x = columns.NextColumnFrom(*x + 1, counts)) {
        const auto [lo, hi] = columns.Column(*x);
        for (mpz_class y = lo; y <= hi && points.size() < limit; ++y)
            points.push_back({*x, y});
    }
    return points;
}

} // namespace

RegionLattice RegionLatticeOf(std::span<const HalfPlane> halfPlanes, std::size_t listed) {
    RegionLattice lattice;
    const std::vector<HalfPlane> closed = ClosedForLattice(halfPlanes);
    const ClippedRegion region = ClipRegionOnce(closed);
    bool holdsPoint = false;
    switch (region.shape) {
    case ClippedRegion::Shape::Bounded: {
        if (region.Empty()) {
            lattice.count = 0;
            return lattice;
        }
        const std::vector<HPoint> corners = VerticesOf(region);
        const LatticeColumns columns(corners);
        lattice.count = columns.CountAll();
        lattice.points = FirstPoints(columns, listed);
        lattice.truncated = *lattice.count > lattice.points.size();
        return lattice;
    }
    case ClippedRegion::Shape::Plane:
    case ClippedRegion::Shape::HalfPlane:
        holdsPoint = true;
        break;
    case ClippedRegion::Shape::Line:
        holdsPoint = StripHoldsPoint(closed);
        break;
    case ClippedRegion::Shape::Cone:
        holdsPoint = ConeHoldsPoint(closed, region);
        break;
    }
    if (holdsPoint)
        lattice.truncated = true; // infinitely many, none listed
    else
        lattice.count = 0;
    return lattice;
}

std::vector<WholePoint> RegionLatticeInBox(std::span<const HalfPlane> halfPlanes,
                                           const WholeBox& box, std::size_t limit) {
    std::vector<HalfPlane> closed = ClosedForLattice(halfPlanes);
    closed.push_back({1, 0, box.xmax, false, -1});
    closed.push_back({-1, 0, -box.xmin, false, -1});
    closed.push_back({0, 1, box.ymax, false, -1});
    closed.push_back({0, -1, -box.ymin, false, -1});
    const ClippedRegion region = ClipRegionOnce(closed);
    if (region.Empty())
        return {};
    const std::vector<HPoint> corners = VerticesOf(region);
    return FirstPoints(LatticeColumns(corners), limit);
}
