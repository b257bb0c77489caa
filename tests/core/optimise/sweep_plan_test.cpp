/*
 * Checks how a move between two pixels is cut into the list of pixels to visit. The list leaves
 * out the start and, unless it is empty, closes with the exact end. The longer of the two
 * distances sets the number of steps, with separate rules for horizontal and vertical moves, and
 * the pixels between are rounded from equal fractions of the move.
 */
#include "optimise/sweep_plan.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(PlanSweep, StepsOfFivePixelsEndExactlyOnTheEnd) {
    // 103 pixels right, 40 up: 20 steps of 5 in x and 2 in y, the last one on the end pixel.
    const PixelPoint start{100, 300}, end{203, 260};
    const auto plan = PlanSweep(start, end);
    ASSERT_EQ(plan.size(), 20u);
    for (std::size_t i = 0; i + 1 < plan.size(); ++i) {
        const int step = static_cast<int>(i) + 1;
        EXPECT_EQ(plan[i], (PixelPoint{100 + 5 * step, 300 - 2 * step})) << "step " << step;
    }
    EXPECT_EQ(plan.back(), end);
}

TEST(PlanSweep, LongMovesAreCutIntoAFixedNumberOfSteps) {
    // Long moves get 200 steps sideways but 100 up or down, so 2000 pixels give steps of 10 or 20.
    // For 1001 down a step is 10.01, which rounds to 10 at first, while the last still lands on
    // 1001.
    const struct {
        const char* name;
        PixelPoint start, end;
        std::size_t steps;
        int stepX, stepY;
    } cases[] = {
        {"2000 right", {0, 0}, {2000, 0}, 200, 10, 0},
        {"2000 left", {2000, 5}, {0, 5}, 200, -10, 0},
        {"2000 down", {0, 0}, {0, 2000}, 100, 0, 20},
        {"2000 up, 1000 left", {1000, 2000}, {0, 0}, 100, -10, -20},
        {"1000 right", {0, 0}, {1000, 0}, 200, 5, 0},
        {"1001 down", {0, 0}, {0, 1001}, 100, 0, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto plan = PlanSweep(c.start, c.end);
        ASSERT_EQ(plan.size(), c.steps);
        EXPECT_EQ(plan.front(), (PixelPoint{c.start.x + c.stepX, c.start.y + c.stepY}));
        EXPECT_EQ(plan.back(), c.end);
    }
}

TEST(PlanSweep, EqualMovesGoByTheVerticalRule) {
    const auto plan = PlanSweep({0, 0}, {10, 10});
    ASSERT_EQ(plan.size(), 2u);
    EXPECT_EQ(plan[0], (PixelPoint{5, 5}));
    EXPECT_EQ(plan[1], (PixelPoint{10, 10}));
}

TEST(PlanSweep, ShortMovesDoNothing) {
    // The first two moves stay under five pixels on both axes, so no step fits; five pixels make
    // one.
    EXPECT_TRUE(PlanSweep({50, 50}, {53, 50}).empty());
    EXPECT_TRUE(PlanSweep({50, 50}, {49, 46}).empty());
    EXPECT_TRUE(PlanSweep({50, 50}, {50, 50}).empty());
    EXPECT_EQ(PlanSweep({50, 50}, {55, 50}).size(), 1u);
}

TEST(PlanSweep, HalfwayPixelsRoundToEven) {
    // 10 right, 1 down in 2 steps: y goes 0.5 per step, so step 1 lands on row 0.
    const auto plan = PlanSweep({0, 0}, {10, 1});
    ASSERT_EQ(plan.size(), 2u);
    EXPECT_EQ(plan[0], (PixelPoint{5, 0}));
}

TEST(PlanSweep, ExtremePixelsDoNotOverflow) {
    // The distance of 4,000,000,000 does not fit a 32-bit int, so the difference needs a wider
    // type.
    const auto plan = PlanSweep({-2'000'000'000, 0}, {2'000'000'000, 0});
    ASSERT_EQ(plan.size(), 200u);
    EXPECT_EQ(plan.back(), (PixelPoint{2'000'000'000, 0}));
}

} // namespace
