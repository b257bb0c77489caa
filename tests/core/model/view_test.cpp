// The origin handle's placement and the origin read back from it: the two directions must
// undo each other, or every zoom and redraw would move the origin.

#include "model/view.h"

#include <gtest/gtest.h>

namespace {

TEST(OriginHandle, PlacementAndReadingBackUndoEachOther) {
    constexpr int kHandleWidth = 30;
    // Scales on both sides of the gap rule, none whose tenth ends in exactly a half.
    const double scales[] = {0.003, 1, 12.5, 29.99, 30, 30.01, 33, 50, 61.2, 187, 1234.4};
    const PixelPoint origins[] = {{400, 300}, {0, 0}, {-15, 300}, {957, -42}};
    for (const double scale : scales)
        for (const PixelPoint origin : origins) {
            SCOPED_TRACE(testing::Message() << scale << " at " << origin.x << "," << origin.y);
            const PixelPoint handle =
                OriginHandleTopLeft({origin.x, origin.y, scale}, kHandleWidth);
            // The handle lies below and left of the origin, clear of it.
            EXPECT_LT(handle.x + kHandleWidth, origin.x);
            EXPECT_GT(handle.y, origin.y);
            EXPECT_EQ(OriginOfHandle(handle, scale, kHandleWidth), origin);
        }
}

TEST(OriginHandle, GapIsATenthOfAUnitAboveThirtyPixelsAndThreePixelsBelow) {
    const struct {
        double scale;
        PixelPoint handle;
    } cases[] = {
        {50, {400 - 30 - 5, 300 + 5}},
        {30, {400 - 30 - 3, 300 + 3}},
        {10, {400 - 30 - 3, 300 + 3}},
        {187, {400 - 30 - 19, 300 + 19}}, // 18.7 rounds to 19
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        EXPECT_EQ(OriginHandleTopLeft({400, 300, c.scale}, 30), c.handle);
    }
}

} // namespace
