/*
 * Checks how the feasible region is shaded, by replacing the problem's rows, redrawing and reading
 * pixels back. The shading is a lattice of blue dots, so a test pixel must have an even column and
 * row to tell inside from outside. With the origin at (400, 300) and 50 pixels per unit, x = 2 is
 * column 500.
 */
#include "plot/redraw.h"
#include "plot/parsed_rows.h"
#include "support/form_fixture.h"

class Shading : public WindowFixture {
protected:
    void Rows(std::initializer_list<const char*> texts) {
        EditProblem(*ws, [&](ProblemFile& problem) {
            problem.rows.clear();
            for (const char* t : texts) problem.rows.push_back(RowOf(t, 0x0000FF));
        });
        RedrawPlot(*ws);
    }
    bool Blue(int x, int y) const { return Pixel(x, y) == 0x0000FFu; }
    int BlueCount() const {
        int n = 0;
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 800; ++x) n += Blue(x, y);
        return n;
    }
};

TEST_F(Shading, EveryOtherColumnAndRowFromTheLeftAndBottomEdges) {
    Rows({"x\u2264-1"});
    // Lattice columns 0, 2, 4 ... and rows 600, 598, ... (even rows).
    EXPECT_TRUE(Blue(100, 100));
    EXPECT_TRUE(Blue(0, 100));
    EXPECT_FALSE(Blue(101, 100));
    EXPECT_FALSE(Blue(100, 101));
    EXPECT_FALSE(Blue(450, 100)); // x > -1
}

TEST_F(Shading, BoundaryPointsMeetNonStrictRelationsOnly) {
    // x <= 2 passes through column 500, a lattice column; y = 1 is row 250.
    Rows({"x\u22642", "y\u22651"});
    EXPECT_TRUE(Blue(500 - 2, 100)); // inside
    // A white line, so the boundary pixels stay testable.
    EditProblem(*ws, [](ProblemFile& problem) { problem.rows[0] = RowOf("x<2", 0xFFFFFF); });
    RedrawPlot(*ws);
    EXPECT_FALSE(Blue(500, 100));
    // Changing the text alone keeps the white line colour, so blue at column 500 can come from the
    // shading.
    EditProblem(*ws, [](ProblemFile& problem) { problem.rows[0].text = "x\u22642"; });
    RedrawPlot(*ws);
    EXPECT_TRUE(Blue(500, 100));
}

TEST_F(Shading, EmptyRegions) {
    Rows({"x+y=1", "x\u22650"});
    EXPECT_EQ(BlueCount(), 0);
    Rows({"x\u22651", "x\u22640"});
    EXPECT_EQ(BlueCount(), 0);
    // A membership row by itself yields no parsed constraint, and the plane must then stay
    // unshaded.
    Rows({"x,y\u2208N"});
    EXPECT_EQ(BlueCount(), 0);
    EXPECT_TRUE(ws->ParsedConstraints.empty());
}

TEST_F(Shading, LinesAndTextKeepTheirColours) {
    Rows({"x\u2265-7", "y\u2265-5"});
    EXPECT_EQ(Pixel(450, 299), 0x010101u); // x axis, inside the region
    // Column 400 and row 100 are both even and inside the region, so shading drawn over the axis
    // would show here.
    EXPECT_EQ(Pixel(400, 100), 0x010101u); // y axis
}

TEST_F(Shading, PrecisionFactorShadesTheSameArea) {
    Rows({"x+y\u22644", "x\u22650", "y\u22650"});
    const QImage one = ws->PlotBitmap.copy();
    EditProblem(*ws, [](ProblemFile& problem) { problem.precisionFactor = 10; });
    // With the cache emptied, the redraw cannot reuse rows parsed at the former factor.
    ws->ParseCache.Clear();
    RedrawPlot(*ws);
    EXPECT_EQ(ws->PlotBitmap, one);
    ASSERT_EQ(ws->ParsedConstraints.size(), 3u);
    // The bound is scaled by the factor: 4 * 10 = 40.
    EXPECT_EQ(ws->ParsedConstraints[0].C, 40);
}
