/*
 * Runs the optimum search on hand-written constraints and intersection tables, so the answers do
 * not depend on the code that computes crossings. Table entries pass a feasibility filter to
 * become candidates, joined in lattice mode by whole-number points found by scanning; the best
 * candidate is reported if no feasible neighbour beats it. Later tests call these stages directly,
 * with cases on both sides of a tolerance or size limit. Values are compared exactly, and the
 * reported points in order.
 */
#include "optimise/optimum_search.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::Pair;
using Points = std::vector<std::pair<double, double>>;

// Keeps order and duplicates, so ElementsAre on the pairs also checks ranking and de-duplication.
// Pairs bring the ordering that std::set needs.
Points AsPairs(const std::vector<SearchPoint>& points) {
    Points pairs;
    for (const SearchPoint& p : points)
        pairs.emplace_back(p.X, p.Y);
    return pairs;
}

constexpr Relation LE = Relation::LessEqual;
constexpr Relation GE = Relation::GreaterEqual;

// The numbers are A, B and C of A·x + B·y against C, so {1, 0, 0, GE} reads x ≥ 0.
const ParsedConstraint kXNonNegative{1, 0, 0, GE};
const ParsedConstraint kYNonNegative{0, 1, 0, GE};

// x + y ≤ 4, x ≥ 0, y ≥ 0 with the objective line 2x + y = 0 drawn through the origin: the
// table holds the constraint crossings, the objective line's crossings and the axis crossings.
TEST(SearchOptimum, BoundedTriangleHasBothOptima) {
    const ParsedConstraint constraints[] = {{1, 1, 4, LE}, kXNonNegative, kYNonNegative};
    // The flag is true for a crossing of two lines and false for one with an axis. (−4, 8), where
    // 2x + y = 0 meets x + y = 4, is a true crossing but breaks x ≥ 0, so it must drop out.
    const IntersectionForSearch table[] = {
        {0, 4, true},  {4, 0, true},  {0, 0, true},  {-4, 8, true}, {0, 0, true},  {0, 0, true},
        {0, 4, false}, {4, 0, false}, {0, 0, false}, {0, 0, false}, {0, 0, false}, {0, 0, false},
    };
    const OptimumProblem problem{constraints, {2, 1, 0}, false};
    const OptimumResult result = SearchOptimum(problem, table);

    EXPECT_TRUE(result.HasMaximum);
    EXPECT_TRUE(result.HasMinimum);
    EXPECT_EQ(result.BestMaxValue, 8);
    EXPECT_EQ(result.BestMinValue, 0);
    EXPECT_THAT(AsPairs(result.MaxPoints), ElementsAre(Pair(4, 0)));
    EXPECT_THAT(AsPairs(result.MinPoints), ElementsAre(Pair(0, 0))) << "duplicates listed once";
    EXPECT_EQ(result.Sentence, "有最小值和最大值");
}

// x ≥ 0, y ≥ 0, x + y ≥ 2, objective x + y: open upward, minimum along the edge.
TEST(SearchOptimum, UnboundedRegionRefusesTheMaximum) {
    const ParsedConstraint constraints[] = {kXNonNegative, kYNonNegative, {1, 1, 2, GE}};
    // (0, 0) fails x + y ≥ 2, which leaves (0, 2) and (2, 0), both with value 2. The same corners
    // are best for either optimum, so it takes the neighbour check to refuse the maximum.
    const IntersectionForSearch table[] = {
        {0, 0, true},  {0, 2, true},  {2, 0, true},  {0, 0, true},  {0, 0, true},  {0, 0, false},
        {0, 0, false}, {0, 2, false}, {2, 0, false}, {0, 0, false}, {0, 0, false},
    };
    const OptimumProblem problem{constraints, {1, 1, 0}, false};
    const OptimumResult result = SearchOptimum(problem, table);

    EXPECT_FALSE(result.HasMaximum);
    EXPECT_TRUE(result.MaxPoints.empty());
    // The arguments are the problem, true for a maximum, the point, and the objective value there,
    // which has to match the point: 0 + 2.
    EXPECT_FALSE(IsLocalOptimum(problem, true, {0, 2}, 2)) << "(0, 2.1) is feasible and better";
    ASSERT_TRUE(result.HasMinimum);
    EXPECT_EQ(result.BestMinValue, 2);
    EXPECT_THAT(AsPairs(result.MinPoints), ElementsAre(Pair(0, 2), Pair(2, 0)));
    EXPECT_EQ(result.Sentence, "有最小值,没有最大值");
}

// x + y ≤ 3.5, x ≥ 0, y ≥ 0 with "x,y∈N", objective x + y.
class TriangleWithHalfCorner : public ::testing::Test {
  protected:
    const ParsedConstraint constraints[3] = {{1, 1, 3.5, LE}, kXNonNegative, kYNonNegative};
    const IntersectionForSearch table[9] = {
        {0, 3.5, true},  {3.5, 0, true},  {0, 0, true},  {0, 0, true},  {0, 0, true},
        {0, 3.5, false}, {3.5, 0, false}, {0, 0, false}, {0, 0, false},
    };
    OptimumProblem Problem(bool latticeMode) const { return {constraints, {1, 1, 0}, latticeMode}; }
};

TEST_F(TriangleWithHalfCorner, LatticeModeFindsEveryWholeNumberPoint) {
    // Of the feasible corners just (0, 0) is whole, so points such as (1, 1) have to come from the
    // scans. The triangle holds 4 + 3 + 2 + 1 = 10 points for x = 0 … 3.
    const auto candidates = CollectCandidates(Problem(true), table);
    const Points pairs = AsPairs(candidates);
    const std::set<std::pair<double, double>> found(pairs.begin(), pairs.end());
    const std::set<std::pair<double, double>> triangle = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 0},
                                                          {1, 1}, {1, 2}, {2, 0}, {2, 1}, {3, 0}};
    EXPECT_EQ(found, triangle);
    EXPECT_EQ(pairs.front(), std::make_pair(0.0, 0.0)) << "lattice corner first";

    const OptimumResult result = SearchOptimum(Problem(true), table);
    EXPECT_EQ(result.BestMaxValue, 3);
    EXPECT_THAT(AsPairs(result.MaxPoints),
                ElementsAre(Pair(0, 3), Pair(1, 2), Pair(2, 1), Pair(3, 0)));
    EXPECT_EQ(result.BestMinValue, 0);
    EXPECT_THAT(AsPairs(result.MinPoints), ElementsAre(Pair(0, 0)));
    EXPECT_EQ(result.Sentence, "有最小值和最大值");
}

TEST_F(TriangleWithHalfCorner, RealModeFindsTheWholeEdge) {
    const OptimumResult result = SearchOptimum(Problem(false), table);
    EXPECT_EQ(result.BestMaxValue, 3.5);
    // Points between the two ends tie as well, but real mode takes its candidates from the table,
    // so the ends stand for the edge.
    EXPECT_THAT(AsPairs(result.MaxPoints), ElementsAre(Pair(0, 3.5), Pair(3.5, 0)));
    EXPECT_THAT(AsPairs(result.MinPoints), ElementsAre(Pair(0, 0)));
}

// x + y ≤ 0.25, x ≥ 0, y ≥ 0 with accuracy 0.1: constants and points in tenths, so the corner
// (0, 0.25) is the search point (0, 2.5), rounded to (0, 2).
TEST(SearchOptimum, AccuracySearchesTheLatticeOfTenths) {
    // Only C is scaled, 0.25 to 2.5; A and B stay 1 because x and y are themselves counted in
    // tenths. The maximum 2 therefore means 0.2.
    const ParsedConstraint constraints[] = {{1, 1, 2.5, LE}, kXNonNegative, kYNonNegative};
    const IntersectionForSearch table[] = {
        {0, 2.5, true}, {2.5, 0, true}, {0, 0, true}, {0, 0, true}, {0, 0, true},
    };
    const OptimumResult result = SearchOptimum({constraints, {1, 1, 0}, true}, table);
    EXPECT_EQ(result.BestMaxValue, 2);
    EXPECT_THAT(AsPairs(result.MaxPoints), ElementsAre(Pair(0, 2), Pair(1, 1), Pair(2, 0)));
    EXPECT_THAT(AsPairs(result.MinPoints), ElementsAre(Pair(0, 0)));
}

TEST(SearchOptimum, LatticeModeRefusesAnUnboundedMaximum) {
    const ParsedConstraint constraints[] = {kXNonNegative, kYNonNegative, {1, 1, 2, GE}};
    const IntersectionForSearch table[] = {{0, 0, true}, {0, 2, true}, {2, 0, true}};
    const OptimumResult result = SearchOptimum({constraints, {1, 1, 0}, true}, table);
    EXPECT_FALSE(result.HasMaximum);
    ASSERT_TRUE(result.HasMinimum);
    // (1, 1) comes last because the other two are whole table corners, which enter the candidates
    // ahead of scanned points; sorting by x would put it between them.
    EXPECT_THAT(AsPairs(result.MinPoints), ElementsAre(Pair(0, 2), Pair(2, 0), Pair(1, 1)));
    EXPECT_EQ(result.Sentence, "有最小值,没有最大值");
}

TEST(SearchOptimum, AnEquationLeavesNoOptimum) {
    // (0, 4) and (4, 0) satisfy x + y = 4, yet one Equal row withholds both optima in either mode.
    const ParsedConstraint constraints[] = {
        {1, 1, 4, Relation::Equal}, kXNonNegative, kYNonNegative};
    const IntersectionForSearch table[] = {{0, 4, true}, {4, 0, true}, {0, 0, true}};
    for (bool lattice : {false, true}) {
        SCOPED_TRACE(lattice);
        const OptimumResult result = SearchOptimum({constraints, {2, 1, 0}, lattice}, table);
        EXPECT_FALSE(result.HasMaximum);
        EXPECT_FALSE(result.HasMinimum);
        EXPECT_TRUE(result.MaxPoints.empty());
        EXPECT_TRUE(result.MinPoints.empty());
        EXPECT_EQ(result.Sentence, "没有最小值和最大值");
    }
}

TEST(SearchOptimum, AxisCrossingsAndInfeasibleCrossingsAreNoCandidates) {
    const ParsedConstraint constraints[] = {{1, 1, 4, LE}, kXNonNegative, kYNonNegative};
    const IntersectionForSearch table[] = {{-4, 8, true}, {0, 4, false}, {4, 0, false}};
    EXPECT_TRUE(CollectCandidates({constraints, {1, 1, 0}, false}, table).empty());
    EXPECT_EQ(SearchOptimum({constraints, {1, 1, 0}, false}, table).Sentence, "没有最小值和最大值");
}

TEST(SearchOptimum, WithoutTableEntriesTheLatticeBoxIsTheOrigin) {
    // −1 ≤ x ≤ 1, −1 ≤ y ≤ 1 with no entries: the scans cover columns and rows −1 … 1.
    const ParsedConstraint square[] = {
        {1, 0, 1, LE}, {1, 0, -1, GE}, {0, 1, 1, LE}, {0, 1, -1, GE}};
    // Real mode does not scan, so an empty table leaves it no candidates. Lattice mode still finds
    // x + y running from −2 to 2.
    EXPECT_TRUE(CollectCandidates({square, {1, 1, 0}, false}, {}).empty());
    const OptimumResult result = SearchOptimum({square, {1, 1, 0}, true}, {});
    EXPECT_THAT(AsPairs(result.MaxPoints), ElementsAre(Pair(1, 1)));
    EXPECT_THAT(AsPairs(result.MinPoints), ElementsAre(Pair(-1, -1)));
}

TEST(SearchOptimum, TiesWithinTheToleranceOnly) {
    // 0 ≤ x ≤ 1, 0 ≤ y ≤ 5, objective x; the corners are given slightly off x = 1.
    const ParsedConstraint box[] = {{1, 0, 1, LE}, kXNonNegative, {0, 1, 5, LE}, kYNonNegative};
    const double justAbove = std::nextafter(1.0, 2.0); // 2.2e-16 above
    // The rows bracket the tie limit between 2.2e-16 and 1.1e-15. Entries just above 1 break x ≤ 1
    // by a hair and still have to count as feasible, or the second corner would vanish.
    const struct {
        const char* name;
        double otherX;
        bool tie;
    } cases[] = {
        {"same value", 1.0, true},
        {"2.2e-16 apart", justAbove, true},
        {"1e-15 apart, rounded", 1.0 + 1e-15, false}, // 1.0000000000000011 is 1.1e-15 away
        {"1e-14 apart", 1.0 - 1e-14, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const IntersectionForSearch table[] = {{1, 0, true}, {c.otherX, 5, true}};
        const OptimumResult result = SearchOptimum({box, {1, 0, 0}, false}, table);
        ASSERT_TRUE(result.HasMaximum);
        // The larger x leads even from second place in the table: justAbove expects (justAbove,
        // 5), then (1, 0). With equal x the earlier entry, (1, 0), leads.
        const bool secondIsBest = c.otherX > 1.0;
        const std::pair<double, double> best =
            secondIsBest ? std::make_pair(c.otherX, 5.0) : std::make_pair(1.0, 0.0);
        const std::pair<double, double> other =
            secondIsBest ? std::make_pair(1.0, 0.0) : std::make_pair(c.otherX, 5.0);
        if (c.tie)
            EXPECT_THAT(AsPairs(result.MaxPoints), ElementsAre(best, other));
        else
            EXPECT_THAT(AsPairs(result.MaxPoints), ElementsAre(best));
    }
}

TEST(SearchOptimum, TheEarliestOfEqualCandidatesComesFirst) {
    // A square with the objective y: the top edge (0, 2)–(2, 2) ties; table order decides.
    const ParsedConstraint square[] = {kXNonNegative, {1, 0, 2, LE}, kYNonNegative, {0, 1, 2, LE}};
    const IntersectionForSearch table[] = {{2, 2, true}, {0, 0, true}, {0, 2, true}, {2, 0, true}};
    const OptimumResult result = SearchOptimum({square, {0, 1, 0}, false}, table);
    EXPECT_THAT(AsPairs(result.MaxPoints), ElementsAre(Pair(2, 2), Pair(0, 2)));
    EXPECT_THAT(AsPairs(result.MinPoints), ElementsAre(Pair(0, 0), Pair(2, 0)));
}

TEST(SearchOptimum, TheOffsetShiftsTheValuesOnly) {
    const ParsedConstraint constraints[] = {{1, 1, 4, LE}, kXNonNegative, kYNonNegative};
    const IntersectionForSearch table[] = {{0, 4, true}, {4, 0, true}, {0, 0, true}};
    // objective 2x + y + 3
    const OptimumResult result = SearchOptimum({constraints, {2, 1, -3}, false}, table);
    // The objective is stored like a line with its constant on the right, so + 3 becomes C = −3
    // and the value is A·x + B·y − C: 8 + 3 = 11 at (4, 0), 0 + 3 = 3 at the origin.
    EXPECT_EQ(result.BestMaxValue, 11);
    EXPECT_EQ(result.BestMinValue, 3);
    EXPECT_THAT(AsPairs(result.MaxPoints), ElementsAre(Pair(4, 0)));
}

TEST(SearchOptimum, WideBoxesScanOnlyTheLinesNearTheirEnds) {
    // 0 ≤ x ≤ width, 0 ≤ y ≤ 10: the rows give x = 0 and x = width; any other x comes from
    // a column scan.
    for (double width : {1000.0, 1001.0}) {
        SCOPED_TRACE(width);
        const ParsedConstraint strip[] = {
            kXNonNegative, {1, 0, width, LE}, kYNonNegative, {0, 1, 10, LE}};
        const IntersectionForSearch table[] = {
            {0, 0, true}, {width, 0, true}, {0, 10, true}, {width, 10, true}};
        std::set<double> columns;
        for (const SearchPoint& p : CollectCandidates({strip, {1, 1, 0}, true}, table))
            columns.insert(p.X);
        const bool wide = width > 1000;
        EXPECT_EQ(columns.count(50), 1u);
        EXPECT_EQ(columns.count(51), wide ? 0u : 1u);
        EXPECT_EQ(columns.count(500), wide ? 0u : 1u);
        EXPECT_EQ(columns.count(width - 51), wide ? 0u : 1u);
        EXPECT_EQ(columns.count(width - 50), 1u);
        // At width 1001 the columns are 0 … 50 and 951 … 1001, 51 + 51 = 102. At width 1000 the
        // full scan gives 0 … 1000, which is 1001 columns.
        EXPECT_EQ(columns.size(), wide ? 102u : 1001u);
    }
}

TEST(SearchOptimum, HugeCoordinatesStayFiniteAndBounded) {
    // x + y ≤ 1e20 in lattice mode: the lattice is cut off far inside, without overflow.
    const ParsedConstraint constraints[] = {{1, 1, 1e20, LE}, kXNonNegative, kYNonNegative};
    const IntersectionForSearch table[] = {{0, 1e20, true}, {1e20, 0, true}, {0, 0, true}};
    const OptimumResult result = SearchOptimum({constraints, {1, 1, 0}, true}, table);
    EXPECT_TRUE(result.HasMaximum);
    // Near 1e20 doubles are 16384 apart, so the corners count as whole and a step of 1 cannot
    // raise the value. The number also exceeds a 64-bit integer, so a plain cast of the
    // coordinates would overflow.
    EXPECT_EQ(result.BestMaxValue, 1e20);
    EXPECT_EQ(AsPairs(result.MaxPoints).front(), std::make_pair(0.0, 1e20));
    EXPECT_THAT(AsPairs(result.MinPoints), ElementsAre(Pair(0, 0)));
}

TEST(FeasibleCrossings, NeedsALineCrossingWithFiniteFeasibleCoordinates) {
    const ParsedConstraint constraints[] = {kXNonNegative};
    const double inf = std::numeric_limits<double>::infinity();
    // The result has one flag per entry, in table order. Infinity satisfies x ≥ 0, so finiteness
    // has to be tested apart from the constraint.
    const IntersectionForSearch table[] = {
        {1, 1, true}, {1, 1, false}, {-1, 1, true}, {inf, 0, true}, {std::nan(""), 0, true}};
    EXPECT_THAT(FeasibleCrossings(constraints, table),
                ElementsAre(true, false, false, false, false));
}

TEST(IsLocalOptimum, NeighbourStepAndImprovementTolerance) {
    // x ≥ 0, y ≥ 0 only: every objective with a positive coefficient grows without bound.
    const ParsedConstraint quadrant[] = {kXNonNegative, kYNonNegative};
    // A step is 0.1 in real mode and 1 in lattice mode, so the coefficient 1e-10 gains 1e-11 or
    // 1e-10. The last two rows bracket the tolerance: a gain of 1e-10 passes, 2e-10 does not.
    const struct {
        const char* name;
        Objective objective;
        bool lattice;
        bool accepted;
    } cases[] = {
        {"real, grows by 0.1 per step", {1, 0, 0}, false, false},
        {"lattice, grows by 1 per step", {1, 0, 0}, true, false},
        {"grows by 1e-11 per step: within the tolerance", {1e-10, 0, 0}, false, true},
        {"grows by 1e-10 per lattice step: within the tolerance", {1e-10, 0, 0}, true, true},
        {"grows by 2e-10 per lattice step", {2e-10, 0, 0}, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const OptimumProblem problem{quadrant, c.objective, c.lattice};
        // Acceptance means that no neighbour is better by more than the tolerance, not that the
        // objective is bounded.
        EXPECT_EQ(IsLocalOptimum(problem, true, {0, 0}, 0), c.accepted);
        EXPECT_TRUE(IsLocalOptimum(problem, false, {0, 0}, 0)) << "the corner is the minimum";
    }
}

TEST(IsLatticePoint, WholeFiniteNumbersOnly) {
    EXPECT_TRUE(IsLatticePoint(0, 0));
    // Negative numbers count as whole; the sign is left to the constraints, which is how the
    // square above gets its minimum at (−1, −1).
    EXPECT_TRUE(IsLatticePoint(-3, 1e20));
    EXPECT_FALSE(IsLatticePoint(0, 3.5));
    EXPECT_FALSE(IsLatticePoint(-0.5, 2));
    EXPECT_FALSE(IsLatticePoint(std::numeric_limits<double>::infinity(), 0));
    EXPECT_FALSE(IsLatticePoint(0, std::nan("")));
}

TEST(LatticeModeFor, WholeNumberRowOrAccuracy) {
    EXPECT_TRUE(AsksForWholeNumbers("x,y∈N"));
    EXPECT_TRUE(AsksForWholeNumbers("x∈N"));
    EXPECT_FALSE(AsksForWholeNumbers("x,y∈R"));
    EXPECT_FALSE(AsksForWholeNumbers("x+y≤4"));
    // Either source is enough for lattice mode: a whole-number row, or an accuracy factor above 1,
    // where 10 means tenths.
    EXPECT_FALSE(LatticeModeFor(false, 1));
    EXPECT_TRUE(LatticeModeFor(true, 1));
    EXPECT_TRUE(LatticeModeFor(false, 10));
    EXPECT_TRUE(LatticeModeFor(false, 100));
}

TEST(ResultSentence, OnePerCombination) {
    // The minimum flag comes first. Both are bools, so swapped arguments would still compile and
    // show up just in the two mixed cases.
    EXPECT_EQ(ResultSentence(false, false), "没有最小值和最大值");
    EXPECT_EQ(ResultSentence(true, false), "有最小值,没有最大值");
    EXPECT_EQ(ResultSentence(false, true), "有最大值,没有最小值");
    EXPECT_EQ(ResultSentence(true, true), "有最小值和最大值");
}

} // namespace
