#include "optimise/slope_range.h"

#include "random_rows.h"

#include <gtest/gtest.h>

namespace {

bool Same(const ExactPoint& a, const ExactPoint& b) {
    return a.x == b.x && a.y == b.y;
}

/// The objective of slope k with the y coefficient of sign s: (−k·s)·x + s·y.
ExactObjective WithSlope(const mpq_class& k, int s) {
    return {-k * s, s, 0};
}

const ExactOptimum& Pick(const ExactSolution& s, bool maximum) {
    return maximum ? s.maximum : s.minimum;
}

bool UniqueAt(const ExactOptimum& o, const ExactPoint& p) {
    return o.exists && !o.infinitelyMany && o.points.size() == 1 && Same(o.points[0], p);
}

/// Every corner that is the only optimum gets a slope range holding its own slope; solved
/// again at slopes just inside each end the corner stays the only optimum, at the end the
/// optimum takes a whole edge through it, and just outside the corner is no optimum at all.
TEST(SlopeRange, EndsAgreeWithSolvingAtNeighbouringSlopes) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> coefficient(-4, 4);
    int checked = 0;
    for (int trial = 0; trial < 1000; ++trial) {
        const std::vector<ExactInequality> rows = RandomRows(random, false);
        const ExactObjective objective{coefficient(random), coefficient(random), 0};
        if (sgn(objective.b) == 0)
            continue;
        const ExactSolution solution = SolveRows(rows, objective);
        const int s = sgn(objective.b);
        const mpq_class own = -objective.a / objective.b;
        for (bool maximum : {false, true}) {
            const ExactOptimum& optimum = Pick(solution, maximum);
            if (!optimum.exists || optimum.infinitelyMany)
                continue;
            const ExactPoint corner = optimum.points.front();
            const std::optional<CornerEdges> edges = EdgesAt(rows, corner);
            // A region that is a point or a segment has no edges to turn between.
            if (solution.region.corners.size() < 3)
                continue;
            ASSERT_TRUE(edges.has_value());
            const SlopeRange range = CornerSlopeRange(*edges, s, maximum);
            ASSERT_TRUE(range.exists);
            ASSERT_TRUE(!range.low || *range.low < own);
            ASSERT_TRUE(!range.high || own < *range.high);
            const mpq_class width =
                range.low && range.high ? mpq_class(*range.high - *range.low) : mpq_class(1);
            const mpq_class nudge = width / 1000;
            const auto at = [&](const mpq_class& k) {
                return Pick(SolveRows(rows, WithSlope(k, s)), maximum);
            };
            const auto checkEnd = [&](const mpq_class& end, int inward) {
                EXPECT_TRUE(UniqueAt(at(end + inward * nudge), corner)) << end.get_str();
                const ExactOptimum onEdge = at(end);
                EXPECT_TRUE(onEdge.exists && onEdge.infinitelyMany) << end.get_str();
                const ExactObjective edgeObjective = WithSlope(end, s);
                EXPECT_EQ(onEdge.value, edgeObjective.Value(corner));
                const ExactOptimum outside = at(end - inward * nudge);
                EXPECT_TRUE(!outside.exists ||
                            outside.value != WithSlope(end - inward * nudge, s).Value(corner))
                    << end.get_str();
            };
            if (range.low)
                checkEnd(*range.low, 1);
            else
                EXPECT_TRUE(UniqueAt(at(own - 1000), corner));
            if (range.high)
                checkEnd(*range.high, -1);
            else
                EXPECT_TRUE(UniqueAt(at(own + 1000), corner));
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}

TEST(SlopeRange, TextNamesEachEndByItsEdge) {
    // x+2y≤8 and 3x+y≤9 meet at (2,3); z = x+y is largest there for −3 < k < −1/2.
    const std::vector<ExactInequality> rows = {{1, 2, 8, Relation::LessEqual},
                                               {3, 1, 9, Relation::LessEqual},
                                               {1, 0, 0, Relation::GreaterEqual},
                                               {0, 1, 0, Relation::GreaterEqual}};
    const std::optional<CornerEdges> edges = EdgesAt(rows, {2, 3});
    ASSERT_TRUE(edges.has_value());
    struct Case {
        int bSign;
        bool maximum;
        std::string text;
    };
    const Case cases[] = {
        {1, true,
         "斜率范围：当目标函数直线的斜率 k 满足 -3<k<-1/2 时（y 的系数保持为正），z "
         "仅在点C(2,3)处取得最大值；k=-3（与直线 3x+y=9 平行）或k=-1/2（与直线 x+2y=8 "
         "平行）时，有无穷多个最优解。"},
        // With y's coefficient negative the same corner is the minimum for the same slopes.
        {-1, false,
         "斜率范围：当目标函数直线的斜率 k 满足 -3<k<-1/2 时（y 的系数保持为负），z "
         "仅在点C(2,3)处取得最小值；k=-3（与直线 3x+y=9 平行）或k=-1/2（与直线 x+2y=8 "
         "平行）时，有无穷多个最优解。"},
        {1, false, "斜率无论取何值，z 都不会在点C(2,3)处取得最小值（y 的系数保持为正）。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SlopeRangeText(CornerSlopeRange(*edges, c.bSign, c.maximum), rows, "C(2,3)",
                                 c.bSign, c.maximum),
                  c.text);
    }
}

TEST(CornerEdges, ALineThroughTheCornerThatIsNoEdgeIsPassedOver) {
    // x+y≤2 also passes through the corner (1,1) of x≤1, y≤1 but cuts nothing there.
    const std::vector<ExactInequality> rows = {{1, 0, 1, Relation::LessEqual},
                                               {1, 1, 2, Relation::LessEqual},
                                               {0, 1, 1, Relation::LessEqual},
                                               {1, 0, 0, Relation::GreaterEqual},
                                               {0, 1, 0, Relation::GreaterEqual}};
    const std::optional<CornerEdges> edges = EdgesAt(rows, {1, 1});
    ASSERT_TRUE(edges.has_value());
    EXPECT_EQ(edges->first, 0u);
    EXPECT_EQ(edges->second, 2u);
}

} // namespace
