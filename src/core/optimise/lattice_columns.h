#pragma once
// The whole-number points of a closed convex polygon, column by column: for each whole x the
// points (x, y) with y from ⌈lower edge⌉ to ⌊upper edge⌋. Counts over any run of columns come
// from floor sums along each edge, so they cost the same for ten columns as for 10^12; the
// points themselves are only walked where a caller lists them.

#include "optimise/exact_geometry.h"

#include <optional>
#include <span>
#include <utility>
#include <vector>

class LatticeColumns {
  public:
    /// `vertices`: the polygon's corners counter-clockwise, bounded; one for a point, two for a
    /// segment.
    explicit LatticeColumns(std::span<const HPoint> vertices);

    /// No whole x lies within the polygon's x range.
    bool NoColumns() const { return first_ > last_; }
    const mpz_class& First() const { return first_; }
    const mpz_class& Last() const { return last_; }

    /// Lattice points with x in [from, to].
    mpz_class Count(mpz_class from, mpz_class to) const;
    mpz_class CountAll() const { return Count(first_, last_); }

    /// The y range [lo, hi] of column x (First() ≤ x ≤ Last()); lo > hi when it holds no point.
    std::pair<mpz_class, mpz_class> Column(const mpz_class& x) const;

    /// The first column from x on that holds a point; nothing when none does, or when finding
    /// it would take more than `counts` more counts (each taken off it): where the points are
    /// astronomically sparse, a list of the first of them stops early rather than run on.
    std::optional<mpz_class> NextColumnFrom(mpz_class x, long& counts) const;

    /// Bits of the largest number the columns are computed with: a count costs about as many
    /// steps of GMP arithmetic.
    std::size_t Bits() const;

  private:
    /// One edge over the columns from..to: y = (a·x + b) / m, m > 0.
    struct Edge {
        mpz_class from, to;
        mpz_class a, b, m;
    };
    /// Each chain's columns, left to right, cover First() … Last() once.
    std::vector<Edge> upper_, lower_;
    mpz_class first_ = 1, last_ = 0;

    static const Edge& EdgeAt(const std::vector<Edge>& chain, const mpz_class& x);
    static void SumFloors(const std::vector<Edge>& chain, const mpz_class& from,
                          const mpz_class& to, bool negated, mpz_class& sum);
};
