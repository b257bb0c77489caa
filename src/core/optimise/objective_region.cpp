/*
 * Turns the rows into half-planes and cuts a large square with them one by one, in exact rational
 * arithmetic. BuildRegionPolygon must collect the half-planes first, because the size of the
 * square depends on all their lines; clipping follows, and the box flags are set last. Bounded and
 * Corners then read the vertices and those flags, whereas the containment, strict-row and
 * recession tests use the half-planes, so the box does not limit them. A vertex names its edge by
 * position in halfPlanes, so that vector must keep its order afterwards.
 */
#include "optimise/objective_region.h"

#include <algorithm>

namespace {

mpq_class Abs(const mpq_class& v) { return v < 0 ? mpq_class(-v) : v; }

// Negative inside h, zero on its line and positive outside; the clipping and the containment tests
// rely on this sign.
mpq_class Side(const ClosedHalfPlane& h, const ExactPoint& p) { return h.a * p.x + h.b * p.y - h.c; }

/// Where the segment from p to q meets the line of h (p and q on different sides).
ExactPoint Meet(const ClosedHalfPlane& h, const ExactPoint& p, const ExactPoint& q) {
    const mpq_class sp = Side(h, p), sq = Side(h, q);
    // The sides have opposite signs, so the divisor is not zero and t lies strictly between 0 and
    // 1: sides −2 and 6 give t = −2 / −8 = 1/4.
    const mpq_class t = sp / (sp - sq);
    return {p.x + t * (q.x - p.x), p.y + t * (q.y - p.y)};
}

bool Same(const ExactPoint& p, const ExactPoint& q) { return p.x == q.x && p.y == q.y; }

/// One step of Sutherland–Hodgman: keeps the part of the polygon inside h (closed).
std::vector<RegionPolygon::Vertex> Clip(const std::vector<RegionPolygon::Vertex>& in,
                                        const ClosedHalfPlane& h, int index) {
    std::vector<RegionPolygon::Vertex> out;
    const std::size_t n = in.size();
    for (std::size_t i = 0; i < n; ++i) {
        const RegionPolygon::Vertex& v = in[i];
        const RegionPolygon::Vertex& w = in[(i + 1) % n];
        const int sv = sgn(Side(h, v.point)), sw = sgn(Side(h, w.point));
        // A vertex on the line counts as inside. If the vertex after it is outside, it stays but
        // its leaving edge becomes h's, because the boundary turns onto h's line there.
        if (sv <= 0)
            out.push_back(v);
        if (sv < 0 && sw > 0) // leaving: the edge from the crossing runs along h's line
            out.push_back({Meet(h, v.point, w.point), index, false});
        else if (sv > 0 && sw < 0) // entering: the edge from the crossing is v's own
            out.push_back({Meet(h, v.point, w.point), v.edge, false});
        else if (sv == 0 && sw > 0)
            out.back().edge = index;
    }
    // Drop repeated points (a row through a vertex); the later one keeps the leaving edge.
    std::vector<RegionPolygon::Vertex> unique;
    // The comparison wraps round, so a last point equal to the first is dropped too.
    for (std::size_t i = 0; i < out.size(); ++i) {
        const auto& next = out[(i + 1) % out.size()];
        if (out.size() > 1 && Same(out[i].point, next.point))
            continue;
        unique.push_back(out[i]);
    }
    // When all the points coincide, the loop drops every one; the region is then a single point,
    // not empty.
    if (unique.empty() && !out.empty())
        unique.push_back(out.front());
    return unique;
}

} // namespace

bool RegionPolygon::Bounded() const {
    // An empty region counts as bounded, since it has no vertex on the box.
    return std::none_of(vertices.begin(), vertices.end(), [](const Vertex& v) { return v.onBox; });
}

std::vector<ExactPoint> RegionPolygon::Corners() const {
    std::vector<ExactPoint> corners;
    for (const Vertex& v : vertices)
        if (!v.onBox)
            corners.push_back(v.point);
    return corners;
}

bool RegionPolygon::ClosedContains(const ExactPoint& p) const {
    if (vertices.empty())
        return false;
    return std::all_of(halfPlanes.begin(), halfPlanes.end(),
                       [&](const ClosedHalfPlane& h) { return Side(h, p) <= 0; });
}

bool RegionPolygon::Contains(const ExactPoint& p) const {
    if (vertices.empty())
        return false;
    return std::all_of(halfPlanes.begin(), halfPlanes.end(), [&](const ClosedHalfPlane& h) {
        const int s = sgn(Side(h, p));
        return h.strict ? s < 0 : s <= 0;
    });
}

const ClosedHalfPlane* RegionPolygon::StrictRowThrough(std::span<const ExactPoint> points) const {
    // Half-planes are tried in row order. With no points given, the first strict row matches. The
    // result points into halfPlanes and is valid only while that vector is unchanged.
    for (const ClosedHalfPlane& h : halfPlanes)
        if (h.strict && std::all_of(points.begin(), points.end(),
                                    [&](const ExactPoint& p) { return Side(h, p) == 0; }))
            return &h;
    return nullptr;
}

bool RegionPolygon::Recedes(const ExactPoint& d) const {
    // The test below looks only at directions, so an empty region needs this exit: x ≤ 0 with x ≥
    // 1 would otherwise seem to recede along (0, 1).
    if (vertices.empty())
        return false;
    return std::all_of(halfPlanes.begin(), halfPlanes.end(),
                       [&](const ClosedHalfPlane& h) { return h.a * d.x + h.b * d.y <= 0; });
}

RegionPolygon BuildRegionPolygon(std::span<const ExactRow> rows,
                                 std::span<const ExactPoint> extraPoints,
                                 std::span<const ExactLine> extraLines) {
    RegionPolygon region;
    bool contradiction = false;
    for (const ExactRow& row : rows) {
        const ExactInequality& r = row.inequality;
        // Such a row has no line, and its zero coefficients would make the division for lineReach
        // below fail.
        if (r.A == 0 && r.B == 0)
            continue;
        const bool strict = r.relation == Relation::Less || r.relation == Relation::Greater;
        // An equality passes both tests: x + y = 4 becomes x + y ≤ 4 and −x − y ≤ −4, which clip
        // the polygon down to a segment, a point or nothing.
        const bool upper = r.relation == Relation::Less || r.relation == Relation::LessEqual ||
                           r.relation == Relation::Equal;
        const bool lower = r.relation == Relation::Greater ||
                           r.relation == Relation::GreaterEqual || r.relation == Relation::Equal;
        if (upper)
            region.halfPlanes.push_back({r.A, r.B, r.C, strict, row.line});
        if (lower)
            region.halfPlanes.push_back({-r.A, -r.B, -r.C, strict, row.line});
    }
    (void)contradiction;

    // The box: past every crossing of two lines, every point given and, for the feet of
    // perpendiculars from those points, twice their size plus each line's distance from the
    // origin (a foot lies no farther from the point than the line's nearest point to the
    // origin does).
    std::vector<ExactLine> lines;
    for (const ClosedHalfPlane& h : region.halfPlanes)
        lines.push_back({h.a, h.b, h.c});
    lines.insert(lines.end(), extraLines.begin(), extraLines.end());
    mpq_class reach = 1;
    for (const ExactPoint& p : extraPoints)
        reach = std::max({reach, mpq_class(3 * Abs(p.x)), mpq_class(3 * Abs(p.y))});
    mpq_class lineReach = 0;
    // Dividing by the larger coefficient avoids a square root and never falls below the true
    // distance: 3x + 4y = 10 gives 10/4 = 2.5, while the distance is 2.
    for (const ExactLine& l : lines)
        lineReach = std::max(lineReach, mpq_class(Abs(l.c) / std::max(Abs(l.a), Abs(l.b))));
    reach += 2 * lineReach;
    for (std::size_t i = 0; i < lines.size(); ++i)
        for (std::size_t j = i + 1; j < lines.size(); ++j) {
            const ExactLine &g = lines[i], &h = lines[j];
            const mpq_class det = g.a * h.b - g.b * h.a;
            if (det == 0)
                continue;
            const mpq_class x = (g.c * h.b - g.b * h.c) / det, y = (g.a * h.c - g.c * h.a) / det;
            reach = std::max({reach, Abs(x), Abs(y)});
        }
    // Truncating and adding 1 gives a whole number above reach, so the box lies strictly beyond
    // every crossing: reach 7/2 gives whole 4 and bound 32.
    mpz_class whole = reach.get_num() / reach.get_den() + 1;
    region.bound = 4 * whole + 16;
    const mpq_class& b = region.bound;

    std::vector<RegionPolygon::Vertex> polygon{{{-b, -b}, -1, true},
                                               {{b, -b}, -1, true},
                                               {{b, b}, -1, true},
                                               {{-b, b}, -1, true}};
    // The index passed on is the one stored as the edge of new vertices, so it has to be the
    // half-plane's position in the vector.
    for (std::size_t i = 0; i < region.halfPlanes.size() && !polygon.empty(); ++i)
        polygon = Clip(polygon, region.halfPlanes[i], static_cast<int>(i));
    // Clip leaves the flag false on the crossings it makes, so it is settled here for all
    // vertices. Exact equality is enough, because the region's own corners lie strictly inside the
    // box.
    for (RegionPolygon::Vertex& v : polygon)
        v.onBox = Abs(v.point.x) == b || Abs(v.point.y) == b;
    region.vertices = std::move(polygon);
    return region;
}

ExactLine LineOf(const ClosedHalfPlane& h) {
    mpz_class scale;
    // Clears the denominators of a and b, then divides by their gcd; c is scaled alike but may
    // stay a fraction, as 2x + 4y = 3 becomes x + 2y = 3/2. a and b must not both be 0, or g would
    // be 0.
    mpz_lcm(scale.get_mpz_t(), h.a.get_den_mpz_t(), h.b.get_den_mpz_t());
    mpz_class a = mpq_class(h.a * scale).get_num(), bb = mpq_class(h.b * scale).get_num();
    mpz_class g;
    mpz_gcd(g.get_mpz_t(), a.get_mpz_t(), bb.get_mpz_t());
    mpq_class c = h.c * scale / g;
    a /= g;
    bb /= g;
    // Makes the first non-zero coefficient positive, so a row and its turned-round form give the
    // same line.
    if (a < 0 || (a == 0 && bb < 0)) {
        a = -a;
        bb = -bb;
        c = -c;
    }
    return {mpq_class(a), mpq_class(bb), c};
}
