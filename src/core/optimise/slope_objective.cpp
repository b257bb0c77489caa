#include "optimise/slope_objective.h"

#include <algorithm>

namespace {

/// The extreme of the slope s = (y − q)/(x − p) in one sense, before the factor is applied.
struct SlopeExtreme {
    bool endless = false; ///< s grows (falls) without bound
    std::optional<ExactOptimum> optimum;
    std::optional<KindBound> bound; ///< approached, not reached
};

struct Limit {
    mpq_class value;
    ExactPoint direction;
};

class SlopeSolver {
public:
    SlopeSolver(const RegionPolygon& region, const ParsedObjective& o)
        : region_(region), fixed_{o.p, o.q} {}

    /// False when the region lies on both sides of x = p (or on it): neither extreme exists.
    bool Prepare() {
        const auto& vs = region_.vertices;
        mpq_class xmin = vs[0].point.x, xmax = vs[0].point.x;
        for (const auto& v : vs) {
            xmin = std::min(xmin, v.point.x);
            xmax = std::max(xmax, v.point.x);
        }
        if ((xmin == fixed_.x && xmax == fixed_.x) || (xmin < fixed_.x && fixed_.x < xmax))
            return false;
        side_ = xmin >= fixed_.x ? 1 : -1;
        // Points of the closed region on x = p other than P: the slope runs off to infinity
        // next to them, upward above P when the region is on the right.
        for (const auto& v : vs) {
            if (v.point.x != fixed_.x || v.point.y == fixed_.y)
                continue;
            (v.point.y > fixed_.y) == (side_ > 0) ? endlessUp_ = true : endlessDown_ = true;
        }
        if (!region_.Bounded())
            ReadDirections();
        for (std::size_t i = 0; i < vs.size(); ++i)
            if (!vs[i].onBox && vs[i].point.x != fixed_.x)
                corners_.push_back(i);
        ReadRaysFromFixedPoint();
        return true;
    }

    SlopeExtreme Extreme(int sense) const {
        SlopeExtreme out;
        if (sense > 0 ? endlessUp_ : endlessDown_) {
            out.endless = true;
            return out;
        }
        const std::optional<Limit>& limit = sense > 0 ? highLimit_ : lowLimit_;
        std::optional<mpq_class> best;
        for (std::size_t i : corners_) {
            const mpq_class s = Slope(region_.vertices[i].point);
            if (!best || sense * s > sense * *best)
                best = s;
        }
        const Limit* bestRay = nullptr;
        for (const Limit& ray : raysFromFixed_)
            if (!best || sense * ray.value > sense * *best) {
                best = ray.value;
                bestRay = &ray;
            }
        if (!best || (limit && sense * limit->value > sense * *best)) {
            if (limit)
                out.bound = KindBound{limit->value, std::nullopt};
            return out;
        }
        ExactOptimum optimum;
        optimum.exists = true;
        optimum.value = *best;
        if (bestRay) {
            // Every point of the ray but P itself, where z is undefined.
            optimum.face = OptimumFace::Ray;
            optimum.ends = {fixed_};
            optimum.direction = bestRay->direction;
            return Settled(std::move(optimum));
        }
        std::vector<std::size_t> at;
        for (std::size_t i : corners_)
            if (Slope(region_.vertices[i].point) == *best)
                at.push_back(i);
        const auto& vs = region_.vertices;
        const std::size_t n = vs.size();
        const std::size_t first = at.front();
        if (at.size() >= 2) {
            // Corners on one line through P: the edge (or chord) between the outermost two.
            std::size_t a = at.front(), b = at.back();
            for (std::size_t i : at)
                for (std::size_t j : at)
                    if (Distance2(vs[i].point, vs[j].point) > Distance2(vs[a].point, vs[b].point)) {
                        a = i;
                        b = j;
                    }
            optimum.face = OptimumFace::Segment;
            optimum.ends = {vs[std::min(a, b)].point, vs[std::max(a, b)].point};
        } else if (IsFixed(vs[(first + 1) % n].point) || IsFixed(vs[(first + n - 1) % n].point)) {
            // The edge from the corner to P lies on a line through P: every point but P.
            optimum.face = OptimumFace::Segment;
            optimum.ends = {vs[first].point, fixed_};
        } else if (limit && limit->value == *best) {
            optimum.face = OptimumFace::Ray;
            optimum.ends = {vs[first].point};
            optimum.direction = limit->direction;
        } else {
            optimum.face = OptimumFace::Point;
            optimum.points = {vs[first].point};
        }
        return Settled(std::move(optimum));
    }

private:
    const RegionPolygon& region_;
    ExactPoint fixed_;
    int side_ = 1;
    bool endlessUp_ = false;
    bool endlessDown_ = false;
    std::optional<Limit> highLimit_;
    std::optional<Limit> lowLimit_;
    std::vector<std::size_t> corners_;
    /// Edges of the region that leave P itself and run to infinity: on each the slope is
    /// the edge's own at every point but P.
    std::vector<Limit> raysFromFixed_;

    /// The face checked against the strict rows: reached, or only approached (a bound).
    SlopeExtreme Settled(ExactOptimum optimum) const {
        SlopeExtreme out;
        std::optional<ExactLine> boundary;
        if (SettleFace(region_, optimum, boundary, &fixed_))
            out.optimum = std::move(optimum);
        else
            out.bound = KindBound{optimum.value, boundary};
        return out;
    }

    bool IsFixed(const ExactPoint& p) const { return p.x == fixed_.x && p.y == fixed_.y; }
    mpq_class Slope(const ExactPoint& p) const { return (p.y - fixed_.y) / (p.x - fixed_.x); }
    static mpq_class Distance2(const ExactPoint& p, const ExactPoint& q) {
        return (p.x - q.x) * (p.x - q.x) + (p.y - q.y) * (p.y - q.y);
    }

    void ReadRaysFromFixedPoint() {
        const auto& vs = region_.vertices;
        const std::size_t n = vs.size();
        for (std::size_t i = 0; i < n; ++i) {
            if (vs[i].onBox || !IsFixed(vs[i].point))
                continue;
            for (const std::size_t j : {(i + 1) % n, (i + n - 1) % n}) {
                const ExactPoint& far = vs[j].point;
                if (j == i || !vs[j].onBox || far.x == fixed_.x)
                    continue; // a bounded edge is a corner's; a vertical one runs off endlessly
                const ExactPoint d = PrimitiveDirection(far.x - fixed_.x, far.y - fixed_.y);
                raysFromFixed_.push_back(Limit{d.y / d.x, d});
            }
        }
    }

    /// The slopes approached far away: along the extreme directions of the region's
    /// recession cone, which are among the rows' directions and the vertical ones.
    void ReadDirections() {
        std::vector<ExactPoint> directions{{0, 1}, {0, -1}};
        for (const ClosedHalfPlane& h : region_.halfPlanes) {
            directions.push_back(PrimitiveDirection(-h.b, h.a));
            directions.push_back(PrimitiveDirection(h.b, -h.a));
        }
        for (const ExactPoint& d : directions) {
            if (!region_.Recedes(d))
                continue;
            if (d.x == 0) {
                (d.y > 0) == (side_ > 0) ? endlessUp_ = true : endlessDown_ = true;
                continue;
            }
            const mpq_class s = d.y / d.x;
            if (!highLimit_ || s > highLimit_->value)
                highLimit_ = Limit{s, d};
            if (!lowLimit_ || s < lowLimit_->value)
                lowLimit_ = Limit{s, d};
        }
    }
};

/// z = k·s + c: the optimum of s in the sense that gives z's, carried over to z.
void Carry(const SlopeExtreme& s, const ParsedObjective& o, ExactOptimum& optimum,
           std::optional<KindBound>& bound) {
    if (s.optimum) {
        optimum = *s.optimum;
        optimum.value = o.factor * optimum.value + o.constant;
    }
    if (s.bound) {
        bound = s.bound;
        bound->value = o.factor * bound->value + o.constant;
    }
}

} // namespace

KindSolution SolveSlopeObjective(const RegionPolygon& region, const ParsedObjective& objective) {
    KindSolution out;
    if (region.Empty())
        return out;
    SlopeSolver solver(region, objective);
    if (!solver.Prepare())
        return out;
    const SlopeExtreme high = solver.Extreme(1), low = solver.Extreme(-1);
    const bool rising = objective.factor > 0;
    Carry(rising ? high : low, objective, out.exact.maximum, out.supremum);
    Carry(rising ? low : high, objective, out.exact.minimum, out.infimum);
    return out;
}
