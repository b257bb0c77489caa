/*
 * Holds rounding and number text to tables of worked values, chosen at the edges where a tie, the
 * integer range or the notation decides the result.
 */
#include "model/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(RoundHalfEven, HalvesGoToEven) {
    // Zeros of either sign compare equal, so -0.5 may round to 0 or to -0.
    const struct { double in, out; } cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, -0}, {-1.5, -2}, {-2.5, -2},
        {12.5, 12}, {2.4999, 2}, {2.5001, 3}, {-7.6, -8}, {1e300, 1e300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(RoundHalfEven(c.in), c.out);
    }
}

TEST(RoundToInt, ClampsInsteadOfOverflowing) {
    EXPECT_EQ(RoundToInt(1e30), std::numeric_limits<int>::max());
    EXPECT_EQ(RoundToInt(-1e30), std::numeric_limits<int>::min());
    EXPECT_EQ(RoundToInt(std::nan("")), 0);
    EXPECT_EQ(RoundToInt(16.5), 16);
    EXPECT_EQ(RoundToInt64(1e300), std::numeric_limits<std::int64_t>::max());
}

TEST(FormatGeneral, MatchesTheGeneralNumberText) {
    // At most fifteen significant digits: 0.1 + 0.2 loses its last-place error, and 1e15, which
    // needs sixteen, turns to an exponent while 999999999999999 stays plain.
    const struct { double in; const char* out; } cases[] = {
        {0, "0"}, {1, "1"}, {-3, "-3"}, {2.5, "2.5"}, {0.1, "0.1"}, {1.0 / 3, "0.333333333333333"},
        {0.0001, "0.0001"}, {0.00001, "1E-5"}, {1.5e20, "1.5E20"}, {1e15, "1E15"},
        {999999999999999, "999999999999999"}, {123456.789, "123456.789"}, {-0.25, "-0.25"},
        {0.1 + 0.2, "0.3"}, {-1.5e-7, "-1.5E-7"}, {100, "100"}, {3.14159265358979, "3.14159265358979"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.out);
        EXPECT_EQ(FormatGeneral(c.in), c.out);
    }
}
