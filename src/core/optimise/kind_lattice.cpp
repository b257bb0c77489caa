/*
 * Finds the best lattice points of a bounded region by walking its columns x = X / factor from
 * left to right. ColumnAt cuts the half-planes down to a range of rows, SolveKindLattice picks the
 * few rows that can hold an extreme, and two Best collectors keep the highest and lowest values
 * with their ties. The arithmetic is exact throughout, so ties and strict edges are decided
 * without a tolerance.
 */
#include "optimise/kind_lattice.h"

#include "optimise/exact_rounding.h"

#include <algorithm>

namespace {

/// The lattice rows Y (y = Y / factor) of one column inside the region; empty when lo > hi.
struct Column {
    mpz_class lo;
    mpz_class hi;
};

// With x fixed, a·x + b·y ≤ c becomes b·y ≤ rest: an upper bound on y for b > 0, a lower one for b
// < 0 because dividing flips the sign, and a plain test of x for b = 0.
std::optional<Column> ColumnAt(const RegionPolygon& region, const mpq_class& x, int factor) {
    std::optional<mpq_class> lo, hi;
    bool loStrict = false, hiStrict = false;
    for (const ClosedHalfPlane& h : region.halfPlanes) {
        const mpq_class rest = h.c - h.a * x;
        if (h.b == 0) {
            if (h.strict ? !(0 < rest) : !(0 <= rest))
                return std::nullopt;
            continue;
        }
        const mpq_class y = rest / h.b;
        if (h.b > 0) {
            if (!hi || y < *hi) {
                hi = y;
                hiStrict = h.strict;
            } else if (y == *hi) {
                // Where two rows give the same bound, one strict row is enough to exclude it.
                hiStrict = hiStrict || h.strict;
            }
        } else if (!lo || y > *lo) {
            lo = y;
            loStrict = h.strict;
        } else if (y == *lo) {
            loStrict = loStrict || h.strict;
        }
    }
    if (!lo || !hi)
        return std::nullopt; // a bounded region bounds every column
    Column c;
    const mpq_class scaledLo = *lo * factor, scaledHi = *hi * factor;
    c.lo = CeilOf(scaledLo);
    // A strict bound removes a lattice row only if it lies exactly on one. A lower bound of 1/2
    // scales to 5 at factor 10, so the first row is 6; at factor 1, rounding 1/2 up to 1 has
    // already left the bound.
    if (loStrict && scaledLo.get_den() == 1)
        c.lo += 1;
    c.hi = FloorOf(scaledHi);
    if (hiStrict && scaledHi.get_den() == 1)
        c.hi -= 1;
    if (c.lo > c.hi)
        return std::nullopt;
    return c;
}

struct Best {
    std::optional<mpq_class> value;
    std::vector<ExactPoint> points;

    // sense is 1 for a maximum and -1 for a minimum. A strictly better value drops the earlier
    // points and an equal one joins them: 3, 5, 5 offered with sense 1 leaves 5 with two points.
    void Offer(const mpq_class& v, const ExactPoint& p, int sense) {
        if (!value || sense * v > sense * *value) {
            value = v;
            points.clear();
        }
        if (v == *value) // the scan offers every point once
            points.push_back(p);
    }
};

} // namespace

KindSolution SolveKindLattice(const RegionPolygon& region, const ParsedObjective& o,
                              int precisionFactor) {
    KindSolution out;
    if (region.Empty())
        return out;
    if (!region.Bounded()) {
        out.undecided = "可行域无界，无法判定整数最优解";
        return out;
    }
    mpq_class xmin = region.vertices[0].point.x, xmax = xmin;
    for (const auto& v : region.vertices) {
        xmin = std::min(xmin, v.point.x);
        xmax = std::max(xmax, v.point.x);
    }
    const int f = precisionFactor;
    const mpz_class first = CeilOf(xmin * f), last = FloorOf(xmax * f);
    if (last - first > kKindLatticeColumns) {
        out.undecided = "可行域太宽，无法在合理时间内判定整数最优解";
        return out;
    }
    Best high, low;
    for (mpz_class X = first; X <= last; ++X) {
        // GMP expects rationals in lowest terms, and this constructor does not reduce: 20/10 must
        // become 2 before it is compared with o.p.
        mpq_class x(X, f);
        x.canonicalize();
        if (o.kind == ObjectiveKind::Slope && x == o.p)
            continue; // the objective is undefined on x = p
        const std::optional<Column> column = ColumnAt(region, x, f);
        if (!column)
            continue;
        // Where the objective does not depend on y, every point of the column counts.
        const bool flat = o.kind == ObjectiveKind::Abs && o.b == 0;
        std::vector<mpz_class> rows{column->lo, column->hi};
        std::optional<mpq_class> lowest; // y of the column's lowest point, for convex kinds
        if (o.kind == ObjectiveKind::Distance)
            lowest = o.q;
        else if (o.kind == ObjectiveKind::Abs && !flat)
            lowest = -(o.a * x + o.constant) / o.b;
        // The rows on both sides of the lowest point are tried, as they can tie: for y = 1/2 at
        // factor 1 these are rows 0 and 1. If the lowest point is outside the column, the nearer
        // end is already in the list.
        if (lowest) {
            const mpq_class scaled = *lowest * f;
            for (const mpz_class& Y : {FloorOf(scaled), CeilOf(scaled)})
                if (Y >= column->lo && Y <= column->hi)
                    rows.push_back(Y);
        }
        if (flat)
            for (mpz_class Y = column->lo + 1; Y < column->hi; ++Y)
                rows.push_back(Y);
        // The ends and the neighbours of the lowest point can coincide, and Offer does not look
        // for duplicates, so repeats must go first.
        std::sort(rows.begin(), rows.end());
        rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
        for (const mpz_class& Y : rows) {
            mpq_class y(Y, f);
            y.canonicalize();
            const ExactPoint p{x, y};
            const mpq_class v = KindValue(o, p);
            high.Offer(v, p, 1);
            low.Offer(v, p, -1);
        }
    }
    for (auto [best, optimum] : {std::pair{&low, &out.exact.minimum},
                                 std::pair{&high, &out.exact.maximum}}) {
        // No lattice point was offered, so the optimum keeps its default state.
        if (!best->value)
            continue;
        optimum->exists = true;
        optimum->value = *best->value;
        optimum->points = best->points;
        optimum->face = OptimumFace::Point;
    }
    return out;
}
