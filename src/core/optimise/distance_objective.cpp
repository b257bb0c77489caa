/*
 * Solves the distance objective by comparing exact squared distances, which need no square root
 * and order points just as distances do. Nearest supplies the minimum and a scan of the corners
 * the maximum; KindValue then turns a point into the objective's value. When SettleFace returns
 * false, the value is recorded as an infimum or supremum as well.
 */
#include "optimise/distance_objective.h"

namespace {

mpq_class Distance2(const ExactPoint& p, const ExactPoint& q) {
    return (p.x - q.x) * (p.x - q.x) + (p.y - q.y) * (p.y - q.y);
}

/// The nearest point of the closed region to P: P, a corner or a foot on an edge.
ExactPoint Nearest(const RegionPolygon& region, const ExactPoint& fixed) {
    if (region.ClosedContains(fixed))
        return fixed;
    const auto& vs = region.vertices;
    std::optional<ExactPoint> best;
    mpq_class bestDistance;
    auto consider = [&](const ExactPoint& p) {
        const mpq_class d = Distance2(p, fixed);
        if (!best || d < bestDistance) {
            best = p;
            bestDistance = d;
        }
    };
    for (std::size_t i = 0; i < vs.size(); ++i) {
        const auto& v = vs[i];
        const auto& w = vs[(i + 1) % vs.size()];
        if (!v.onBox)
            consider(v.point);
        if (v.edge < 0 || vs.size() < 2)
            continue;
        // The foot of the perpendicular, when it falls inside the edge.
        const mpq_class ex = w.point.x - v.point.x, ey = w.point.y - v.point.y;
        const mpq_class length2 = ex * ex + ey * ey;
        if (length2 == 0)
            continue;
        // The foot's position along the edge as a fraction of its length: for the edge (0,0) to
        // (4,0) and P = (1,3), t = 4/16 = 1/4 and the foot is (1,0). Ends are left out, since
        // corners are considered on their own.
        const mpq_class t = ((fixed.x - v.point.x) * ex + (fixed.y - v.point.y) * ey) / length2;
        if (t > 0 && t < 1)
            consider({v.point.x + t * ex, v.point.y + t * ey});
    }
    // Relies on a non-empty region: without vertices there is no candidate to dereference.
    return *best;
}

} // namespace

KindSolution SolveDistanceObjective(const RegionPolygon& region, const ParsedObjective& objective) {
    KindSolution out;
    if (region.Empty())
        return out;
    const ExactPoint fixed{objective.p, objective.q};

    ExactOptimum& minimum = out.exact.minimum;
    minimum.exists = true;
    minimum.points = {Nearest(region, fixed)};
    minimum.value = KindValue(objective, minimum.points[0]);
    std::optional<ExactLine> boundary;
    if (!SettleFace(region, minimum, boundary))
        out.infimum = KindBound{minimum.value, boundary};

    if (!region.Bounded())
        return out;
    ExactOptimum& maximum = out.exact.maximum;
    std::optional<mpq_class> far;
    for (const ExactPoint& c : region.Corners()) {
        const mpq_class d = Distance2(c, fixed);
        if (!far || d > *far)
            far = d;
    }
    // The second pass collects ties, which exact arithmetic makes reliable: from (1,1), the four
    // corners of the square (0,0) to (2,2) all have squared distance 2.
    maximum.exists = true;
    for (const ExactPoint& c : region.Corners())
        if (Distance2(c, fixed) == *far)
            maximum.points.push_back(c);
    maximum.value = KindValue(objective, maximum.points[0]);
    boundary.reset();
    if (!SettleFace(region, maximum, boundary))
        out.supremum = KindBound{maximum.value, boundary};
    return out;
}
