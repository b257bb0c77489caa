/*
 * Runs FindIntersections on rows of inequality text, at times with an objective line, and checks
 * the table it returns or fills: boundary equations, and points with search coordinates, pixel
 * position and label. Input builds the common case with a fixed view, and ExpectTable compares a
 * whole table entry by entry. Position matters as much as content: crossings of line pairs come
 * first, in row order, then line by line the y-axis point before the x-axis point, so a reordered
 * search fails even if it finds the same points.
 */
#include "model/intersections.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string kCrLf = "\r\n";
// Ends with the opening bracket; the three label builders close it after the point text.
const std::string kCoordinates = "\u76F8\u4EA4\u70B9\u7684\u5750\u6807\u662F:("; // 相交点的坐标是:(

// The order of p and q is part of the text, so a comparison also fixes which line of a pair is
// named first: the earlier one.
std::string PairLabel(const std::string& p, const std::string& q, const std::string& point) {
    return p + "\u548C" + q + kCrLf + kCoordinates + point + ")";
}
std::string YAxisLabel(const std::string& p, const std::string& point) {
    return p + "\u548Cy\u8F74" + kCrLf + kCoordinates + point + ")";
}
std::string XAxisLabel(const std::string& p, const std::string& point) {
    return p + "\u548Cx\u8F74" + kCrLf + kCoordinates + point + ")";
}

// X and Y carry the precision factor, while the pixels and the label do not. lineCrossing is true
// where two lines meet and false where a line meets an axis.
struct Expected {
    double X, Y; // search coordinates
    int pixelX, pixelY;
    bool lineCrossing;
    std::string label;
};

void ExpectTable(const IntersectionTable& table, const std::vector<Expected>& expected) {
    // The loop indexes the table by the expected count, so a wrong size has to stop here. The
    // assertion leaves only this helper; the calling test goes on.
    ASSERT_EQ(table.points.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
        SCOPED_TRACE("entry " + std::to_string(k));
        const IntersectionPoint& p = table.points[k];
        // Allows a few units in the last place, which computed values such as 1/3 need; pixels and
        // labels must match exactly.
        EXPECT_DOUBLE_EQ(p.X, expected[k].X);
        EXPECT_DOUBLE_EQ(p.Y, expected[k].Y);
        EXPECT_EQ(p.pixelX, expected[k].pixelX);
        EXPECT_EQ(p.pixelY, expected[k].pixelY);
        EXPECT_EQ(p.lineCrossing, expected[k].lineCrossing);
        EXPECT_EQ(p.label, expected[k].label);
    }
}

// The usual view: origin at (400, 300), 50 pixels per unit.
IntersectionInput Input(const std::vector<std::string>& rows, int precisionFactor = 1) {
    IntersectionInput in;
    in.rows.assign(rows.begin(), rows.end());
    in.precisionFactor = precisionFactor;
    // Pixel y grows downwards: (3, 1) lands on 400 + 3·50 = 550 and 300 - 1·50 = 250.
    in.view = View{400, 300, 50};
    return in;
}

} // namespace

// Adding x+y=4 and x-y=2 gives 2x = 6, hence (3, 1). Two lines that both cut both axes give one
// crossing and four axis points.
TEST(FindIntersections, TwoLinesGiveTheirCrossingThenTheAxes) {
    const std::vector<std::string> rows{"x+y\u22644", "x-y\u22652"};
    const IntersectionTable table = FindIntersections(Input(rows));
    EXPECT_EQ(table.boundaryEquations, (std::vector<std::string>{"x+y=4", "x-y=2"}));
    ExpectTable(table, {
                           {3, 1, 550, 250, true, PairLabel("x+y=4", "x-y=2", "3,1")},
                           {0, 4, 400, 100, false, YAxisLabel("x+y=4", "0,4")},
                           {4, 0, 600, 300, false, XAxisLabel("x+y=4", "4,0")},
                           {0, -2, 400, 400, false, YAxisLabel("x-y=2", "0,-2")},
                           {2, 0, 500, 300, false, XAxisLabel("x-y=2", "2,0")},
                       });
}

// With factor 10 the lines behave as x+y=40 and x-y=20 in search coordinates, so they cross at
// (30, 10). Pixels and label text must come out as with factor 1, which means the factor is
// divided out again for both.
TEST(FindIntersections, PrecisionFactorScalesSearchCoordinatesOnly) {
    const std::vector<std::string> rows{"x+y\u22644", "x-y\u22652"};
    const IntersectionTable table = FindIntersections(Input(rows, 10));
    ASSERT_EQ(table.points.size(), 5u);
    const IntersectionPoint& p = table.points[0];
    EXPECT_DOUBLE_EQ(p.X, 30);
    EXPECT_DOUBLE_EQ(p.Y, 10);
    EXPECT_EQ(p.pixelX, 550);
    EXPECT_EQ(p.pixelY, 250);
    EXPECT_EQ(p.label, PairLabel("x+y=4", "x-y=2", "3,1"));
    EXPECT_DOUBLE_EQ(table.points[1].Y, 40);
    EXPECT_EQ(table.points[1].label, YAxisLabel("x+y=4", "0,4"));
}

// A line parallel to an axis has no point on it, parallel lines have no crossing, and equal points
// are not merged. Three lines through (1, 1) therefore give 3 crossings plus 1, 1 and 2 axis
// points, 7 entries in all. For 3x=1 the pixel is 400 + 50/3 = 416.67, rounded to 417, while the
// label keeps 15 digits.
TEST(FindIntersections, ParallelVerticalHorizontalAndRepeatedPoints) {
    const struct {
        const char* name;
        std::vector<std::string> rows;
        std::vector<Expected> points;
    } cases[] = {
        {"parallel lines have no crossing",
         {"x+y\u22641", "2x+2y\u22655"},
         {{0, 1, 400, 250, false, YAxisLabel("x+y=1", "0,1")},
          {1, 0, 450, 300, false, XAxisLabel("x+y=1", "1,0")},
          {0, 2.5, 400, 175, false, YAxisLabel("2x+2y=5", "0,2.5")},
          {2.5, 0, 525, 300, false, XAxisLabel("2x+2y=5", "2.5,0")}}},
        {"a vertical line meets only the x axis",
         {"x=3"},
         {{3, 0, 550, 300, false, XAxisLabel("x=3", "3,0")}}},
        {"a horizontal line meets only the y axis",
         {"y<2"},
         {{0, 2, 400, 200, false, YAxisLabel("y=2", "0,2")}}},
        {"vertical and horizontal",
         {"x=3", "y>2"},
         {{3, 2, 550, 200, true, PairLabel("x=3", "y=2", "3,2")},
          {3, 0, 550, 300, false, XAxisLabel("x=3", "3,0")},
          {0, 2, 400, 200, false, YAxisLabel("y=2", "0,2")}}},
        {"a line through the origin gives (0, 0) twice",
         {"x-y=0"},
         {{0, 0, 400, 300, false, YAxisLabel("x-y=0", "0,0")},
          {0, 0, 400, 300, false, XAxisLabel("x-y=0", "0,0")}}},
        {"three lines through one point give three entries",
         {"x=1", "y=1", "x+y=2"},
         {{1, 1, 450, 250, true, PairLabel("x=1", "y=1", "1,1")},
          {1, 1, 450, 250, true, PairLabel("x=1", "x+y=2", "1,1")},
          {1, 1, 450, 250, true, PairLabel("y=1", "x+y=2", "1,1")},
          {1, 0, 450, 300, false, XAxisLabel("x=1", "1,0")},
          {0, 1, 400, 250, false, YAxisLabel("y=1", "0,1")},
          {0, 2, 400, 200, false, YAxisLabel("x+y=2", "0,2")},
          {2, 0, 500, 300, false, XAxisLabel("x+y=2", "2,0")}}},
        {"membership rows have no line",
         {"x,y\u2208N", "x=3"},
         {{3, 0, 550, 300, false, XAxisLabel("x=3", "3,0")}}},
        {"coordinates in the general number text",
         {"3x=1"},
         {{1.0 / 3, 0, 417, 300, false, XAxisLabel("3x=1", "0.333333333333333,0")}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectTable(FindIntersections(Input(c.rows)), c.points);
    }
}

// An objective is not enough to fill the table: without a row that has a boundary line, even the
// objective's own equation is left out. An empty row list gives no points either.
TEST(FindIntersections, MembershipRowsAloneGiveNothingEvenWithTheObjective) {
    const std::vector<std::string> rows{"x,y\u2208N", "x,y\u2208R"};
    IntersectionInput in = Input(rows);
    in.objective = ObjectiveLine{"2x+y", 3, 0};
    const IntersectionTable table = FindIntersections(in);
    EXPECT_TRUE(table.boundaryEquations.empty());
    EXPECT_TRUE(table.points.empty());
    EXPECT_TRUE(FindIntersections(Input({})).points.empty());
}

// The objective takes part in the pairs like a row and comes after the rows. Subtracting x+y=4
// from 2x+y=3 gives x = -1, y = 5.
TEST(FindIntersections, ObjectiveLineIsTheLastLine) {
    const std::vector<std::string> rows{"x+y\u22644"};
    IntersectionInput in = Input(rows);
    in.objective = ObjectiveLine{"2x+y", 3, 0};
    const IntersectionTable table = FindIntersections(in);
    EXPECT_EQ(table.boundaryEquations, (std::vector<std::string>{"x+y=4", "2x+y=3"}));
    ExpectTable(table, {
                           {-1, 5, 350, 50, true, PairLabel("x+y=4", "2x+y=3", "-1,5")},
                           {0, 4, 400, 100, false, YAxisLabel("x+y=4", "0,4")},
                           {4, 0, 600, 300, false, XAxisLabel("x+y=4", "4,0")},
                           {0, 3, 400, 150, false, YAxisLabel("2x+y=3", "0,3")},
                           {1.5, 0, 475, 300, false, XAxisLabel("2x+y=3", "1.5,0")},
                       });
}

TEST(FindIntersections, ObjectiveEquationShowsLevelMinusOffset) {
    // Objective 2x+y+3 (offset -3) with its line through the origin: value 3 there.
    EXPECT_EQ(ObjectiveEquation({"2x+y+3", 0, -3}), "2x+y+3=3");
    // In doubles 0.1 - 0.3 is -0.19999999999999998; the equation must show the 15-digit text -0.2.
    EXPECT_EQ(ObjectiveEquation({"x", 0.1, 0.3}), "x=-0.2");
    const std::vector<std::string> rows{"y=1"};
    IntersectionInput in = Input(rows);
    in.objective = ObjectiveLine{"2x+y+3", 0, -3};
    const IntersectionTable table = FindIntersections(in);
    // The next lines read entry 0, the crossing of y=1 with the objective's line, which exists
    // only if the offset's equation was parsed as a line.
    ASSERT_FALSE(table.points.empty());
    EXPECT_DOUBLE_EQ(table.points[0].X, -0.5); // 2x + 1 + 3 = 3
    EXPECT_DOUBLE_EQ(table.points[0].Y, 1);
}

// Both origins are odd so that the order of steps shows. Rounding 1.5 gives 2, but rounding 0.5 to
// 0 first and then adding 1 would give 1; likewise 1 - 0.5 rounds to 0, not 1.
TEST(FindIntersections, PixelPositionRoundsHalvesToEvenAfterAddingTheOrigin) {
    IntersectionInput in;
    in.rows = {"x=0.5"};
    in.view = View{1, 10, 1};
    EXPECT_EQ(FindIntersections(in).points.at(0).pixelX, 2); // Round(0.5 + 1), not 1 + Round(0.5)
    in.rows = {"y=0.5"};
    in.view = View{10, 1, 1};
    EXPECT_EQ(FindIntersections(in).points.at(0).pixelY, 0); // Round(1 - 0.5)
}

// The lines x+ky=1 all pass through (1, 0) with different slopes, so no pair is parallel and none
// is dropped. That makes 435 crossings and 60 axis points, 495 entries.
TEST(FindIntersections, TableGrowsBeyondTwoHundredFiftySixEntries) {
    std::vector<std::string> rows;
    for (int k = 1; k <= 30; ++k)
        rows.push_back("x+" + std::to_string(k) + "y\u22641");
    const IntersectionTable table = FindIntersections(Input(rows));
    ASSERT_EQ(table.points.size(), 30u * 29 / 2 + 2 * 30);
    EXPECT_TRUE(table.points[434].lineCrossing);
    EXPECT_EQ(table.points[434].label, PairLabel("x+29y=1", "x+30y=1", "1,0"));
    EXPECT_FALSE(table.points[435].lineCrossing);
    EXPECT_EQ(table.points.back().label, XAxisLabel("x+30y=1", "1,0"));
}

TEST(FindIntersections, AnEquationThatParsesToNothingKeepsThePreviousLine) {
    // The objective text "x=∈" is accepted by the solve parser; its equation holds "∈", so
    // its parse assigns nothing and the axis pass still holds the line before it.
    const std::vector<std::string> rows{"y=1"};
    IntersectionInput in = Input(rows);
    in.objective = ObjectiveLine{"x=\u2208", 0, 0};
    // The label uses the objective's own equation, its text with "=0" appended, but the
    // coordinates are those of y=1. As both entries stand for the same horizontal line, there is
    // neither a crossing nor an x-axis point.
    ExpectTable(FindIntersections(in), {{0, 1, 400, 250, false, YAxisLabel("y=1", "0,1")},
                                        {0, 1, 400, 250, false, YAxisLabel("x=\u2208=0", "0,1")}});
}

TEST(FindIntersections, RecomputingIntoAKeptTableEqualsAFreshOne) {
    const std::vector<std::string> many{"x+y\u22644", "x-y\u22652", "x=3", "y>0.5"};
    const std::vector<std::string> few{"2x+y\u22641"};
    IntersectionTable kept;
    // The sizes go from large to small to large, so entries left over from a longer run, or a
    // table that fails to grow again, would differ from the fresh result.
    for (const auto* rows : {&many, &few, &many}) {
        IntersectionInput in = Input(*rows);
        in.objective = ObjectiveLine{"x+3y", 2, 0};
        FindIntersections(in, kept);
        const IntersectionTable fresh = FindIntersections(in);
        EXPECT_EQ(kept.boundaryEquations, fresh.boundaryEquations);
        ASSERT_EQ(kept.points.size(), fresh.points.size());
        for (std::size_t k = 0; k < fresh.points.size(); ++k)
            EXPECT_EQ(kept.points[k].label, fresh.points[k].label);
    }
    // The kept table still holds the larger result here, so a run that finds no line must clear it
    // rather than just return.
    FindIntersections(Input({"x,y\u2208N"}), kept);
    EXPECT_TRUE(kept.points.empty());
    EXPECT_TRUE(kept.boundaryEquations.empty());
}
