/*
 * Checks that SnapToTen moves an integer onto a multiple of ten within reach and otherwise leaves
 * it alone, including at the ends of the int range.
 */
#include "interact/snap_to_ten.h"

#include <gtest/gtest.h>

#include <climits>

TEST(SnapToTen, PullsOntoTheNearestTenWithinReach) {
    struct Case {
        int value, reach, expected;
    };
    // The reach is inclusive: 193 is 3 away from 190 and snaps, 194 is 4 away and stays.
    const Case cases[] = {
        {197, 3, 200}, {193, 3, 190}, {194, 3, 194}, {195, 3, 195}, {196, 3, 196},
        {200, 3, 200}, {-197, 3, -200}, {-193, 3, -190}, {-196, 3, -196}, {0, 3, 0},
        {2, 3, 0},     {-3, 3, 0},      {7, 3, 10},      {4, 3, 4},       {197, 0, 197},
        {196, 4, 200}, // the step of 4 reaches it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " reach " << c.reach);
        EXPECT_EQ(SnapToTen(c.value, c.reach), c.expected);
    }
}

TEST(SnapToTen, ExtremesDoNotOverflow) {
    EXPECT_EQ(SnapToTen(INT_MAX, 3), INT_MAX); // 2147483647 + 3 would be the ten
    // The nearest ten, -2147483650, does not fit in an int.
    EXPECT_EQ(SnapToTen(INT_MIN, 3), -INT_MAX);
}
