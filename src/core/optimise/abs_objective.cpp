#include "optimise/abs_objective.h"

#include <algorithm>

namespace {

/// One end of L's range over the region.
struct End {
    bool finite = false;
    mpq_class value;
    const ExactOptimum* optimum = nullptr; ///< set when reached
    std::optional<ExactLine> boundary;     ///< not reached: the strict row's line
};

End EndOf(const ExactOptimum& optimum, const std::optional<OpenBound>& open) {
    End end;
    if (optimum.exists) {
        end.finite = true;
        end.value = optimum.value;
        end.optimum = &optimum;
    } else if (open) {
        end.finite = true;
        end.value = open->value;
        end.boundary = open->boundary;
    }
    return end;
}

/// |L| at an end of L's range: the optimum with its value made positive, or the bound.
void Take(const End& end, ExactOptimum& optimum, std::optional<KindBound>& bound) {
    if (end.optimum) {
        optimum = *end.optimum;
        optimum.value = abs(end.value);
    } else {
        bound = KindBound{abs(end.value), end.boundary};
    }
}

/// The points of the region on L = 0: a point, a segment, a ray or a whole line.
ExactOptimum ZeroFace(const RegionPolygon& region, const ParsedObjective& o) {
    auto value = [&](const ExactPoint& p) -> mpq_class { return o.a * p.x + o.b * p.y + o.constant; };
    const auto& vs = region.vertices;
    std::vector<RegionPolygon::Vertex> on;
    auto add = [&](const ExactPoint& p, bool onBox) {
        for (const auto& v : on)
            if (v.point.x == p.x && v.point.y == p.y)
                return;
        on.push_back({p, -1, onBox});
    };
    for (std::size_t i = 0; i < vs.size(); ++i) {
        const auto& v = vs[i];
        const auto& w = vs[(i + 1) % vs.size()];
        const mpq_class lv = value(v.point), lw = value(w.point);
        if (lv == 0)
            add(v.point, v.onBox);
        if (sgn(lv) * sgn(lw) < 0) {
            const mpq_class t = lv / (lv - lw);
            const ExactPoint p{v.point.x + t * (w.point.x - v.point.x),
                               v.point.y + t * (w.point.y - v.point.y)};
            add(p, v.onBox && w.onBox && v.edge < 0);
        }
    }
    ExactOptimum face;
    // The line misses the closed region only when strict rows leave the region itself empty
    // (its closure a point or an edge): there is no zero to reach.
    if (on.empty())
        return face;
    face.exists = true;
    face.value = 0;
    if (on.size() == 1) {
        face.points = {on[0].point};
        return face;
    }
    // Convex: the points on the line are the two ends of one chord.
    const auto& e0 = on.front();
    const auto& e1 = on.back();
    const ExactPoint along = PrimitiveDirection(e1.point.x - e0.point.x, e1.point.y - e0.point.y);
    if (!e0.onBox && !e1.onBox) {
        face.face = OptimumFace::Segment;
        face.ends = {e0.point, e1.point};
    } else if (e0.onBox != e1.onBox) {
        const auto& start = e0.onBox ? e1 : e0;
        face.face = OptimumFace::Ray;
        face.ends = {start.point};
        face.direction = e0.onBox ? ExactPoint{-along.x, -along.y} : along;
    } else {
        face.face = OptimumFace::Line;
        face.direction = along;
        face.line = LineOf({o.a, o.b, -o.constant, false, -1});
        face.points = {{(e0.point.x + e1.point.x) / 2, (e0.point.y + e1.point.y) / 2}};
    }
    return face;
}

} // namespace

KindSolution SolveAbsObjective(const ExactProblem& rows, const RegionPolygon& region,
                               const ParsedObjective& objective) {
    KindSolution out;
    if (region.Empty())
        return out;
    ExactProblem linear = rows;
    linear.objective = {objective.a, objective.b, objective.constant};
    linear.lattice = false;
    const ExactSolution l = SolveExact(linear);
    const End low = EndOf(l.minimum, l.infimum), high = EndOf(l.maximum, l.supremum);

    if (low.finite && low.value >= 0) {
        Take(low, out.exact.minimum, out.infimum);
    } else if (high.finite && high.value <= 0) {
        Take(high, out.exact.minimum, out.infimum);
    } else {
        ExactOptimum zero = ZeroFace(region, objective);
        std::optional<ExactLine> boundary;
        if (!zero.exists)
            return out;
        if (SettleFace(region, zero, boundary))
            out.exact.minimum = std::move(zero);
        else
            out.infimum = KindBound{0, boundary};
    }

    if (!low.finite || !high.finite)
        return out;
    const mpq_class up = abs(high.value), down = abs(low.value);
    if (up > down) {
        Take(high, out.exact.maximum, out.supremum);
    } else if (down > up) {
        Take(low, out.exact.maximum, out.supremum);
    } else if (high.value == low.value) {
        // The line's expression is one value on the whole region (a point, or an edge parallel
        // to the line): both ends are the same optimum, named once.
        Take(high, out.exact.maximum, out.supremum);
    } else if (high.optimum || low.optimum) {
        // Both ends as far from the line: the optimal points of both that are reached.
        ExactOptimum both;
        if (high.optimum && low.optimum) {
            both.exists = true;
            both.face = OptimumFace::Point;
            both.points = high.optimum->points;
            both.points.insert(both.points.end(), low.optimum->points.begin(),
                               low.optimum->points.end());
        } else {
            both = high.optimum ? *high.optimum : *low.optimum;
        }
        both.value = up;
        out.exact.maximum = std::move(both);
    } else {
        Take(high, out.exact.maximum, out.supremum);
    }
    return out;
}
