/*
 * Does plane geometry on GMP rationals, so signs and equalities are decided exactly and never by a
 * tolerance. ConvexHull returns corners in the counter-clockwise order that makes TwiceArea
 * positive, and both TwiceArea and ParallelToAnEdge close the polygon by joining its last corner
 * to its first. WholeTerms clears the fractions of a row, and Rounded is built on Floor.
 */
#include "exercise_geometry.h"

#include <algorithm>

namespace {
// Positive when o, a, b turn left, negative when they turn right, and 0 when they lie on one line.
mpq_class Cross(const ExactPoint& o, const ExactPoint& a, const ExactPoint& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}
} // namespace

Corners ConvexHull(Corners points) {
    std::sort(points.begin(), points.end(), [](const ExactPoint& p, const ExactPoint& q) {
        return p.x < q.x || (p.x == q.x && p.y < q.y);
    });
    // Andrew's monotone chain: the lower hull left to right, then the upper right to left.
    Corners hull(2 * points.size());
    std::size_t k = 0;
    for (std::size_t pass = 0; pass < 2; ++pass) {
        // The second pass pops nothing below its own start, which keeps the finished lower hull.
        // Popping on a cross product of 0 as well drops corners inside an edge: of (0,0), (1,0),
        // (2,0) the middle one goes.
        const std::size_t start = k;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const ExactPoint& p = pass == 0 ? points[i] : points[points.size() - 1 - i];
            while (k >= start + 2 && Cross(hull[k - 2], hull[k - 1], p) <= 0) --k;
            hull[k++] = p;
        }
        --k; // the last point starts the other pass
    }
    hull.resize(k);
    return hull;
}

// Shoelace sum over the edges: the unit square from (0,0) gives 0 + 1 + 1 + 0 = 2.
mpq_class TwiceArea(const Corners& polygon) {
    mpq_class sum = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const ExactPoint& p = polygon[i];
        const ExactPoint& q = polygon[(i + 1) % polygon.size()];
        sum += p.x * q.y - q.x * p.y;
    }
    return sum;
}

std::array<mpz_class, 3> WholeTerms(const ExactInequality& row) {
    const std::array<const mpq_class*, 3> values = {&row.A, &row.B, &row.C};
    // The scale grows to the least common multiple of the denominators: 1/2, 1/3 and 1 give 6, and
    // the terms become 3, 2 and 6.
    mpz_class scale = 1;
    for (const mpq_class* value : values)
        mpz_lcm(scale.get_mpz_t(), scale.get_mpz_t(), value->get_den_mpz_t());
    std::array<mpz_class, 3> terms;
    mpz_class common = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const mpq_class scaled = *values[i] * scale;
        terms[i] = scaled.get_num();
        mpz_gcd(common.get_mpz_t(), common.get_mpz_t(), terms[i].get_mpz_t());
    }
    // A row of zeros leaves the divisor at 0 and must not be divided. Otherwise the divisor is
    // positive, so the signs survive.
    if (common != 0)
        for (mpz_class& term : terms) term /= common;
    return terms;
}

bool ParallelToAnEdge(const Corners& polygon, int a, int b) {
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const ExactPoint& p = polygon[i];
        const ExactPoint& q = polygon[(i + 1) % polygon.size()];
        if (a * (q.x - p.x) + b * (q.y - p.y) == 0) return true;
    }
    return false;
}

// Rounds towards minus infinity, where integer division would truncate: −1/2 gives −1, not 0.
mpz_class Floor(const mpq_class& value) {
    mpz_class whole;
    mpz_fdiv_q(whole.get_mpz_t(), value.get_num_mpz_t(), value.get_den_mpz_t());
    return whole;
}

mpz_class Ceiling(const mpq_class& value) {
    mpz_class whole;
    mpz_cdiv_q(whole.get_mpz_t(), value.get_num_mpz_t(), value.get_den_mpz_t());
    return whole;
}

mpz_class Rounded(const mpq_class& value) { return Floor(value + mpq_class(1, 2)); }
