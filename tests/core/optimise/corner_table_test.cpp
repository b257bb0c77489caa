/*
 * Compares the corner table of a two-variable linear optimisation problem, its notes, its
 * tab-separated text and the captions of a line through a corner with the exact Chinese wording
 * and number formats expected. The first tests build a solution by hand from small helpers, so
 * BuildCornerTable is exercised without the solver and one aspect can be varied at a time. Later
 * tests send inequalities through SolveExact first, which also settles the corner order and the
 * shape of the optimal set. Rows flattens a section into strings, so one list comparison covers
 * coordinates, value, mark and order.
 */
#include "exact_test_rows.h"
#include "optimise/corner_table.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <utility>

namespace {

using ::testing::ElementsAre;

ExactPoint P(const char* x, const char* y) {
    return {Q(x), Q(y)};
}

ExactObjective Z(const char* a, const char* b, const char* constant = "0") {
    return {Q(a), Q(b), Q(constant)};
}

// Leaves the face and its geometry at their defaults, so the tables built from it carry no
// sentence about the set of optimal points, even when several points are listed; OnLine fills that
// part in. A default ExactOptimum, written {} in the tests, stands for "no optimum".
ExactOptimum At(const char* value, std::vector<ExactPoint> points, bool many = false) {
    ExactOptimum o;
    o.exists = true;
    o.value = Q(value);
    o.points = std::move(points);
    o.infinitelyMany = many;
    return o;
}

/// An optimum along the whole line y = c.
ExactOptimum OnLine(ExactOptimum o, const char* c) {
    // The line is a*x + b*y = c with a=0 and b=1, and the direction (1,0) runs along it. The
    // points already in o must lie on that same line, since nothing here checks it.
    o.face = OptimumFace::Line;
    o.direction = P("1", "0");
    o.line = {Q("0"), Q("1"), Q(c)};
    return o;
}

/// A solved problem as the exact solver reports it.
ExactSolution Solved(std::vector<ExactPoint> corners, std::vector<ExactRegion::Ray> rays,
                     ExactOptimum minimum, ExactOptimum maximum) {
    ExactSolution s;
    s.region.empty = false;
    // Must come before rays is moved from below, because a moved-from vector no longer tells
    // whether there were any. The supremum stays unset; a test with an open bound adds it
    // afterwards.
    s.region.bounded = rays.empty();
    s.region.corners = std::move(corners);
    s.region.rays = std::move(rays);
    s.minimum = std::move(minimum);
    s.maximum = std::move(maximum);
    return s;
}

/// Each row as "x y z mark".
std::vector<std::string> Rows(const CornerSection& section) {
    std::vector<std::string> rows;
    // An unmarked row gives three fields and no trailing space, as in "0 4 4", so a comparison
    // fails on an unwanted mark as well as on a missing one.
    for (const CornerRow& r : section.rows)
        rows.push_back(r.x + " " + r.y + " " + r.zText + (r.mark.empty() ? "" : " " + r.mark));
    return rows;
}

TEST(CornerTable, TriangleInRegionOrderWithValuesAndMarks) {
    // x+y<=4, x>=0, y>=0; z = 2x+y.
    const ExactSolution s = Solved({P("0", "0"), P("4", "0"), P("0", "4")}, {},
                                   At("0", {P("0", "0")}), At("8", {P("4", "0")}));
    const CornerTable table = BuildCornerTable(s, Z("2", "1"), "2x+y", false, {});
    EXPECT_EQ(table.zHeading, "z=2x+y");
    ASSERT_EQ(table.sections.size(), 1u);
    EXPECT_EQ(table.sections[0].title, "可行域的角点");
    EXPECT_THAT(Rows(table.sections[0]), ElementsAre("0 0 0 最小", "4 0 8 最大", "0 4 4"));
    // The region is bounded and both optima are plain points, so there is nothing to add. The
    // slope range needs the inequality rows, which this call leaves out.
    EXPECT_TRUE(table.notes.empty());
}

TEST(CornerTable, PentagonInFractionsAndInDecimals) {
    // 2x<=5, y<=3, x+y<=5, x>=0, y>=0; z = 3x+2y+1.
    const ExactSolution s =
        Solved({P("0", "0"), P("5/2", "0"), P("5/2", "5/2"), P("2", "3"), P("0", "3")}, {},
               At("1", {P("0", "0")}), At("27/2", {P("5/2", "5/2")}));
    const ExactObjective z = Z("3", "2", "1");
    // The constant counts in z: at (5/2,5/2) it is 15/2 + 5 + 1 = 27/2.
    EXPECT_THAT(Rows(BuildCornerTable(s, z, "3x+2y+1", false, {100, true}).sections[0]),
                ElementsAre("0 0 1 最小", "5/2 0 17/2", "5/2 5/2 27/2 最大", "2 3 13", "0 3 7"));
    // z is rounded from its exact value, not computed from the rounded coordinates: the third row
    // shows 2 and 2, which would give 3*2 + 2*2 + 1 = 11, but 27/2 = 13.5 rounds to the even 14.
    // In the same way 17/2 = 8.5 becomes 8.
    EXPECT_THAT(Rows(BuildCornerTable(s, z, "3x+2y+1", false, {1, false}).sections[0]),
                ElementsAre("0 0 1 最小", "2 0 8", "2 2 14 最大", "2 3 13", "0 3 7"))
        << "no decimal places: 2.5 shows as 2, halves to even";
}

TEST(CornerTable, OptimalEdgeMarksBothEnds) {
    // x+2y<=8, 3x+2y<=12, x>=0, y>=0; z = 3x+2y is parallel to the second row.
    const ExactSolution s = Solved({P("0", "0"), P("4", "0"), P("2", "3"), P("0", "4")}, {},
                                   At("0", {P("0", "0")}), At("12", {P("4", "0"), P("2", "3")}));
    // z is 3*4 + 0 = 12 at (4,0) and 3*2 + 2*3 = 12 at (2,3), so both ends of the edge carry the
    // maximum mark, while (0,4) gives 8 and stays unmarked.
    EXPECT_THAT(Rows(BuildCornerTable(s, Z("3", "2"), "3x+2y", false, {}).sections[0]),
                ElementsAre("0 0 0 最小", "4 0 12 最大", "2 3 12 最大", "0 4 8"));
}

// The second ray is given as (0,3/2) but the note must say (0,1), so directions are reduced before
// they are written. What z does follows from the sign of its change along the ray: for z = x+y
// both directions add 1.
TEST(CornerTable, UnboundedRegionSaysWhatZDoesAlongEachEdge) {
    // x>=0, y>=0, x+y>=2.
    const ExactSolution s = Solved({P("2", "0"), P("0", "2")},
                                   {{P("2", "0"), P("1", "0")}, {P("0", "2"), P("0", "3/2")}},
                                   At("2", {P("2", "0"), P("0", "2")}), {});
    const CornerTable grows = BuildCornerTable(s, Z("1", "1"), "x+y", false, {});
    EXPECT_THAT(Rows(grows.sections[0]), ElementsAre("2 0 2 最小", "0 2 2 最小"));
    EXPECT_THAT(grows.notes, ElementsAre("从角点(2,0)沿方向(1,0)：z 无限增大，没有最大值。",
                                         "从角点(0,2)沿方向(0,1)：z 无限增大，没有最大值。"));

    // Same region with z = -y. Along (1,0) z changes by 0, so the note gives the constant value 0;
    // along (0,1) it changes by -1, so the note reports a missing minimum instead of a missing
    // maximum.
    ExactSolution level = s;
    level.minimum = {};
    level.maximum = At("0", {P("2", "0")}, true);
    const CornerTable along = BuildCornerTable(level, Z("0", "-1"), "-y", false, {});
    EXPECT_THAT(Rows(along.sections[0]), ElementsAre("2 0 0 最大", "0 2 -2"));
    EXPECT_THAT(along.notes, ElementsAre("从角点(2,0)沿方向(1,0)：z 保持为 0 不变。",
                                         "从角点(0,2)沿方向(0,1)：z 无限减小，没有最小值。"));
}

// The rays start at points that are not corners, so the notes say 点 where the unbounded region
// above says 角点. The section itself still exists with no rows, and the notes go from the missing
// corners to the rays, then the minimum, then the maximum.
TEST(CornerTable, RegionsWithoutCorners) {
    // y<=2, y>=-1: a strip; z = y reaches both optima along whole lines.
    ExactSolution strip = Solved({},
                                 {{P("0", "2"), P("1", "0")},
                                  {P("0", "2"), P("-1", "0")},
                                  {P("0", "-1"), P("1", "0")},
                                  {P("0", "-1"), P("-1", "0")}},
                                 OnLine(At("-1", {P("0", "-1")}, true), "-1"),
                                 OnLine(At("2", {P("0", "2")}, true), "2"));
    const CornerTable table = BuildCornerTable(strip, Z("0", "1"), "y", false, {});
    EXPECT_TRUE(table.sections[0].rows.empty());
    EXPECT_THAT(table.notes,
                ElementsAre("可行域没有角点。", "从点(0,2)沿方向(1,0)：z 保持为 2 不变。",
                            "从点(0,2)沿方向(-1,0)：z 保持为 2 不变。",
                            "从点(0,-1)沿方向(1,0)：z 保持为 -1 不变。",
                            "从点(0,-1)沿方向(-1,0)：z 保持为 -1 不变。",
                            "z 的最小值为 -1，其解为直线 y=-1 上的所有点。",
                            "z 的最大值为 2，其解为直线 y=2 上的所有点。"));

    // A default solution counts as an empty region; its single note replaces everything about rays
    // and optima.
    ExactSolution empty;
    EXPECT_THAT(BuildCornerTable(empty, Z("1", "1"), "x+y", false, {}).notes,
                ElementsAre("可行域是空集，没有角点。"));
}

TEST(CornerTable, StrictRowLeavesTheBestCornerOut) {
    // x+y<4, x>=0, y>=0: the maximum 4 is approached, never reached.
    ExactSolution s =
        Solved({P("0", "0"), P("4", "0"), P("0", "4")}, {}, At("0", {P("0", "0")}), {});
    // The corners (4,0) and (0,4) have z = 4 but lie on the strict row, so neither may be marked
    // as the maximum. The note takes both the value 4 and the dashed line x+y=4 from this bound.
    s.supremum = OpenBound{Q("4"), {Q("1"), Q("1"), Q("4")}};
    const CornerTable table = BuildCornerTable(s, Z("1", "1"), "x+y", false, {});
    EXPECT_THAT(Rows(table.sections[0]), ElementsAre("0 0 0 最小", "4 0 4", "0 4 4"));
    EXPECT_THAT(table.notes,
                ElementsAre("没有最大值，Z 可无限接近 4，但取不到（边界 x+y=4 为虚线）。"));
}

TEST(CornerTable, WholeNumbersListTheOptimalLatticePointsThenTheRealCorners) {
    // x+y<=3.5, x>=0, y>=0 with x,y in N; z = x+y.
    const ExactSolution s =
        Solved({P("0", "0"), P("7/2", "0"), P("0", "7/2")}, {}, At("0", {P("0", "0")}),
               At("3", {P("0", "3"), P("1", "2"), P("2", "1"), P("3", "0")}));
    // The two sections are marked independently: the lattice maximum is 3, while among the real
    // corners the best is 7/2. The second section therefore cannot take its marks from s.maximum,
    // which describes the lattice points.
    const CornerTable table = BuildCornerTable(s, Z("1", "1"), "x+y", true, {100, true});
    ASSERT_EQ(table.sections.size(), 2u);
    EXPECT_EQ(table.sections[0].title, "最优整点");
    EXPECT_THAT(Rows(table.sections[0]),
                ElementsAre("0 0 0 最小", "0 3 3 最大", "1 2 3 最大", "2 1 3 最大", "3 0 3 最大"));
    EXPECT_EQ(table.sections[1].title, "实数可行域的角点（供比较）");
    EXPECT_THAT(Rows(table.sections[1]),
                ElementsAre("0 0 0 最小", "7/2 0 7/2 最大", "0 7/2 7/2 最大"));
    EXPECT_TRUE(table.notes.empty());

    // One lattice point is both optima; an unbounded lattice optimum is not listed.
    ExactSolution single = Solved({P("0", "0"), P("1/2", "0"), P("0", "1/2")}, {},
                                  At("0", {P("0", "0")}), At("0", {P("0", "0")}));
    // A point that is both optima gets one row with both marks joined, not two rows.
    EXPECT_THAT(Rows(BuildCornerTable(single, Z("1", "1"), "x+y", true, {}).sections[0]),
                ElementsAre("0 0 0 最小、最大"));
    ExactSolution open =
        Solved({P("0", "0")}, {{P("0", "0"), P("1", "0")}, {P("0", "0"), P("0", "1")}},
               At("0", {P("0", "0")}), {});
    // With no lattice maximum the first note speaks of lattice points, and the ray notes for the
    // real region follow. The real corner (0,0) gets the minimum mark and no maximum mark, because
    // z grows along both rays.
    const CornerTable openTable = BuildCornerTable(open, Z("1", "1"), "x+y", true, {});
    EXPECT_THAT(Rows(openTable.sections[1]), ElementsAre("0 0 0 最小"));
    EXPECT_THAT(openTable.notes, ElementsAre("在整点中 z 没有最大值。",
                                             "从角点(0,0)沿方向(1,0)：z 无限增大，没有最大值。",
                                             "从角点(0,0)沿方向(0,1)：z 无限增大，没有最大值。"));
}

TEST(CornerTable, CopiedTextIsTabSeparated) {
    const ExactSolution s = Solved({P("0", "0"), P("4", "0"), P("5/2", "2"), P("0", "4")},
                                   {{P("0", "4"), P("-1", "1")}}, {}, At("23/2", {P("5/2", "2")}));
    const CornerTable table = BuildCornerTable(s, Z("3", "2"), "3x+2y", false, {100, true});
    // An unmarked row keeps its last tab, so each table line has four columns when pasted. A blank
    // line separates the section from the notes. Along (-1,1) z changes by -3 + 2 = -1, hence the
    // decreasing note.
    EXPECT_EQ(CornerTableTsv(table), "可行域的角点\n"
                                     "x\ty\tz=3x+2y\t最值\n"
                                     "0\t0\t0\t\n"
                                     "4\t0\t12\t\n"
                                     "5/2\t2\t23/2\t最大\n"
                                     "0\t4\t8\t\n"
                                     "\n"
                                     "从角点(0,4)沿方向(-1,1)：z 无限减小，没有最小值。\n");

    const CornerTable lattice = BuildCornerTable(s, Z("3", "2"), "3x+2y", true, {100, false});
    // The lattice section lists the points of the optimum as given, here the fractional (5/2,2),
    // without testing that they are whole. Matching just the start leaves the real corners' rows
    // to the other tests.
    EXPECT_THAT(CornerTableTsv(lattice), ::testing::StartsWith("最优整点\n"
                                                               "x\ty\tz=3x+2y\t最值\n"
                                                               "2.5\t2\t11.5\t最大\n"
                                                               "\n"
                                                               "实数可行域的角点（供比较）\n"));
}

} // namespace

namespace {

TEST(CornerLineTexts, TheLineThroughACornerAsTheDragWritesIt) {
    const CornerLineTexts fractions =
        CornerLineTextsFor("3x+2y", P("5/2", "2"), Q("23/2"), {100, true});
    // The caption has a space after the equals sign and the handle hint has none; both are
    // compared literally.
    EXPECT_EQ(fractions.caption, "直线: 3x+2y= 23/2");
    EXPECT_EQ(fractions.pointCaption, "通过点:(5/2,2)");
    EXPECT_EQ(fractions.handleHint, "拖动目标函数3x+2y=23/2通过点:(5/2,2)");
    EXPECT_EQ(CornerLineTextsFor("3x+2y", P("5/2", "2"), Q("23/2"), {100, false}).caption,
              "直线: 3x+2y= 11.5");
}

} // namespace

namespace {

/// Worked problems through the solver itself: the corner order, the values and the notes.
TEST(CornerTableOfSolvedProblems, OrderValuesMarksAndNotes) {
    const struct {
        const char* name;
        std::vector<ExactInequality> rows;
        const char* a;
        const char* b;
        bool lattice;
        // Two entries for lattice problems, the optimal lattice points first and the real corners
        // second; otherwise one.
        std::vector<std::vector<std::string>> sections; ///< rows of each section
        std::vector<std::string> notes;
    } cases[] = {
        {"textbook: max 3x+2y, optimal edge",
         {Row("1", "2", "<=", "8"), Row("3", "2", "<=", "12"), Row("1", "0", ">=", "0"),
          Row("0", "1", ">=", "0")},
         "3",
         "2",
         false,
         {{"0 0 0 最小", "4 0 12 最大", "2 3 12 最大", "0 4 8"}},
         {"z 的最大值为 12，其解为连接点(2,3)和点(4,0)之间线段上的所有点。"}},
        {"triangle listed from its lowest-left corner",
         {Row("1", "1", "<=", "4"), Row("1", "0", ">=", "0"), Row("0", "1", ">=", "0")},
         "2",
         "1",
         false,
         {{"0 0 0 最小", "4 0 8 最大", "0 4 4"}},
         {}},
        {"pentagon with fractional corners",
         {Row("2", "0", "<=", "5"), Row("0", "1", "<=", "3"), Row("1", "1", "<=", "5"),
          Row("1", "0", ">=", "0"), Row("0", "1", ">=", "0")},
         "3",
         "2",
         false,
         {{"0 0 0 最小", "5/2 0 15/2", "5/2 5/2 25/2 最大", "2 3 12", "0 3 6"}},
         {}},
        {"unbounded: the edges leave the corners",
         {Row("1", "0", ">=", "0"), Row("0", "1", ">=", "0"), Row("1", "1", ">=", "2")},
         "1",
         "1",
         false,
         {{"2 0 2 最小", "0 2 2 最小"}},
         {"从角点(2,0)沿方向(1,0)：z 无限增大，没有最大值。",
          "从角点(0,2)沿方向(0,1)：z 无限增大，没有最大值。",
          "z 的最小值为 2，其解为连接点(0,2)和点(2,0)之间线段上的所有点。"}},
        {"whole numbers beside the real corners",
         {Row("1", "1", "<=", "7/2"), Row("1", "0", ">=", "0"), Row("0", "1", ">=", "0")},
         "1",
         "1",
         true,
         {{"0 0 0 最小", "0 3 3 最大", "1 2 3 最大", "2 1 3 最大", "3 0 3 最大"},
          {"0 0 0 最小", "7/2 0 7/2 最大", "0 7/2 7/2 最大"}},
         {"z 的最大值为 3，共4个最优整数解：(0,3)，(1,2)，(2,1)，(3,0)。"}},
    };
    // Unlike the hand-built solutions, these carry a face from the solver, so ties also produce a
    // sentence naming the segment or the lattice points. In the bounded regions the real corners
    // run counterclockwise from (0,0).
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ExactProblem problem = Problem(c.rows, c.a, c.b, c.lattice);
        const CornerTable table =
            BuildCornerTable(SolveExact(problem), problem.objective, "z", c.lattice, {100, true});
        // Fatal on purpose: the loop below indexes table.sections by the expected count.
        ASSERT_EQ(table.sections.size(), c.sections.size());
        for (std::size_t i = 0; i < c.sections.size(); ++i)
            EXPECT_EQ(Rows(table.sections[i]), c.sections[i]);
        EXPECT_EQ(table.notes, c.notes);
    }
}

TEST(CornerTableOfSolvedProblems, AStripHasNoCornersAndSaysWhereTheOptimaLie) {
    const ExactProblem problem =
        Problem({Row("0", "1", "<=", "2"), Row("0", "1", ">=", "-1")}, "0", "1");
    const CornerTable table =
        BuildCornerTable(SolveExact(problem), problem.objective, "y", false, {100, true});
    EXPECT_TRUE(table.sections[0].rows.empty());
    // Stops the test before front() is called on an empty vector, which would be undefined.
    ASSERT_FALSE(table.notes.empty());
    EXPECT_EQ(table.notes.front(), "可行域没有角点。");
    EXPECT_THAT(table.notes,
                ::testing::Contains("z 的最大值为 2，其解为直线 y=2 上的所有点。"));
    EXPECT_THAT(table.notes, ::testing::Contains("z 的最小值为 -1，其解为直线 y=-1 上的所有点。"));
}

} // namespace

namespace {

TEST(CornerAnswers, ExactTextsBesideTheNearestDoubles) {
    const ExactSolution s = Solved({P("0", "0"), P("4", "0"), P("5/2", "2"), P("1/3", "4")}, {}, {},
                                   At("23/2", {P("5/2", "2")}));
    const std::vector<CornerAnswer> corners = CornerAnswers(s, Z("3", "2"));
    ASSERT_EQ(corners.size(), 4u);
    // 5/2 and 23/2 are exact as doubles, so whole-struct equality works here. 1/3 is not, so the
    // next corner is checked by its exact text and a tolerant double comparison; its z is 3*(1/3)
    // + 2*4 = 9.
    EXPECT_EQ(corners[2], (CornerAnswer{{2.5, 2}, {"5/2", "2"}, 11.5, "23/2"}));
    EXPECT_EQ(corners[3].exact[0], "1/3");
    EXPECT_DOUBLE_EQ(corners[3].point[0], 1.0 / 3);
    EXPECT_EQ(corners[3].zExact, "9");
}

TEST(CornerTable, OnlyOptimalCornersGetTheirSlopeRange) {
    // x+2y≤8, 3x+y≤9, x≥0, y≥0. z = x+y: the minimum (0,0) and the maximum (2,3) are single
    // corners; z = x+2y: the maximum lies on the edge x+2y=8 and has no slope range.
    const std::vector<ExactInequality> rows = {{1, 2, 8, Relation::LessEqual},
                                               {3, 1, 9, Relation::LessEqual},
                                               {1, 0, 0, Relation::GreaterEqual},
                                               {0, 1, 0, Relation::GreaterEqual}};
    ExactProblem problem;
    for (std::size_t i = 0; i < rows.size(); ++i)
        problem.rows.push_back({rows[i], static_cast<int>(i)});
    problem.objective = Z("1", "1");
    // Passing the rows is what enables the slope notes. For z = x+y the slope is -1, and the rows
    // meeting at (2,3) have slopes -3 and -1/2, giving -3<k<-1/2. At (0,0) the line x=0 is
    // vertical and sets no finite limit, so k<0 remains.
    const CornerTable corners = BuildCornerTable(SolveExact(problem), problem.objective, "x+y",
                                                 false, {}, rows);
    EXPECT_THAT(corners.notes,
                ElementsAre("斜率范围：当目标函数直线的斜率 k 满足 k<0 时（y 的系数保持为正），z "
                            "仅在点(0,0)处取得最小值；k=0（与直线 y=0 平行）时，有无穷多个最优解。",
                            "斜率范围：当目标函数直线的斜率 k 满足 -3<k<-1/2 时（y 的系数保持为正），z "
                            "仅在点(2,3)处取得最大值；k=-3（与直线 3x+y=9 平行）或k=-1/2（与直线 "
                            "x+2y=8 平行）时，有无穷多个最优解。"));
    problem.objective = Z("1", "2");
    const CornerTable edge = BuildCornerTable(SolveExact(problem), problem.objective, "x+2y",
                                              false, {}, rows);
    std::vector<std::string> slopeNotes;
    // Other notes, such as the one for the optimal edge, are skipped. z = x+2y equals 8 at both
    // (2,3) and (0,4), so the minimum at (0,0) alone keeps a slope range.
    for (const std::string& note : edge.notes)
        if (note.starts_with("斜率范围"))
            slopeNotes.push_back(note);
    ASSERT_EQ(slopeNotes.size(), 1u);
    EXPECT_NE(slopeNotes[0].find("最小值"), std::string::npos);
}

} // namespace
