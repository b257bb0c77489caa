#include "optimise/fast_region.h"

#include "model/wide_integer.h"

#include <gmp.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <vector>

namespace {

using Wide = WideInteger;

// Size check. With |a|, |b| ≤ 2^20 and |c| ≤ 2^36 for every row, the box bound m stays below
// 2^58; a crossing of two rows has coordinates below 2^58 and w below 2^41, a crossing with a
// box side coordinates below 2^79 and w below 2^21. So a side test a·x + b·y − c·w stays below
// 2^101 and comparing two points (x1·w2 against x2·w1) below 2^120: all inside 128 bits.
constexpr std::int64_t kLargestNormal = std::int64_t{1} << 20;
constexpr std::int64_t kLargestConstant = std::int64_t{1} << 36;

/// The normals of the box's sides y ≥ −m, x ≤ m, y ≤ m and x ≥ −m, in that order.
constexpr long kBoxNormals[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};

/// a·x + b·y ≤ c; `source` is the index of the half-plane it came from, or of a box side
/// past the end of them.
struct Line {
    std::int64_t a = 0, b = 0, c = 0;
    std::size_t source = 0;
};

struct Point {
    Wide x = 0, y = 0, w = 1;
};

bool Small(const mpz_class& v, std::int64_t limit, std::int64_t& out) {
    if (!mpz_fits_slong_p(v.get_mpz_t())) return false;
    const long value = mpz_get_si(v.get_mpz_t());
    if (value > limit || value < -limit) return false;
    out = value;
    return true;
}

/// 0 for normals pointing into the upper half (angle in [0, π)), 1 for the lower one.
int Half(const Line& l) { return l.b < 0 || (l.b == 0 && l.a < 0) ? 1 : 0; }

std::int64_t Cross(const Line& g, const Line& h) { return g.a * h.b - g.b * h.a; }

/// Normal angle of g before h's, in [0, 2π).
bool AngleBefore(const Line& g, const Line& h) {
    const int hg = Half(g), hh = Half(h);
    if (hg != hh) return hg < hh;
    return Cross(g, h) > 0;
}

bool SameAngle(const Line& g, const Line& h) { return Half(g) == Half(h) && Cross(g, h) == 0; }

/// Of two lines with the same normal direction, true when g's half-plane lies inside h's.
bool Tighter(const Line& g, const Line& h) {
    // The normals are positive multiples of each other: compare c over the same component.
    const bool useA = g.a != 0;
    const Wide gk = useA ? g.a : g.b, hk = useA ? h.a : h.b;
    return Wide{g.c} * (hk < 0 ? -hk : hk) < Wide{h.c} * (gk < 0 ? -gk : gk);
}

Point Crossing(const Line& g, const Line& h) {
    Point p{Wide{g.c} * h.b - Wide{g.b} * h.c, Wide{g.a} * h.c - Wide{g.c} * h.a,
            Wide{g.a} * h.b - Wide{g.b} * h.a};
    if (p.w < 0) {
        p.x = -p.x;
        p.y = -p.y;
        p.w = -p.w;
    }
    return p;
}

/// Positive outside the half-plane, zero on its line.
bool Outside(const Line& h, const Point& p) { return h.a * p.x + h.b * p.y - h.c * p.w > 0; }

bool SamePoint(const Point& p, const Point& q) {
    return p.x * q.w == q.x * p.w && p.y * q.w == q.y * p.w;
}

} // namespace

std::optional<ClippedRegion> ClipRegionFast(std::span<const HalfPlane> halfPlanes) {
    const std::size_t n = halfPlanes.size();
    // Kept from call to call: a solve allocates none of its working lists.
    thread_local std::vector<Line> lines, distinct, edges;
    thread_local std::vector<Point> corner;
    lines.assign(n + 4, Line{});
    std::int64_t maxC = 0, maxAB = 0;
    for (std::size_t i = 0; i < n; ++i) {
        Line& l = lines[i];
        if (!Small(halfPlanes[i].a, kLargestNormal, l.a) ||
            !Small(halfPlanes[i].b, kLargestNormal, l.b) ||
            !Small(halfPlanes[i].c, kLargestConstant, l.c))
            return std::nullopt;
        l.source = i;
        maxC = std::max(maxC, l.c < 0 ? -l.c : l.c);
        maxAB = std::max({maxAB, l.a < 0 ? -l.a : l.a, l.b < 0 ? -l.b : l.b});
    }
    // The same box as ClipRegion's, so its corners are the same points.
    const std::int64_t m = 2 * maxC * maxAB + maxC + 1;
    for (std::size_t side = 0; side < 4; ++side)
        lines[n + side] = {kBoxNormals[side][0], kBoxNormals[side][1], m, n + side};

    // By angle, lines of one angle in their given order (the source index is that order):
    // stable, without the buffer std::stable_sort allocates.
    std::sort(lines.begin(), lines.end(), [](const Line& g, const Line& h) {
        const int hg = Half(g), hh = Half(h);
        if (hg != hh) return hg < hh;
        const std::int64_t cross = Cross(g, h);
        return cross != 0 ? cross > 0 : g.source < h.source;
    });
    // Of the lines with one normal direction only the tightest bounds anything.
    distinct.clear();
    for (const Line& l : lines) {
        if (!distinct.empty() && SameAngle(distinct.back(), l)) {
            if (Tighter(l, distinct.back())) distinct.back() = l;
            continue;
        }
        distinct.push_back(l);
    }

    // The deque of edges: a new line first drops the corners it cuts off at either end.
    edges.assign(distinct.size(), Line{});
    std::size_t head = 0, tail = 0;
    for (const Line& l : distinct) {
        while (tail - head >= 2 && Outside(l, Crossing(edges[tail - 2], edges[tail - 1]))) --tail;
        while (tail - head >= 2 && Outside(l, Crossing(edges[head], edges[head + 1]))) ++head;
        // A turn of half a circle or more leaves no corner: the region is thin or empty.
        if (tail - head >= 1 && Cross(edges[tail - 1], l) <= 0) return std::nullopt;
        edges[tail++] = l;
    }
    while (tail - head >= 3 && Outside(edges[head], Crossing(edges[tail - 2], edges[tail - 1])))
        --tail;
    while (tail - head >= 3 && Outside(edges[tail - 1], Crossing(edges[head], edges[head + 1])))
        ++head;
    if (tail - head < 3) return std::nullopt;
    const std::span<const Line> e(edges.data() + head, tail - head);
    const std::size_t k = e.size();

    // The proof. Edge i runs from corner i (crossing of edges i − 1 and i) to corner i + 1.
    // Each turn is less than half a circle and they add up to one circle; where every edge
    // also runs forward (or has length zero) the corners bound a convex polygon, which lies
    // inside every half-plane when each holds at the corner extreme in its normal direction.
    corner.assign(k, Point{});
    for (std::size_t i = 0; i < k; ++i) {
        const Line& before = e[(i + k - 1) % k];
        if (Cross(before, e[i]) <= 0) return std::nullopt;
        corner[i] = Crossing(before, e[i]);
    }
    for (std::size_t i = 0; i < k; ++i)
        if (Outside(e[(i + k - 1) % k], corner[(i + 1) % k])) return std::nullopt;
    std::size_t j = 0;
    for (const Line& l : lines) {
        while (j < k && AngleBefore(e[j], l)) ++j;
        if (Outside(l, corner[j == k ? 0 : j])) return std::nullopt;
    }

    // Corners only: a corner equal to the next one is dropped (the edge leaving the later copy
    // is the one that goes on).
    ClippedRegion region;
    region.bound = mpz_class(static_cast<long>(m));
    region.vertices.reserve(k);
    const Wide mw = m;
    // The box's sides as half-planes, made only for a vertex whose edge is one.
    const auto boxSide = [&](std::size_t side) {
        return HalfPlane{kBoxNormals[side][0], kBoxNormals[side][1], region.bound, false, -1};
    };
    bool anyCorner = false;
    for (std::size_t i = 0; i < k; ++i) {
        const Point& p = corner[i];
        if (SamePoint(p, corner[(i + 1) % k])) continue;
        const Wide edge = mw * p.w;
        const bool onBox = p.x == edge || p.x == -edge || p.y == edge || p.y == -edge;
        anyCorner = anyCorner || !onBox;
        const std::size_t source = e[i].source;
        region.vertices.push_back({HPoint{ToMpz(p.x), ToMpz(p.y), ToMpz(p.w)},
                                   source < n ? halfPlanes[source] : boxSide(source - n), onBox});
    }
    if (region.vertices.size() < 3 || !anyCorner) return std::nullopt;
    FindShape(region);
    return region;
}

ClippedRegion ClipRegionOnce(std::span<const HalfPlane> halfPlanes) {
    std::optional<ClippedRegion> fast = ClipRegionFast(halfPlanes);
    return fast ? std::move(*fast) : ClipRegion(halfPlanes);
}
