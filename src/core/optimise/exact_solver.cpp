#include "optimise/exact_solver.h"

#include "optimise/exact_geometry.h"
#include "optimise/exact_lattice.h"
#include "optimise/fast_region.h"

#include <algorithm>
#include <cmath>

namespace {

/// How a solve decides: first in 128-bit integers and doubles, with exact arithmetic only
/// where they cannot tell (the fast clip, the optimal corners), or in GMP throughout (the
/// reference the fast solve is checked against).
enum class Arithmetic { FastThenExact, ExactOnly };

/// The objective's direction as coprime integers, a positive multiple of (a, b).
std::pair<mpz_class, mpz_class> ObjectiveDirection(const ExactObjective& objective) {
    mpz_class l;
    mpz_lcm(l.get_mpz_t(), objective.a.get_den_mpz_t(), objective.b.get_den_mpz_t());
    mpz_class x = objective.a.get_num() * (l / objective.a.get_den());
    mpz_class y = objective.b.get_num() * (l / objective.b.get_den());
    const Direction d = Reduced(std::move(x), std::move(y));
    return {d.dx, d.dy};
}

ExactPoint ToWorld(const HPoint& p, int scale) {
    ExactPoint e = ToExact(p);
    if (scale != 1) {
        e.x /= scale;
        e.y /= scale;
    }
    return e;
}

/// Corners first in the order the intersection table lists them, then the other points by
/// x and then y.
void OrderPoints(std::span<const HalfPlane> halfPlanes, std::vector<HPoint>& points) {
    if (points.size() < 2)
        return; // one point, as most optima are, is in order
    struct Keyed {
        std::pair<int, int> key;
        mpq_class x, y;
        HPoint point;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(points.size());
    for (HPoint& p : points) keyed.push_back({TableKey(halfPlanes, p), XOf(p), YOf(p), p});
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& l, const Keyed& r) {
        if (l.key != r.key) return l.key < r.key;
        if (l.x != r.x) return l.x < r.x;
        return l.y < r.y;
    });
    for (std::size_t i = 0; i < points.size(); ++i) points[i] = std::move(keyed[i].point);
}

/// Points of one line: the leader OrderPoints chooses (a corner of the region, when one is
/// among them, and that is an end of the run), then the others in order along the line.
void OrderAlongFromLeader(std::span<const HalfPlane> halfPlanes, std::vector<HPoint>& points) {
    OrderPoints(halfPlanes, points);
    if (points.size() < 3)
        return;
    const mpq_class x0 = XOf(points.front()), y0 = YOf(points.front());
    const auto distance = [&](const HPoint& p) {
        const mpq_class dx = XOf(p) - x0, dy = YOf(p) - y0;
        return mpq_class(dx * dx + dy * dy);
    };
    std::vector<std::pair<mpq_class, HPoint>> keyed;
    keyed.reserve(points.size() - 1);
    for (std::size_t i = 1; i < points.size(); ++i)
        keyed.emplace_back(distance(points[i]), std::move(points[i]));
    std::sort(keyed.begin(), keyed.end(),
              [](const auto& l, const auto& r) { return l.first < r.first; });
    for (std::size_t i = 1; i < points.size(); ++i)
        points[i] = std::move(keyed[i - 1].second);
}

ExactPoint DirectionPoint(const Direction& d) { return {mpq_class(d.dx), mpq_class(d.dy)}; }

/// The line of h in world units, written with coprime whole a, b, the first non-zero one
/// positive.
ExactLine WorldLine(const HalfPlane& h, int scale) {
    mpz_class g;
    mpz_gcd(g.get_mpz_t(), h.a.get_mpz_t(), h.b.get_mpz_t());
    if (sgn(h.a) < 0 || (h.a == 0 && sgn(h.b) < 0)) g = -g;
    ExactLine line{mpq_class(h.a / g), mpq_class(h.b / g), mpq_class(h.c, g * scale)};
    line.c.canonicalize();
    return line;
}

/// The optimal face over the real region for the direction (dx, dy): its points and shape,
/// or, where a strict row is tight on all of it, the bound it leaves open.
struct RealFace {
    std::vector<HPoint> points;
    bool infinitelyMany = false;
    OptimumFace face = OptimumFace::Point;
    std::vector<HPoint> ends;
    std::vector<bool> endReached;
    Direction direction;
    const HalfPlane* line = nullptr;     ///< Line
    const HalfPlane* openOn = nullptr;   ///< set: not reached, the strict row tight on the face
    HPoint boundPoint;                   ///< with openOn: a point of the face's closure
};

/// The objective's value dx·x + dy·y at a corner in doubles, with a bound on its error: a
/// first pass that settles most comparisons between corners without exact arithmetic.
struct ApproximateValue {
    double value = 0;
    double error = 0;
};

std::optional<ApproximateValue> Approximate(double dx, double dy, const HPoint& p) {
    const double x = mpz_get_d(p.x.get_mpz_t()), y = mpz_get_d(p.y.get_mpz_t());
    const double w = mpz_get_d(p.w.get_mpz_t());
    const double sx = dx * x, sy = dy * y;
    const double value = (sx + sy) / w;
    // Each conversion, product, the sum and the quotient is off by a few units in the last
    // place (about 1e-16); 1e-12 of the terms' size leaves a wide margin.
    const double error = 1e-12 * (std::fabs(sx) + std::fabs(sy)) / w;
    if (!std::isfinite(value) || !std::isfinite(error))
        return std::nullopt;
    return ApproximateValue{value, error};
}

/// The corners off the box where dx·x + dy·y is largest, in vertex order. Corners whose value
/// is certainly below another's by the doubles are passed over; the others are compared
/// exactly, so the answer is the exact one.
std::vector<std::size_t> OptimalCorners(const ClippedRegion& region, const mpz_class& dx,
                                        const mpz_class& dy, Arithmetic arithmetic) {
    const std::size_t n = region.vertices.size();
    std::vector<ApproximateValue> approximate(n);
    bool filtered = arithmetic == Arithmetic::FastThenExact;
    double bestLow = -HUGE_VAL;
    const double ddx = mpz_get_d(dx.get_mpz_t()), ddy = mpz_get_d(dy.get_mpz_t());
    for (std::size_t i = 0; i < n && filtered; ++i) {
        if (region.vertices[i].onBox) continue;
        const std::optional<ApproximateValue> a = Approximate(ddx, ddy, region.vertices[i].point);
        if (!a) {
            filtered = false; // beyond the doubles: every corner is compared exactly
            break;
        }
        approximate[i] = *a;
        bestLow = std::max(bestLow, a->value - a->error);
    }
    std::vector<std::size_t> optimal;
    for (std::size_t i = 0; i < n; ++i) {
        const auto& v = region.vertices[i];
        if (v.onBox) continue;
        if (filtered && approximate[i].value + approximate[i].error < bestLow) continue;
        const int order =
            optimal.empty() ? 1 : CompareDot(dx, dy, v.point, region.vertices[optimal.front()].point);
        if (order > 0)
            optimal.assign(1, i);
        else if (order == 0)
            optimal.push_back(i);
    }
    return optimal;
}

std::optional<RealFace> BestRealPoints(std::span<const HalfPlane> halfPlanes,
                                       const ClippedRegion& region, const mpz_class& dx,
                                       const mpz_class& dy, Arithmetic arithmetic) {
    if (region.Empty() || region.UnboundedToward(dx, dy)) return std::nullopt;
    RealFace face;
    if (region.shape == ClippedRegion::Shape::Line ||
        region.shape == ClippedRegion::Shape::HalfPlane) {
        // The region's boundary is whole lines; the best of them is optimal all along.
        const HalfPlane* best = nullptr;
        mpq_class bestValue;
        for (const HalfPlane& h : region.boundaries) {
            const mpq_class value = DotValue(dx, dy, NearestToOrigin(h));
            if (!best || value > bestValue) {
                best = &h;
                bestValue = value;
            }
        }
        const HPoint p = NearestToOrigin(*best);
        Direction along = Reduced(-best->b, best->a);
        if (sgn(along.dx) < 0 || (along.dx == 0 && sgn(along.dy) < 0)) // toward larger x, then y
            along = {-along.dx, -along.dy};
        const HPoint points[] = {p};
        const Direction directions[] = {along};
        if (const HalfPlane* open = StrictRowTightOn(halfPlanes, points, directions)) {
            face.openOn = open;
            face.boundPoint = p;
            return face;
        }
        face.points.push_back(p);
        face.infinitelyMany = true;
        face.face = OptimumFace::Line;
        face.direction = along;
        face.line = best;
        return face;
    }

    const std::vector<std::size_t> optimal = OptimalCorners(region, dx, dy, arithmetic);
    std::vector<HPoint> ends;
    for (std::size_t i : optimal) ends.push_back(region.vertices[i].point);
    std::vector<Direction> along;
    for (const auto& ray : region.rays)
        if (std::find(optimal.begin(), optimal.end(), ray.from) != optimal.end() &&
            dx * ray.direction.dx + dy * ray.direction.dy == 0)
            along.push_back(ray.direction);
    // The face is the optimal corners and, where the objective is level along it, an
    // unbounded edge. It holds a point of the open region unless a strict row is tight on all
    // of it; then the optimum is a supremum that is never reached.
    if (const HalfPlane* open = StrictRowTightOn(halfPlanes, ends, along)) {
        face.openOn = open;
        face.boundPoint = ends.front();
        return face;
    }
    OrderPoints(halfPlanes, ends);
    for (const HPoint& p : ends) {
        // A corner lies in every row's closed half-plane: only a strict row can cut it off.
        // The reference checks every row.
        face.endReached.push_back(
            arithmetic == Arithmetic::ExactOnly
                ? SatisfiesAll(halfPlanes, p)
                : std::none_of(halfPlanes.begin(), halfPlanes.end(), [&](const HalfPlane& h) {
                      return h.strict && SideOf(h, p) == 0;
                  }));
        if (face.endReached.back()) face.points.push_back(p);
    }
    face.infinitelyMany = ends.size() > 1 || !along.empty();
    if (!along.empty()) {
        face.face = OptimumFace::Ray;
        face.direction = along.front();
    } else if (ends.size() > 1) {
        face.face = OptimumFace::Segment;
    }
    if (face.points.empty()) {
        // Every end is cut off by a strict row: a point inside the face stands for it.
        if (!along.empty()) {
            const HPoint& v = ends.front();
            face.points.push_back(
                {v.x + along.front().dx * v.w, v.y + along.front().dy * v.w, v.w});
        } else {
            const HPoint& v = ends.front();
            const HPoint& w = ends.back();
            face.points.push_back({v.x * w.w + w.x * v.w, v.y * w.w + w.y * v.w, 2 * v.w * w.w});
        }
    }
    if (face.face != OptimumFace::Point) face.ends = std::move(ends);
    else face.endReached.clear();
    return face;
}

/// The real optimum, or the open bound it leaves, written into `out` (a fresh optimum) where
/// it is kept: a returned one would cost every GMP number in it once more.
void RealOptimum(std::span<const HalfPlane> halfPlanes, const ClippedRegion& region,
                 const mpz_class& dx, const mpz_class& dy, const ExactProblem& problem, int scale,
                 Arithmetic arithmetic, ExactOptimum& out, std::optional<OpenBound>& bound) {
    const std::optional<RealFace> face = BestRealPoints(halfPlanes, region, dx, dy, arithmetic);
    if (!face) return;
    if (face->openOn) {
        bound = OpenBound{problem.objective.Value(ToWorld(face->boundPoint, scale)),
                          WorldLine(*face->openOn, scale)};
        return;
    }
    out.exists = true;
    out.infinitelyMany = face->infinitelyMany;
    out.points.reserve(face->points.size());
    for (const HPoint& p : face->points) out.points.push_back(ToWorld(p, scale));
    out.value = problem.objective.Value(out.points.front());
    out.face = face->face;
    for (const HPoint& p : face->ends) out.ends.push_back(ToWorld(p, scale));
    out.endReached = face->endReached;
    if (face->face == OptimumFace::Ray || face->face == OptimumFace::Line)
        out.direction = DirectionPoint(face->direction);
    if (face->line) out.line = WorldLine(*face->line, scale);
}

LatticeWindow ScaledWindow(const WorldBox& box, int scale) {
    auto below = [&](double v) { return mpz_class(std::floor(std::clamp(v, -1e15, 1e15) * scale)); };
    auto above = [&](double v) { return mpz_class(std::ceil(std::clamp(v, -1e15, 1e15) * scale)); };
    return {below(box.xmin), above(box.xmax), below(box.ymin), above(box.ymax)};
}

ExactOptimum LatticeOptimumFor(std::span<const HalfPlane> halfPlanes, const ClippedRegion& region,
                               const mpz_class& dx, const mpz_class& dy,
                               const ExactProblem& problem, int scale) {
    ExactOptimum out;
    if (region.Empty() || region.UnboundedToward(dx, dy)) return out;
    LatticeOptimum best =
        BestLatticePoints(halfPlanes, region, dx, dy, ScaledWindow(problem.window, scale));
    if (!best.exists) return out;
    out.exists = true;
    out.infinitelyMany = best.infinitelyMany;
    if (best.infinitelyMany) {
        // The point nearest the origin leads; the window's points follow in order.
        std::vector<HPoint> rest(best.points.begin() + 1, best.points.end());
        OrderPoints(halfPlanes, rest);
        best.points.resize(1);
        best.points.insert(best.points.end(), rest.begin(), rest.end());
    } else if (*best.count <= kListedLatticePoints) {
        OrderAlongFromLeader(halfPlanes, best.points);
    } // a longer run keeps its order: its first points
    for (const HPoint& p : best.points) out.points.push_back(ToWorld(p, scale));
    out.value = problem.objective.Value(out.points.front());
    if (best.infinitelyMany || *best.count > 1) {
        out.face = OptimumFace::Lattice;
        out.direction = ToWorld(HPoint{best.step.dx, best.step.dy, 1}, scale);
        out.run = {ToWorld(best.first, scale), out.direction, best.count, best.bothWays};
    }
    return out;
}

} // namespace

ExactRegion DescribeRegion(const ClippedRegion& region, int scale) {
    ExactRegion out;
    out.empty = region.Empty();
    if (out.empty) return out;
    out.bounded = region.shape == ClippedRegion::Shape::Bounded;
    // Corners counter-clockwise from the lowest, then leftmost, one.
    std::vector<std::size_t> corners;
    for (std::size_t i = 0; i < region.vertices.size(); ++i)
        if (!region.vertices[i].onBox) corners.push_back(i);
    std::size_t start = 0;
    for (std::size_t k = 1; k < corners.size(); ++k) {
        const HPoint& p = region.vertices[corners[k]].point;
        const HPoint& s = region.vertices[corners[start]].point;
        const int y = CompareY(p, s);
        if (y < 0 || (y == 0 && CompareX(p, s) < 0)) start = k;
    }
    std::rotate(corners.begin(), corners.begin() + static_cast<std::ptrdiff_t>(start),
                corners.end());
    for (std::size_t i : corners) out.corners.push_back(ToWorld(region.vertices[i].point, scale));
    auto direction = [](const Direction& d) { return ExactPoint{mpq_class(d.dx), mpq_class(d.dy)}; };
    if (region.shape == ClippedRegion::Shape::Cone) {
        for (const auto& ray : region.rays)
            out.rays.push_back({ToWorld(region.vertices[ray.from].point, scale),
                                direction(ray.direction)});
    } else if (region.shape == ClippedRegion::Shape::Line ||
               region.shape == ClippedRegion::Shape::HalfPlane) {
        for (const HalfPlane& h : region.boundaries) {
            const ExactPoint from = ToWorld(NearestToOrigin(h), scale);
            const Direction d = Reduced(-h.b, h.a);
            out.rays.push_back({from, direction(d)});
            out.rays.push_back({from, direction({-d.dx, -d.dy})});
        }
    }
    return out;
}

namespace {

ExactSolution Solve(const ExactProblem& problem, Arithmetic arithmetic) {
    ExactSolution solution;
    const int scale = problem.lattice && problem.precisionFactor > 0 ? problem.precisionFactor : 1;
    const std::vector<HalfPlane> halfPlanes = ToHalfPlanes(problem.rows, scale);
    std::optional<ClippedRegion> fast;
    if (arithmetic == Arithmetic::FastThenExact) fast = ClipRegionFast(halfPlanes);
    const ClippedRegion region = fast ? std::move(*fast) : ClipRegion(halfPlanes);
    if (problem.describeRegion) {
        solution.region = DescribeRegion(region, scale);
    } else {
        solution.region.empty = region.Empty();
        if (!region.Empty())
            solution.region.bounded = region.shape == ClippedRegion::Shape::Bounded;
    }
    if (region.Empty()) return solution;

    // An open region with nothing in it: some strict row is tight on the whole closure (a
    // closure no strict line holds keeps its relative interior, where every strict row holds
    // strictly). Without a strict row (as most problems are) there is none to look for.
    const auto strict = [](const HalfPlane& h) { return h.strict; };
    if (std::any_of(halfPlanes.begin(), halfPlanes.end(), strict)) {
        std::vector<HPoint> all;
        all.reserve(region.vertices.size());
        for (const auto& v : region.vertices) all.push_back(v.point);
        if (StrictRowTightOnAll(halfPlanes, all, {})) {
            solution.strictRowsLeaveNothing = true;
            return solution;
        }
    }
    if (problem.objective.a == 0 && problem.objective.b == 0) return solution;

    const auto [cx, cy] = ObjectiveDirection(problem.objective);
    if (problem.lattice) {
        solution.maximum = LatticeOptimumFor(halfPlanes, region, cx, cy, problem, scale);
        solution.minimum = LatticeOptimumFor(halfPlanes, region, -cx, -cy, problem, scale);
    } else {
        RealOptimum(halfPlanes, region, cx, cy, problem, scale, arithmetic, solution.maximum,
                    solution.supremum);
        RealOptimum(halfPlanes, region, -cx, -cy, problem, scale, arithmetic, solution.minimum,
                    solution.infimum);
    }
    return solution;
}

} // namespace

ExactSolution SolveExact(const ExactProblem& problem) {
    return Solve(problem, Arithmetic::FastThenExact);
}

ExactSolution SolveExactByClipping(const ExactProblem& problem) {
    return Solve(problem, Arithmetic::ExactOnly);
}
