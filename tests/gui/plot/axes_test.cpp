/*
 * Checks the axes at two levels: label sizes and tick plans are computed from plain numbers, while
 * the AxesPixels cases read colours from a fixture window's picture. In a plan, tick k lies at
 * origin + k * unit * pixels per unit. Its value, mark and grid flags are tested separately
 * because they differ near the window edges.
 */
#include "axes.h"
#include "plot/redraw.h"
#include "support/form_fixture.h"

#include <algorithm>

TEST(AxesLabelSizes, FollowTheScale) {
    // The tick sizes fit a quarter of the scale, halves to even, with 8 as the least: 50 gives
    // 12.5, so 12; 62 gives 15.5, so 16; 10 gives 8.
    const struct { double ppu; int t, l; } cases[] = {
        {40, 10, 20}, {50, 12, 20}, {100, 25, 30}, {10, 8, 20}, {62, 16, 25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ppu);
        EXPECT_EQ(TickLabelSize(c.ppu), c.t);
        EXPECT_EQ(AxisLabelSize(c.ppu), c.l);
    }
}

namespace {
std::vector<int> Ks(const std::vector<AxisTick>& ticks, bool AxisTick::*what) {
    std::vector<int> out;
    for (const auto& t : ticks)
        if (t.*what) out.push_back(t.k);
    return out;
}
// Both ends are included. The default skip is the largest int, outside the ranges used here, so
// nothing is left out.
std::vector<int> Range(int from, int to, int skip = 0x7fffffff) {
    std::vector<int> out;
    for (int k = from; k <= to; ++k)
        if (k != skip) out.push_back(k);
    return out;
}
} // namespace

TEST(AxesTickPlan, WindowOf800x600WithCentredOrigin) {
    const AxesGeometry g{800, 600, 400, 300, 50, 1, false};
    const auto x = PlanXTicks(g);
    ASSERT_EQ(x.front().k, -8);
    ASSERT_EQ(x.back().k, 8);
    EXPECT_EQ(Ks(x, &AxisTick::value), Range(-7, 7, 0));
    // k = -8 lies at pixel 0 and keeps its mark; k = 8 lies at 800, past the axis end at 780, and
    // has none.
    EXPECT_EQ(Ks(x, &AxisTick::mark), Range(-8, 7));
    EXPECT_TRUE(Ks(x, &AxisTick::grid).empty());

    const auto y = PlanYTicks(g);
    ASSERT_EQ(y.front().k, -6);
    ASSERT_EQ(y.back().k, 6);
    EXPECT_EQ(Ks(y, &AxisTick::value), Range(-5, 5, 0));
    EXPECT_EQ(Ks(y, &AxisTick::mark), Range(-6, 5));
}

TEST(AxesTickPlan, LargerUnits) {
    // Unit 10 at 5 pixels per unit: ticks 50 pixels apart, every tick valued.
    const auto wide = PlanXTicks({800, 600, 400, 300, 5, 10, false});
    EXPECT_EQ(Ks(wide, &AxisTick::value), Range(-7, 6, 0)); // 7 lies at 750 > 740
    // Unit 100 at 0.25: ticks 25 pixels apart, values only at even k.
    const auto dense = PlanXTicks({800, 600, 400, 300, 0.25, 100, false});
    for (const auto& t : dense) {
        if (t.value) {
            EXPECT_EQ(t.k % 2, 0) << t.k;
        }
    }
    // Without this the loop would also pass if no tick had a value.
    EXPECT_FALSE(Ks(dense, &AxisTick::value).empty());
}

TEST(AxesTickPlan, GridOnlyWhenVisibleAndNeverOnTheAxes) {
    const auto x = PlanXTicks({800, 600, 400, 300, 50, 1, true});
    EXPECT_EQ(Ks(x, &AxisTick::grid), Range(-8, 8, 0));
    const auto y = PlanYTicks({800, 600, 400, 300, 50, 1, true});
    EXPECT_EQ(Ks(y, &AxisTick::grid), Range(-6, 6, 0));
}

TEST(AxesTickPlan, OriginLeftOfTheWindow) {
    const auto x = PlanXTicks({800, 600, -120, 300, 50, 1, false});
    // -120 + 2 * 50 = -20, so the plan starts with a tick just outside the window.
    EXPECT_EQ(x.front().k, 2);
    EXPECT_FALSE(x.back().value);
}

class AxesPixels : public WindowFixture {};

TEST_F(AxesPixels, AxesAndArrowheadsAreInThePicture) {
    ASSERT_EQ(form->Width(), 800);
    ASSERT_EQ(ws->Transform.originX, 400);
    ASSERT_EQ(ws->Transform.originY, 300);
    const QRgb axis = 0x010101;
    EXPECT_EQ(Pixel(100, 300), axis);  // x axis
    EXPECT_EQ(Pixel(400, 100), axis);  // y axis
    EXPECT_EQ(Pixel(779, 300), axis);  // x axis ends at W - 20
    EXPECT_NE(Pixel(790, 300), axis);
    EXPECT_EQ(Pixel(450, 297), axis);  // tick mark at k = 1
    EXPECT_EQ(Pixel(100, 100), 0xFFFFFFu);
}

TEST_F(AxesPixels, GridFollowsGridVisible) {
    // qRgb sets the alpha byte; the mask drops it to match what Pixel returns.
    const QRgb grid = qRgb(212, 208, 200) & 0xFFFFFF;
    EXPECT_NE(Pixel(450, 100), grid);
    EditProblem(*ws, [](ProblemFile& problem) { problem.grid = true; });
    RedrawPlot(*ws);
    EXPECT_EQ(Pixel(450, 100), grid);
    // Column 120 lies between the vertical lines at 100 and 150, so the colour must come from the
    // horizontal line k = 1.
    EXPECT_EQ(Pixel(120, 250), grid);
}

TEST_F(AxesPixels, TickValuesAreWritten) {
    // The value "1" under tick k = 1 sits 10 pixels below the axis, from x = 446.
    bool ink = false;
    for (int y = 310; y < 330; ++y)
        for (int x = 446; x < 460; ++x)
            ink = ink || Pixel(x, y) != 0xFFFFFFu;
    EXPECT_TRUE(ink);
}
