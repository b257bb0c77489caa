/*
 * Does exact plane geometry on integers: half-planes are a·x + b·y ≤ c and points are triples (x,
 * y, w) with w > 0, so side, turn and order tests are signs of integer products. ClipRegion cuts a
 * large box by the half-planes from ToHalfPlanes, flags the vertices left on the box and passes
 * the polygon to FindShape. The shape found there is what UnboundedToward and BoundedAcross read.
 * The half-planes are used again with their strict flags, to test points and to find a strict row
 * that holds a whole face.
 */
#include "optimise/exact_geometry.h"

#include <algorithm>
#include <climits>
#include <numeric>
#include <optional>

namespace {

mpz_class Lcm(const mpz_class& a, const mpz_class& b) {
    mpz_class r;
    mpz_lcm(r.get_mpz_t(), a.get_mpz_t(), b.get_mpz_t());
    return r;
}

mpz_class Gcd(const mpz_class& a, const mpz_class& b) {
    mpz_class r;
    mpz_gcd(r.get_mpz_t(), a.get_mpz_t(), b.get_mpz_t());
    return r;
}

/// The value of q when it is a whole number that fits a long.
std::optional<long> SmallWhole(const mpq_class& q) {
    // Looks at the denominator as stored: an unreduced 4/2 does not count as whole and takes the
    // general path in Primitive.
    if (mpz_cmp_ui(q.get_den_mpz_t(), 1) != 0 || !mpz_fits_slong_p(q.get_num_mpz_t()))
        return std::nullopt;
    return mpz_get_si(q.get_num_mpz_t());
}

/// a·x + b·y ≤ c (turned round to −a·x − b·y ≤ −c when `flip`) scaled to primitive integers,
/// the sign kept so that the side stays the same.
HalfPlane Primitive(const mpq_class& a, const mpq_class& b, const mpq_class& c, bool flip,
                    bool strict, int line) {
    // Typed rows have small whole coefficients: their gcd needs no GMP temporaries.
    if (const auto sa = SmallWhole(a), sb = SmallWhole(b), sc = SmallWhole(c);
        sa && sb && sc && *sa != LONG_MIN && *sb != LONG_MIN && *sc != LONG_MIN) {
        long g = std::gcd(*sa, *sb);
        if (g > 1) g = std::gcd(g, *sc); // most typed rows are primitive already
        // Both a and b are zero; dividing by g would fail, so the numbers stay unscaled.
        if (g == 0) g = 1;
        // A negative divisor reduces and turns round in one step: 2x+4y ≥ 6 has g = -2 and becomes
        // -x-2y ≤ -3.
        if (flip) g = -g;
        return {*sa / g, *sb / g, *sc / g, strict, line};
    }
    // The inner call has flip off, so this goes one level deep at most.
    if (flip) return Primitive(-a, -b, -c, false, strict, line);
    // Multiplying by the common denominator, which is positive, keeps the side: x/2+y/3 ≤ 1 has l
    // = 6 and becomes 3x+2y ≤ 6.
    const mpz_class l = Lcm(Lcm(a.get_den(), b.get_den()), c.get_den());
    HalfPlane h{a.get_num() * (l / a.get_den()), b.get_num() * (l / b.get_den()),
                c.get_num() * (l / c.get_den()), strict, line};
    mpz_class g = Gcd(Gcd(h.a, h.b), h.c);
    if (g > 1) {
        h.a /= g;
        h.b /= g;
        h.c /= g;
    }
    return h;
}

void Normalise(HPoint& p) {
    // Cross-multiplied comparisons and SideOf read signs directly, and a negative weight would
    // reverse them.
    if (p.w < 0) {
        p.x = -p.x;
        p.y = -p.y;
        p.w = -p.w;
    }
    mpz_class g = Gcd(Gcd(p.x, p.y), p.w);
    if (g > 1) {
        p.x /= g;
        p.y /= g;
        p.w /= g;
    }
}

/// Sign of the turn p → q → r: positive counter-clockwise, zero when collinear.
int Turn(const HPoint& p, const HPoint& q, const HPoint& r) {
    // Orientation determinant of the homogeneous points (all w > 0).
    const mpz_class det = p.x * (q.y * r.w - q.w * r.y) - p.y * (q.x * r.w - q.w * r.x) +
                          p.w * (q.x * r.y - q.y * r.x);
    return sgn(det);
}

/// Sign of (q − p)·(r − q): positive when p → q → r goes straight on.
int Onward(const HPoint& p, const HPoint& q, const HPoint& r) {
    // Both differences are scaled by products of positive weights, so the sign of the dot product
    // is that of the real vectors.
    const mpz_class ux = q.x * p.w - p.x * q.w, uy = q.y * p.w - p.y * q.w;
    const mpz_class vx = r.x * q.w - q.x * r.w, vy = r.y * q.w - q.y * r.w;
    return sgn(ux * vx + uy * vy);
}

bool Parallel(const HalfPlane& g, const HalfPlane& h) { return g.a * h.b == g.b * h.a; }

/// The direction of h's line that points from p toward q.
Direction AlongLine(const HalfPlane& h, const HPoint& p, const HPoint& q) {
    // (-b, a) runs along the line with the half-plane on its left, which is the counter-clockwise
    // way; it is turned round below when q lies the other way from p.
    Direction d = Reduced(-h.b, h.a);
    const mpz_class ux = q.x * p.w - p.x * q.w, uy = q.y * p.w - p.y * q.w;
    if (sgn(d.dx * ux + d.dy * uy) < 0) {
        d.dx = -d.dx;
        d.dy = -d.dy;
    }
    return d;
}

bool IsBoxVertex(const HPoint& p, const mpz_class& bound) {
    // Multiplying the bound by w compares without a division, and works for points that were never
    // reduced.
    const mpz_class edge = bound * p.w;
    return abs(p.x) == edge || abs(p.y) == edge;
}

/// Removes repeated points and points where the boundary goes straight on, so every vertex
/// left is a corner (a degenerate region keeps its two ends).
void DropNonCorners(std::vector<ClippedRegion::Vertex>& v) {
    bool changed = true;
    // Starts over after each removal, because the indices shift and the new neighbours may form
    // another repeat or straight run.
    while (changed && v.size() >= 2) {
        changed = false;
        for (std::size_t i = 0; i < v.size() && v.size() >= 2; ++i) {
            const std::size_t next = (i + 1) % v.size();
            if (SamePoint(v[i].point, v[next].point)) {
                // Keep the edge that leaves the later copy.
                v[i].edge = v[next].edge;
                v.erase(v.begin() + static_cast<std::ptrdiff_t>(next));
                changed = true;
                break;
            }
        }
        // Repeats must be gone before the straightness test: a repeated point makes Turn zero and
        // has no direction for Onward.
        if (changed || v.size() < 3) continue;
        for (std::size_t i = 0; i < v.size(); ++i) {
            const std::size_t prev = (i + v.size() - 1) % v.size();
            const std::size_t next = (i + 1) % v.size();
            // Collinear alone is not enough. In a flat region from (0,0) through (1,0) to (2,0)
            // and back, the middle point goes straight on and is dropped, while at the two ends
            // the path reverses, Onward is negative and they stay.
            if (Turn(v[prev].point, v[i].point, v[next].point) == 0 &&
                Onward(v[prev].point, v[i].point, v[next].point) > 0) {
                v.erase(v.begin() + static_cast<std::ptrdiff_t>(i));
                changed = true;
                break;
            }
        }
    }
}

} // namespace

// Expects the onBox flags to be final and the boundaries list to be empty, since it appends to it.
// An empty polygon returns at once with its shape untouched.
void FindShape(ClippedRegion& region) {
    const auto& v = region.vertices;
    if (v.empty()) return;
    std::vector<std::size_t> corners;
    for (std::size_t i = 0; i < v.size(); ++i)
        if (!v[i].onBox) corners.push_back(i);
    if (corners.size() == v.size()) {
        region.shape = ClippedRegion::Shape::Bounded;
        return;
    }
    if (!corners.empty()) {
        region.shape = ClippedRegion::Shape::Cone;
        const std::size_t n = v.size();
        ClippedRegion::Ray leaving, arriving;
        // An edge belongs to the vertex it starts from, so the leaving ray uses the corner's own
        // edge and the arriving ray the previous vertex's. For x ≥ 0, y ≥ 0 the corner (0,0) gets
        // both: (1,0) leaving and (0,1) arriving, the latter pointing away from the corner
        // although the boundary runs toward it.
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t next = (i + 1) % n, prev = (i + n - 1) % n;
            if (v[i].onBox) continue;
            if (v[next].onBox)
                leaving = {i, AlongLine(v[i].edge, v[i].point, v[next].point)};
            if (v[prev].onBox)
                arriving = {i, AlongLine(v[prev].edge, v[i].point, v[prev].point)};
        }
        region.rays = {leaving, arriving};
        return;
    }
    // No corner: the boundary is made of whole lines, all parallel.
    for (const auto& vertex : v) {
        // Sides of the box carry line -1 and are no boundary of the real region.
        if (vertex.edge.line < 0) continue;
        const bool known = std::any_of(
            region.boundaries.begin(), region.boundaries.end(), [&](const HalfPlane& h) {
                // Compares a, b and c up to a factor of either sign, so the two halves of an
                // equation, such as (1,1,1) and (-1,-1,-1), count as one boundary.
                return Parallel(h, vertex.edge) && h.a * vertex.edge.c == h.c * vertex.edge.a &&
                       h.b * vertex.edge.c == h.c * vertex.edge.b;
            });
        if (!known) region.boundaries.push_back(vertex.edge);
    }
    if (region.boundaries.empty()) {
        region.shape = ClippedRegion::Shape::Plane;
        return;
    }
    const HalfPlane& first = region.boundaries.front();
    bool flat = true; // every vertex on the first boundary line: the region is that line
    for (const auto& vertex : v)
        if (first.a * vertex.point.x + first.b * vertex.point.y != first.c * vertex.point.w)
            flat = false;
    if (region.boundaries.size() == 1 && !flat) {
        region.shape = ClippedRegion::Shape::HalfPlane;
        region.normal = Reduced(first.a, first.b);
        return;
    }
    // Covers a single line as well as a strip between two parallels; both run without end along
    // the same direction and its opposite.
    region.shape = ClippedRegion::Shape::Line;
    region.along = Reduced(-first.b, first.a);
}

Direction Reduced(mpz_class dx, mpz_class dy) {
    // The gcd is never negative, so the direction keeps its sense: (4,-6) becomes (2,-3). A zero
    // vector passes through unchanged.
    const mpz_class g = Gcd(dx, dy);
    if (g > 1) {
        dx /= g;
        dy /= g;
    }
    return {std::move(dx), std::move(dy)};
}

std::vector<HalfPlane> ToHalfPlanes(std::span<const ExactRow> rows, int scale) {
    std::vector<HalfPlane> out;
    out.reserve(rows.size() + 4);
    mpq_class scaled;
    for (const ExactRow& row : rows) {
        const ExactInequality& q = row.inequality;
        // A row without x and y has no line to clip by; whether it holds at all is not decided
        // here.
        if (q.A == 0 && q.B == 0) continue;
        // In coordinates multiplied by scale only the right side grows: with scale 10, x+y ≤ 5/2
        // becomes X+Y ≤ 25.
        if (scale != 1) scaled = q.C * scale;
        const mpq_class& c = scale != 1 ? scaled : q.C;
        switch (q.relation) {
        case Relation::LessEqual:
        case Relation::Less:
            out.push_back(Primitive(q.A, q.B, c, false, q.relation == Relation::Less, row.line));
            break;
        case Relation::GreaterEqual:
        case Relation::Greater:
            out.push_back(Primitive(q.A, q.B, c, true, q.relation == Relation::Greater, row.line));
            break;
        case Relation::Equal:
            // An equation becomes two opposite closed half-planes with the same line number, which
            // clip the region flat.
            out.push_back(Primitive(q.A, q.B, c, false, false, row.line));
            out.push_back(Primitive(q.A, q.B, c, true, false, row.line));
            break;
        }
    }
    return out;
}

// Negative inside, zero on the line, positive outside; this holds because w is positive.
int SideOf(const HalfPlane& h, const HPoint& p) {
    // The hot path of the clipping: one scratch number, no temporaries.
    thread_local mpz_class s;
    mpz_mul(s.get_mpz_t(), h.a.get_mpz_t(), p.x.get_mpz_t());
    mpz_addmul(s.get_mpz_t(), h.b.get_mpz_t(), p.y.get_mpz_t());
    mpz_submul(s.get_mpz_t(), h.c.get_mpz_t(), p.w.get_mpz_t());
    return sgn(s);
}

std::optional<HPoint> Crossing(const HalfPlane& g, const HalfPlane& h) {
    // Cramer's rule with the determinant as weight. For x+y ≤ 4 and x-y ≤ 2 it gives (-6,-2,-2),
    // turned below to (6,2,2), the point (3,1). A zero weight means parallel lines.
    HPoint p{g.c * h.b - g.b * h.c, g.a * h.c - g.c * h.a, g.a * h.b - g.b * h.a};
    if (p.w == 0) return std::nullopt;
    // No gcd here: a crossing of two input lines has coordinates of bounded size anyway.
    if (p.w < 0) {
        p.x = -p.x;
        p.y = -p.y;
        p.w = -p.w;
    }
    return p;
}

bool SamePoint(const HPoint& p, const HPoint& q) {
    // Crossings are not reduced, so (6,2,2) and (3,1,1) must compare equal; comparing the fields
    // would not do.
    return p.x * q.w == q.x * p.w && p.y * q.w == q.y * p.w;
}

mpq_class XOf(const HPoint& p) {
    mpq_class r(p.x, p.w);
    // GMP does not reduce a fraction built from two integers, and its comparisons and arithmetic
    // expect lowest terms.
    r.canonicalize();
    return r;
}

mpq_class YOf(const HPoint& p) {
    mpq_class r(p.y, p.w);
    r.canonicalize();
    return r;
}

ExactPoint ToExact(const HPoint& p) { return {XOf(p), YOf(p)}; }

HPoint NearestToOrigin(const HalfPlane& h) {
    // The foot of the perpendicular from the origin, (a·c, b·c) over a² + b²: 3x+4y = 10 gives
    // (30,40,25), reduced to (6,8,5). The row must have a non-zero a or b, or the weight is zero.
    HPoint p{h.a * h.c, h.b * h.c, h.a * h.a + h.b * h.b};
    Normalise(p);
    return p;
}

mpq_class DotValue(const mpz_class& cx, const mpz_class& cy, const HPoint& p) {
    mpq_class r(cx * p.x + cy * p.y, p.w);
    r.canonicalize();
    return r;
}

int CompareDot(const mpz_class& cx, const mpz_class& cy, const HPoint& p, const HPoint& q) {
    thread_local mpz_class left, right;
    // Compares c·p/p.w with c·q/q.w by multiplying each side with the other's positive weight, so
    // no fraction is built.
    mpz_mul(left.get_mpz_t(), cx.get_mpz_t(), p.x.get_mpz_t());
    mpz_addmul(left.get_mpz_t(), cy.get_mpz_t(), p.y.get_mpz_t());
    mpz_mul(left.get_mpz_t(), left.get_mpz_t(), q.w.get_mpz_t());
    mpz_mul(right.get_mpz_t(), cx.get_mpz_t(), q.x.get_mpz_t());
    mpz_addmul(right.get_mpz_t(), cy.get_mpz_t(), q.y.get_mpz_t());
    mpz_mul(right.get_mpz_t(), right.get_mpz_t(), p.w.get_mpz_t());
    return mpz_cmp(left.get_mpz_t(), right.get_mpz_t());
}

namespace {
int CompareCoordinate(const mpz_class& pv, const mpz_class& pw, const mpz_class& qv,
                      const mpz_class& qw) {
    thread_local mpz_class left, right;
    mpz_mul(left.get_mpz_t(), pv.get_mpz_t(), qw.get_mpz_t());
    mpz_mul(right.get_mpz_t(), qv.get_mpz_t(), pw.get_mpz_t());
    return mpz_cmp(left.get_mpz_t(), right.get_mpz_t());
}
} // namespace

int CompareY(const HPoint& p, const HPoint& q) { return CompareCoordinate(p.y, p.w, q.y, q.w); }

int CompareX(const HPoint& p, const HPoint& q) { return CompareCoordinate(p.x, p.w, q.x, q.w); }

bool ClippedRegion::UnboundedToward(const mpz_class& cx, const mpz_class& cy) const {
    switch (shape) {
    case Shape::Bounded:
        return false;
    case Shape::Cone:
        // Other unbounded directions are non-negative mixtures of the two rays, so when neither
        // ray raises the value, none of the mixtures does.
        return std::any_of(rays.begin(), rays.end(), [&](const Ray& r) {
            return sgn(cx * r.direction.dx + cy * r.direction.dy) > 0;
        });
    case Shape::Line:
        // The line runs both ways, so a component along it of either sign gives growth.
        return cx * along.dx + cy * along.dy != 0;
    case Shape::HalfPlane:
        // Bounded only for a positive multiple of the outward normal.
        return cx * normal.dy != cy * normal.dx || sgn(cx * normal.dx + cy * normal.dy) < 0;
    case Shape::Plane:
        return true;
    }
    return true;
}

bool ClippedRegion::BoundedAcross(const mpz_class& wx, const mpz_class& wy) const {
    return !UnboundedToward(wx, wy) && !UnboundedToward(-wx, -wy);
}

ClippedRegion ClipRegion(std::span<const HalfPlane> halfPlanes) {
    ClippedRegion region;
    // Every corner is the crossing of two rows: |x|, |y| ≤ |c1·b2| + |c2·b1| (the determinant
    // is a non-zero integer), and the point of a line nearest the origin is within |c|. A box
    // beyond both keeps every true corner strictly inside.
    mpz_class maxC = 0, maxAB = 0;
    for (const HalfPlane& h : halfPlanes) {
        maxC = std::max(maxC, mpz_class(abs(h.c)));
        maxAB = std::max({maxAB, mpz_class(abs(h.a)), mpz_class(abs(h.b))});
    }
    // For x+y ≤ 4 and x-y ≤ 2 this is 2·4·1 + 4 + 1 = 13. Without half-planes it is 1, which still
    // leaves a proper box.
    region.bound = 2 * maxC * maxAB + maxC + 1;
    const mpz_class& m = region.bound;
    const HalfPlane bottom{0, -1, m, false, -1}, right{1, 0, m, false, -1},
        top{0, 1, m, false, -1}, left{-1, 0, m, false, -1};
    using V = ClippedRegion::Vertex;
    // Counter-clockwise from the lower left, each vertex holding the edge that leaves it. The
    // clipping below keeps this order and this pairing.
    std::vector<V> poly{V{HPoint{-m, -m, 1}, bottom, true}, V{HPoint{m, -m, 1}, right, true},
                        V{HPoint{m, m, 1}, top, true}, V{HPoint{-m, m, 1}, left, true}};
    std::vector<int> side;
    std::vector<V> out;
    for (const HalfPlane& h : halfPlanes) {
        side.resize(poly.size());
        bool anyOutside = false, anyOnLine = false;
        for (std::size_t i = 0; i < poly.size(); ++i) {
            side[i] = SideOf(h, poly[i].point);
            anyOutside = anyOutside || side[i] > 0;
            anyOnLine = anyOnLine || side[i] == 0;
        }
        // The half-plane cuts nothing off, so the polygon and its edge labels stay as they are.
        if (!anyOutside) continue;
        const bool wasFlat = poly.size() <= 2;
        out.clear();
        const std::size_t n = poly.size();
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t j = (i + 1) % n;
            const int sc = side[i], sn = side[j];
            if (sc <= 0) {
                if (sn <= 0) {
                    out.push_back(poly[i]);
                } else if (sc == 0) {
                    // The next edge would leave the region, so from this vertex on the boundary
                    // follows the clipping line.
                    out.push_back(V{poly[i].point, h, false});
                } else {
                    out.push_back(poly[i]);
                    // One end is strictly inside and the other strictly outside, so the edge
                    // cannot be parallel to h and the crossing exists. The boundary turns onto h
                    // there.
                    out.push_back(V{*Crossing(poly[i].edge, h), h, false});
                }
            } else if (sn < 0) {
                // Coming back in, the rest of the old edge survives and keeps its label. A next
                // vertex exactly on the line needs no crossing, as it is kept in its own turn.
                out.push_back(V{*Crossing(poly[i].edge, h), poly[i].edge, false});
            }
        }
        // A region that shrank to one point keeps it with the clipping line as its edge.
        poly.swap(out);
        // New crossings lie strictly between two kept ends; only a vertex on the clipping line
        // or a flat region can leave a repeated point or a straight-through vertex behind.
        if (anyOnLine || wasFlat || poly.size() <= 2) DropNonCorners(poly);
        if (poly.empty()) break;
    }
    // Flags are settled by position at the end, because a row that cuts a side of the box creates
    // a crossing that lies on the box.
    for (auto& v : poly) v.onBox = IsBoxVertex(v.point, m);
    region.vertices = std::move(poly);
    FindShape(region);
    return region;
}

bool StrictRowTightOnAll(std::span<const HalfPlane> halfPlanes, std::span<const HPoint> points,
                         std::span<const Direction> directions) {
    return StrictRowTightOn(halfPlanes, points, directions) != nullptr;
}

const HalfPlane* StrictRowTightOn(std::span<const HalfPlane> halfPlanes,
                                  std::span<const HPoint> points,
                                  std::span<const Direction> directions) {
    // A strict row excludes the whole face only when it is tight at each point and along each
    // direction; for x < 3 the point (3,1) is lost, but an edge from (3,1) to (1,1) is not.
    // Without points and directions the first strict row is returned. The pointer refers into the
    // caller's span and lives no longer.
    for (const HalfPlane& h : halfPlanes) {
        if (!h.strict) continue;
        const bool tight =
            std::all_of(points.begin(), points.end(),
                        [&](const HPoint& p) { return SideOf(h, p) == 0; }) &&
            std::all_of(directions.begin(), directions.end(),
                        [&](const Direction& d) { return h.a * d.dx + h.b * d.dy == 0; });
        if (tight) return &h;
    }
    return nullptr;
}

bool SatisfiesAll(std::span<const HalfPlane> halfPlanes, const HPoint& p) {
    return std::all_of(halfPlanes.begin(), halfPlanes.end(), [&](const HalfPlane& h) {
        const int s = SideOf(h, p);
        return h.strict ? s < 0 : s <= 0;
    });
}

std::pair<int, int> TableKey(std::span<const HalfPlane> halfPlanes, const HPoint& p) {
    std::vector<const HalfPlane*> through;
    for (const HalfPlane& h : halfPlanes)
        if (h.line >= 0 && SideOf(h, p) == 0) through.push_back(&h);
    std::sort(through.begin(), through.end(),
              [](const HalfPlane* g, const HalfPlane* h) { return g->line < h->line; });
    // Takes the earliest pair in line order that really fixes the point: if rows 0 and 1 lie on
    // one line and row 2 crosses it, the key is (0,2). The two halves of an equation share a
    // number and never pair up.
    for (std::size_t i = 0; i < through.size(); ++i)
        for (std::size_t j = i + 1; j < through.size(); ++j)
            if (through[j]->line != through[i]->line && !Parallel(*through[i], *through[j]))
                return {through[i]->line, through[j]->line};
    // Points fixed by fewer than two crossing rows get the largest key, so they sort behind the
    // others.
    return {INT_MAX, INT_MAX};
}
