// The lattice search and the bisecting line scan checked against plain brute force.

#include "line_crossings.h"
#include "optimise/lattice_run.h"
#include "optimise/optimum_search.h"
#include "optimise/point_test.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <set>
#include <utility>
#include <vector>

namespace {

using PointSet = std::set<std::pair<double, double>>;

/// A closed, bounded region: a box with random sides cut by a few random half-planes, some
/// with half-integer constants so that corners fall between lattice points. Most cuts keep
/// one lattice point of the box feasible, so that most regions hold lattice points.
std::vector<ParsedConstraint> RandomBoundedRegion(std::mt19937& random) {
    std::uniform_int_distribution<int> corner(-8, 8), size(1, 9), coefficient(-4, 4);
    std::uniform_int_distribution<int> shift(-6, 6), cuts(1, 4), die(0, 3);
    // The sides are at least 1 long, so the uncut box holds four lattice points or more. The right
    // and top edges reach 8 + 9 = 17 at most, which BruteForce's square must cover.
    const int left = corner(random), bottom = corner(random);
    const int right = left + size(random), top = bottom + size(random);
    std::vector<ParsedConstraint> region = {
        {1, 0, static_cast<double>(left), Relation::GreaterEqual},
        {1, 0, static_cast<double>(right), Relation::LessEqual},
        {0, 1, static_cast<double>(bottom), Relation::GreaterEqual},
        {0, 1, static_cast<double>(top), Relation::LessEqual},
    };
    const int keepX = std::uniform_int_distribution<int>(left, right)(random);
    const int keepY = std::uniform_int_distribution<int>(bottom, top)(random);
    for (int n = cuts(random); n > 0; --n) {
        int a = 0, b = 0;
        // With both coefficients zero the cut would have no line, so the pair is drawn again.
        while (a == 0 && b == 0) {
            a = coefficient(random);
            b = coefficient(random);
        }
        // The line passes within 3 of the kept point's value, in steps of a half. With a = 2, b =
        // 1, the point (3, 1) and a shift of -3, c is 7 - 1.5 = 5.5.
        const double c = a * keepX + b * keepY + shift(random) / 2.0;
        const bool keepsPoint = die(random) != 0;
        const bool lessKeeps = a * keepX + b * keepY <= c;
        // In that example 7 is not <= 5.5, so keeping the point takes >= and dropping it takes <=.
        // With a shift of 0 the point lies on the line and either relation keeps it.
        region.push_back({static_cast<double>(a), static_cast<double>(b), c,
                          lessKeeps == keepsPoint ? Relation::LessEqual : Relation::GreaterEqual});
    }
    return region;
}

struct BruteForceOptimum {
    double best;
    PointSet points;
};

/// Best value and all points reaching it over every feasible lattice point of the square
/// −20 … 20, which holds every region above (x and y within −8 … 17); nothing when no lattice point
/// is feasible.
std::optional<BruteForceOptimum> BruteForce(std::span<const ParsedConstraint> region,
                                            Objective objective, bool maximum) {
    std::optional<BruteForceOptimum> optimum;
    for (int x = -20; x <= 20; ++x)
        for (int y = -20; y <= 20; ++y) {
            if (!SatisfiesAllConstraints(region, x, y))
                continue;
            const double z = objective.Value(x, y);
            const bool better = optimum && (maximum ? z > optimum->best : z < optimum->best);
            // The first feasible point or a strictly better one starts a new record with no
            // points; the test below then adds the point itself, as it adds later ties.
            if (!optimum || better)
                optimum = BruteForceOptimum{z, {}};
            if (z == optimum->best)
                optimum->points.emplace(x, y);
        }
    return optimum;
}

// Makes the comparison independent of the order in which the search lists its points. Repeated
// points merge here, so the caller compares the list sizes as well.
PointSet AsSet(const std::vector<SearchPoint>& points) {
    PointSet set;
    for (const SearchPoint& p : points)
        set.emplace(p.X, p.Y);
    return set;
}

TEST(LatticeSearchCrossCheck, FindsTheBruteForceOptimumOfSmallRegions) {
    // A fixed seed repeats the same trials on each run with the same standard library, so a trial
    // number in a failure can be found again.
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> weight(-3, 3);
    int withPoints = 0;
    for (int trial = 0; trial < 400; ++trial) {
        const std::vector<ParsedConstraint> region = RandomBoundedRegion(random);
        Objective objective{0, 0, 0};
        // An objective of zero weights would make every feasible point an optimum, so it is drawn
        // again.
        while (objective.A == 0 && objective.B == 0)
            objective = {static_cast<double>(weight(random)), static_cast<double>(weight(random)),
                         0};
        SCOPED_TRACE(testing::Message() << "trial " << trial);

        const auto table = LineCrossingsOf(region);
        const OptimumResult result = SearchOptimum({region, objective, true}, table);
        const auto maximum = BruteForce(region, objective, true);
        const auto minimum = BruteForce(region, objective, false);
        // Whether a lattice point is feasible does not depend on the direction, so both optima
        // exist or neither does.
        ASSERT_EQ(maximum.has_value(), minimum.has_value());
        if (!maximum) {
            EXPECT_FALSE(result.HasMaximum);
            EXPECT_FALSE(result.HasMinimum);
            continue;
        }
        ++withPoints;
        ASSERT_TRUE(result.HasMaximum);
        ASSERT_TRUE(result.HasMinimum);
        // Exact comparison is possible because the weights and the lattice coordinates are small
        // whole numbers.
        EXPECT_EQ(result.BestMaxValue, maximum->best);
        EXPECT_EQ(result.BestMinValue, minimum->best);
        EXPECT_EQ(AsSet(result.MaxPoints), maximum->points);
        EXPECT_EQ(AsSet(result.MinPoints), minimum->points);
        EXPECT_EQ(result.MaxPoints.size(), maximum->points.size()) << "each point listed once";
        EXPECT_EQ(result.MinPoints.size(), minimum->points.size());
    }
    EXPECT_GT(withPoints, 250) << "the generator should mostly give regions with points";
}

/// Any constraint, including strict and "=" relations and fractional coefficients that put
/// lattice points within the tolerance of the line.
ParsedConstraint RandomConstraint(std::mt19937& random) {
    static constexpr Relation kRelations[] = {Relation::Equal, Relation::Less, Relation::Greater,
                                              Relation::LessEqual, Relation::GreaterEqual};
    std::uniform_int_distribution<int> relation(0, 8), coefficient(-6, 6), constant(-40, 40);
    std::uniform_int_distribution<int> scale(0, 3);
    // 0.1 and 1/3 have no exact binary form, so a point that lies on the line on paper may miss it
    // by a rounding error.
    static constexpr double kScales[] = {1.0, 0.1, 0.5, 1.0 / 3};
    const double s = kScales[scale(random)];
    const int r = relation(random); // "=" one time in nine
    // r = 0 gives "=", and 1 to 8 go twice round the other four: r = 6 gives 1 + 5 % 4 = 2,
    // Greater. Both coefficients may be zero here, which leaves a condition that holds everywhere
    // or nowhere.
    return {coefficient(random) * s, coefficient(random) * s, constant(random) * s,
            kRelations[r == 0 ? 0 : 1 + (r - 1) % 4]};
}

TEST(FeasibleRunCrossCheck, MatchesTestingEveryPoint) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> count(0, 5), fixed(-15, 15), end(-25, 25);
    for (int trial = 0; trial < 3000; ++trial) {
        // The count may be 0; then every point from one end to the other is feasible.
        std::vector<ParsedConstraint> constraints(static_cast<std::size_t>(count(random)));
        for (ParsedConstraint& c : constraints)
            c = RandomConstraint(random);
        const LatticeLine line{trial % 2 ? LatticeLineKind::Row : LatticeLineKind::Column,
                               fixed(random)};
        // The ends are drawn independently, so from may exceed to. The loop below then finds
        // nothing, and FeasibleRun must return no run either.
        const LatticeCoordinate from = end(random), to = end(random);
        SCOPED_TRACE(testing::Message() << "trial " << trial);

        std::vector<LatticeCoordinate> feasible;
        for (LatticeCoordinate t = from; t <= to; ++t) {
            // A column holds x fixed and t walks along y; a row holds y fixed and t walks along x.
            const auto x =
                static_cast<double>(line.kind == LatticeLineKind::Column ? line.fixed : t);
            const auto y =
                static_cast<double>(line.kind == LatticeLineKind::Column ? t : line.fixed);
            if (SatisfiesAllConstraints(constraints, x, y))
                feasible.push_back(t);
        }
        const auto run = FeasibleRun(constraints, line, from, to);
        if (feasible.empty()) {
            EXPECT_FALSE(run.has_value());
            continue;
        }
        ASSERT_TRUE(run.has_value());
        EXPECT_EQ(run->first, feasible.front());
        EXPECT_EQ(run->last, feasible.back());
        // The run gives only its two ends, so its length must match the count too: feasible points
        // 2, 3 and 5 would give ends 2 and 5, a length of 4 against 3 points.
        EXPECT_EQ(static_cast<std::size_t>(run->last - run->first + 1), feasible.size())
            << "the feasible points form one run";
    }
}

} // namespace
