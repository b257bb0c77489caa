/*
 * Puts directions and optimal faces into the form shared by the objective solvers. SettleFace
 * takes a face found on the closed region, tests it against the strict rows, and either turns it
 * into a reached optimum or clears exists and reports the line that blocks it. It changes the
 * optimum in place, so the caller must have filled the fields its face uses: points, ends or
 * direction.
 */
#include "optimise/kind_solution.h"

#include <utility>

// Multiplies by the common denominator, then divides by the greatest common divisor, keeping the
// signs: (2/3, 4/3) becomes (2, 4), then (1, 2). For the zero vector the divisor is 0 and the
// division is skipped.
ExactPoint PrimitiveDirection(const mpq_class& dx, const mpq_class& dy) {
    mpz_class scale;
    mpz_lcm(scale.get_mpz_t(), dx.get_den_mpz_t(), dy.get_den_mpz_t());
    mpz_class x = mpq_class(dx * scale).get_num(), y = mpq_class(dy * scale).get_num();
    mpz_class g;
    mpz_gcd(g.get_mpz_t(), x.get_mpz_t(), y.get_mpz_t());
    if (g != 0) {
        x /= g;
        y /= g;
    }
    return {mpq_class(x), mpq_class(y)};
}

bool SettleFace(const RegionPolygon& region, ExactOptimum& optimum,
                std::optional<ExactLine>& boundary, const ExactPoint* excluded) {
    std::vector<ExactPoint> probe;
    switch (optimum.face) {
    case OptimumFace::Point:
    case OptimumFace::Lattice:
        probe = optimum.points;
        break;
    case OptimumFace::Segment:
        probe = optimum.ends;
        break;
    case OptimumFace::Ray:
        // Two points fix the line of the ray. The second, one step along the direction, also
        // serves below as the reached point when the end itself is not.
        probe = {optimum.ends[0],
                 {optimum.ends[0].x + optimum.direction.x, optimum.ends[0].y + optimum.direction.y}};
        break;
    case OptimumFace::Line:
        probe = {optimum.points[0], {optimum.points[0].x + optimum.direction.x,
                                     optimum.points[0].y + optimum.direction.y}};
        break;
    }
    if (optimum.face == OptimumFace::Point || optimum.face == OptimumFace::Lattice) {
        std::vector<ExactPoint> in;
        for (const ExactPoint& p : optimum.points)
            if (region.Contains(p))
                in.push_back(p);
        if (in.empty()) {
            // Here probe[0] is read, so a face of this kind must arrive with at least one point.
            // If no strict row passes through it, boundary is left as it was.
            for (const ClosedHalfPlane& h : region.halfPlanes)
                if (h.strict && h.a * probe[0].x + h.b * probe[0].y == h.c) {
                    boundary = LineOf(h);
                    break;
                }
            optimum.exists = false;
            return false;
        }
        optimum.points = std::move(in);
        return true;
    }
    if (const ClosedHalfPlane* h = region.StrictRowThrough(probe)) {
        boundary = LineOf(*h);
        optimum.exists = false;
        return false;
    }
    optimum.infinitelyMany = true;
    if (optimum.face == OptimumFace::Segment) { // ends in the order of x, then y
        auto& e = optimum.ends;
        // The swap has to come before endReached is filled, because its entries follow the order
        // of ends.
        if (e[1].x < e[0].x || (e[1].x == e[0].x && e[1].y < e[0].y))
            std::swap(e[0], e[1]);
    }
    if (optimum.face == OptimumFace::Segment || optimum.face == OptimumFace::Ray) {
        optimum.endReached.clear();
        std::vector<ExactPoint> in;
        for (const ExactPoint& end : optimum.ends) {
            const bool reached = region.Contains(end) &&
                                 !(excluded && excluded->x == end.x && excluded->y == end.y);
            optimum.endReached.push_back(reached);
            if (reached)
                in.push_back(end);
        }
        // For a segment from (0,0) to (2,4) with neither end reached, the midpoint (1,2) stands
        // for the face.
        if (in.empty()) // an open face: a point inside it
            in.push_back(optimum.face == OptimumFace::Ray
                             ? probe[1]
                             : ExactPoint{(probe[0].x + probe[1].x) / 2,
                                          (probe[0].y + probe[1].y) / 2});
        optimum.points = std::move(in);
    }
    return true;
}
