#include "optimise/exact_lattice.h"

#include "optimise/exact_rounding.h"

#include <algorithm>

namespace {

/// The lattice lines (px, py)·p = m: p = m·(u, v) + t·(dx, dy).
struct Levels {
    mpz_class px, py, u, v, dx, dy;

    Levels(const mpz_class& x, const mpz_class& y) : px(x), py(y), dx(-y), dy(x) {
        mpz_class g;
        mpz_gcdext(g.get_mpz_t(), u.get_mpz_t(), v.get_mpz_t(), px.get_mpz_t(), py.get_mpz_t());
        // px, py are coprime, so g is 1.
    }

    HPoint At(const mpz_class& m, const mpz_class& t) const {
        return {m * u + t * dx, m * v + t * dy, 1};
    }
};

/// One half-plane along the lines of a Levels: t·g ≤ c − m·e (strictly when strict).
struct RowAlong {
    mpz_class g, e, c;
    bool strict;
};

std::vector<RowAlong> RowsAlong(std::span<const HalfPlane> halfPlanes, const Levels& levels) {
    std::vector<RowAlong> rows;
    rows.reserve(halfPlanes.size());
    for (const HalfPlane& h : halfPlanes)
        rows.push_back({h.a * levels.dx + h.b * levels.dy, h.a * levels.u + h.b * levels.v, h.c,
                        h.strict});
    return rows;
}

/// The whole t on level m that satisfy every row; an end left open is unbounded.
struct TRange {
    bool empty = false;
    std::optional<mpz_class> lo, hi;
};

TRange RangeOnLevel(std::span<const RowAlong> rows, const mpz_class& m, mpz_class& scratch) {
    TRange r;
    for (const RowAlong& row : rows) {
        scratch = row.c - m * row.e;
        const int gs = sgn(row.g);
        if (gs == 0) {
            if (row.strict ? sgn(scratch) <= 0 : sgn(scratch) < 0) {
                r.empty = true;
                return r;
            }
            continue;
        }
        if (gs > 0) {
            mpz_class bound = row.strict ? CeilDiv(scratch, row.g) - 1 : FloorDiv(scratch, row.g);
            if (!r.hi || bound < *r.hi) r.hi = std::move(bound);
        } else {
            mpz_class bound = row.strict ? FloorDiv(scratch, row.g) + 1 : CeilDiv(scratch, row.g);
            if (!r.lo || bound > *r.lo) r.lo = std::move(bound);
        }
        if (r.lo && r.hi && *r.lo > *r.hi) {
            r.empty = true;
            return r;
        }
    }
    return r;
}

/// Largest and smallest whole level of (wx, wy)·p over the region (its clipped vertices).
std::pair<mpz_class, mpz_class> LevelSpan(const ClippedRegion& region, const mpz_class& wx,
                                          const mpz_class& wy) {
    mpq_class hi = DotValue(wx, wy, region.vertices.front().point), lo = hi;
    for (const auto& vertex : region.vertices) {
        const mpq_class value = DotValue(wx, wy, vertex.point);
        hi = std::max(hi, value);
        lo = std::min(lo, value);
    }
    return {FloorDiv(hi.get_num(), hi.get_den()), CeilDiv(lo.get_num(), lo.get_den())};
}

struct Across {
    mpz_class wx, wy;
    mpz_class levels; ///< number of whole levels the region spans
};

/// The direction across which the region spans the fewest whole levels, among the axes, the
/// diagonals and the normals of its edges; nothing when it is unbounded across all of them.
std::optional<Across> ThinnestAcross(const ClippedRegion& region, const mpz_class& cx,
                                     const mpz_class& cy) {
    std::vector<Direction> candidates{{1, 0}, {0, 1}, {1, 1}, {1, -1}};
    for (const auto& vertex : region.vertices)
        if (vertex.edge.line >= 0) candidates.push_back(Reduced(vertex.edge.a, vertex.edge.b));
    std::optional<Across> best;
    for (const Direction& w : candidates) {
        if (w.dx * cy == w.dy * cx) continue; // the objective's own levels are scanned anyway
        if (!region.BoundedAcross(w.dx, w.dy)) continue;
        auto [hi, lo] = LevelSpan(region, w.dx, w.dy);
        mpz_class count = hi - lo + 1;
        if (count < 0) count = 0;
        if (!best || count < best->levels) best = Across{w.dx, w.dy, count};
    }
    return best;
}

/// The step along the level lines of (cx, cy), pointing toward larger x (then larger y).
Direction ForwardStep(const mpz_class& cx, const mpz_class& cy) {
    Direction step{-cy, cx};
    if (sgn(step.dx) < 0 || (step.dx == 0 && sgn(step.dy) < 0)) {
        step.dx = -step.dx;
        step.dy = -step.dy;
    }
    return step;
}

HPoint Stepped(const HPoint& p, const Direction& step, const mpz_class& k) {
    return {p.x + k * step.dx, p.y + k * step.dy, 1};
}

/// The optimal points of one level are consecutive lattice points of it: ordered along the
/// level, they are the run from the first.
void DescribeFiniteRun(const mpz_class& cx, const mpz_class& cy, LatticeOptimum& out) {
    out.step = ForwardStep(cx, cy);
    const auto along = [&](const HPoint& p) { return mpz_class(p.x * out.step.dx + p.y * out.step.dy); };
    std::sort(out.points.begin(), out.points.end(),
              [&](const HPoint& l, const HPoint& r) { return along(l) < along(r); });
    out.first = out.points.front();
    out.count = mpz_class(out.points.size());
    if (out.points.size() > kListedLatticePoints) out.points.resize(kListedLatticePoints);
}

/// Every level of `across`, each giving its best point for the objective.
LatticeOptimum ScanAcross(std::span<const HalfPlane> halfPlanes, const ClippedRegion& region,
                          const mpz_class& cx, const mpz_class& cy, const Across& across) {
    LatticeOptimum result;
    const Levels levels(across.wx, across.wy);
    const std::vector<RowAlong> rows = RowsAlong(halfPlanes, levels);
    const mpz_class slope = cx * levels.dx + cy * levels.dy; // objective change per step of t
    auto [hi, lo] = LevelSpan(region, across.wx, across.wy);
    mpz_class scratch;
    for (mpz_class m = lo; m <= hi; ++m) {
        const TRange r = RangeOnLevel(rows, m, scratch);
        if (r.empty) continue;
        const std::optional<mpz_class>& end = sgn(slope) > 0 ? r.hi : r.lo;
        if (!end) continue; // cannot happen for an objective bounded on the region
        HPoint p = levels.At(m, *end);
        mpz_class value = cx * p.x + cy * p.y;
        if (!result.exists || value > result.level) {
            result.exists = true;
            result.level = std::move(value);
            result.points.clear();
            result.points.push_back(std::move(p));
        } else if (value == result.level) {
            result.points.push_back(std::move(p));
        }
    }
    if (result.exists) DescribeFiniteRun(cx, cy, result);
    return result;
}

/// The optimal points of one level, t in [r.lo, r.hi].
void ListLevel(const Levels& levels, const mpz_class& m, const TRange& r,
               const LatticeWindow& window, LatticeOptimum& out) {
    const Direction forward = ForwardStep(levels.px, levels.py);
    const bool tForward = levels.dx == forward.dx && levels.dy == forward.dy;
    if (r.lo && r.hi) {
        // A bounded run: counted, never walked; only its first points are listed.
        out.first = levels.At(m, tForward ? *r.lo : *r.hi);
        out.step = forward;
        out.count = *r.hi - *r.lo + 1;
        const mpz_class listed = std::min(*out.count, mpz_class(kListedLatticePoints));
        for (mpz_class k = 0; k < listed; ++k) out.points.push_back(Stepped(out.first, forward, k));
        return;
    }
    out.infinitelyMany = true;
    // Nearest the origin: t minimising |m·(u, v) + t·d|, then clamped into the range.
    const mpz_class along = m * (levels.u * levels.dx + levels.v * levels.dy);
    const mpz_class norm = levels.dx * levels.dx + levels.dy * levels.dy;
    mpz_class nearest = FloorDiv(2 * (-along) + norm, 2 * norm);
    if (r.lo && nearest < *r.lo) nearest = *r.lo;
    if (r.hi && nearest > *r.hi) nearest = *r.hi;
    out.nearestToOrigin = levels.At(m, nearest);
    out.points.push_back(*out.nearestToOrigin);
    if (r.lo) {
        out.first = levels.At(m, *r.lo);
        out.step = {levels.dx, levels.dy};
    } else if (r.hi) {
        out.first = levels.At(m, *r.hi);
        out.step = {-levels.dx, -levels.dy};
    } else {
        out.first = *out.nearestToOrigin;
        out.step = forward;
        out.bothWays = true;
    }
    // Then those inside the window.
    std::optional<mpz_class> lo = r.lo, hi = r.hi;
    auto clampTo = [&](const mpz_class& base, const mpz_class& step, const mpz_class& low,
                       const mpz_class& high) -> bool {
        if (step == 0) return base >= low && base <= high;
        mpz_class a = CeilDiv(low - base, step), b = FloorDiv(high - base, step);
        if (step < 0) {
            a = CeilDiv(high - base, step);
            b = FloorDiv(low - base, step);
        }
        if (!lo || a > *lo) lo = a;
        if (!hi || b < *hi) hi = b;
        return true;
    };
    if (!clampTo(m * levels.u, levels.dx, window.xmin, window.xmax)) return;
    if (!clampTo(m * levels.v, levels.dy, window.ymin, window.ymax)) return;
    if (!lo || !hi) return;
    std::size_t listed = 1;
    for (mpz_class t = *lo; t <= *hi && listed < kListedLatticePoints; ++t) {
        if (t == nearest) continue;
        out.points.push_back(levels.At(m, t));
        ++listed;
    }
}

/// A hard stop for the level scan where no thin direction bounds it: only a wedge opening
/// away from the objective gets here, and its levels soon hold lattice points.
constexpr unsigned long kUncappedLevelLimit = 50'000'000;

} // namespace

LatticeOptimum BestLatticePoints(std::span<const HalfPlane> halfPlanes,
                                 const ClippedRegion& region, const mpz_class& cx,
                                 const mpz_class& cy, const LatticeWindow& window) {
    LatticeOptimum result;
    if (region.Empty()) return result;
    const std::optional<Across> thin = ThinnestAcross(region, cx, cy);
    if (thin && thin->levels == 0) return result; // not one lattice line crosses the region

    const Levels levels(cx, cy);
    const std::vector<RowAlong> rows = RowsAlong(halfPlanes, levels);
    auto [top, bottom] = LevelSpan(region, cx, cy);
    const bool boundedBelow = !region.UnboundedToward(-cx, -cy);

    mpz_class scratch;
    mpz_class scanned = 0;
    for (mpz_class m = top;; --m) {
        if (boundedBelow && m < bottom) return result; // no lattice point at all
        if (thin ? scanned >= thin->levels : scanned >= kUncappedLevelLimit) break;
        ++scanned;
        const TRange r = RangeOnLevel(rows, m, scratch);
        if (r.empty) continue;
        result.exists = true;
        result.level = m;
        ListLevel(levels, m, r, window, result);
        return result;
    }
    if (!thin) return result;
    return ScanAcross(halfPlanes, region, cx, cy, *thin);
}
