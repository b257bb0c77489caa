/*
 * Checks rounding halves to even, the clamped conversions to integers, and FormatGeneral's number
 * text. Fixed tables cover the known borders; a random test then compares FormatGeneral with
 * snprintf, reducing both texts to significant digits and exponent so that the choice of notation
 * does not matter.
 */
#include "model/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

TEST(RoundHalfEven, HalvesGoToEven) {
    const struct {
        double in, out;
    } cases[] = {
        {0.5, 0},   {1.5, 2},   {2.5, 2},    {3.5, 4},    {-0.5, -0}, {-1.5, -2},
        {-2.5, -2}, {12.5, 12}, {2.4999, 2}, {2.5001, 3}, {-7.6, -8}, {1e300, 1e300},
    };
    // Negative zero equals zero in this comparison, so the sign of the result for -0.5 is not
    // checked.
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

// The text has at most 15 significant digits, no trailing zeros, and an exponent without plus sign
// or padding. Exponent notation starts at 1E15 and below 0.0001. It is chosen after rounding:
// 999999999999999.9 becomes 1E15.
TEST(FormatGeneral, MatchesTheGeneralNumberText) {
    const struct {
        double in;
        const char* out;
    } cases[] = {
        {0, "0"},
        {1, "1"},
        {-3, "-3"},
        {2.5, "2.5"},
        {0.1, "0.1"},
        {1.0 / 3, "0.333333333333333"},
        {0.0001, "0.0001"},
        {0.00001, "1E-5"},
        {1.5e20, "1.5E20"},
        {1e15, "1E15"},
        {999999999999999, "999999999999999"},
        {123456.789, "123456.789"},
        {-0.25, "-0.25"},
        {0.1 + 0.2, "0.3"},
        {-1.5e-7, "-1.5E-7"},
        {100, "100"},
        {3.14159265358979, "3.14159265358979"},
        {2.0 / 3, "0.666666666666667"},
        {1e21, "1E21"},
        {123456789012345678.0, "1.23456789012346E17"},
        {999999999999999.9, "1E15"},
        {-0.0, "0"},
        {5e-324, "4.94065645841247E-324"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.out);
        EXPECT_EQ(FormatGeneral(c.in), c.out);
    }
}

namespace {

// The C library's rounding to 15 significant digits ("%.14e"), laid out like FormatGeneral.
std::string ReferenceDigits(double value, int& exponent) {
    char buf[64];
    // One digit before the point and 14 after it make 15. The sign is dropped because only digits
    // and exponent are compared.
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value));
    std::string digits;
    const char* p = buf;
    for (; *p != 'e'; ++p)
        if (*p != '.')
            digits += *p;
    exponent = std::atoi(p + 1);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    return digits;
}

} // namespace

TEST(FormatGeneral, AgreesWithTheCLibraryRounding) {
    // Random bit patterns cover every magnitude; decimals with a 16th digit 5 hit the ties
    // of the shortest text, where the exact digits decide.
    std::mt19937_64 random(20240601);
    std::vector<double> values;
    for (int k = 0; k < 20000; ++k) {
        const std::uint64_t bits = random();
        double v;
        std::memcpy(&v, &bits, sizeof v);
        // Random bits can also form NaN, an infinity or zero; these have no significant digits to
        // compare.
        if (std::isfinite(v) && v != 0)
            values.push_back(v);
        // The 15 digits never start with 0, so the appended 5 is the 16th significant digit. The
        // exponent runs from -20 to 19.
        const std::string tie = "0." +
                                std::to_string(100000000000000 + random() % 900000000000000) +
                                "5e" + std::to_string(static_cast<int>(random() % 40) - 20);
        values.push_back(std::strtod(tie.c_str(), nullptr));
    }
    for (double v : values) {
        int exponent = 0;
        const std::string digits = ReferenceDigits(v, exponent);
        const std::string text = FormatGeneral(v);
        SCOPED_TRACE(text);
        // Compare significant digits and exponent, whatever the notation.
        std::string mine;
        for (char c : text) {
            if (c == 'E')
                break;
            if (c >= '0' && c <= '9')
                mine += c;
        }
        // Fixed notation adds zeros that carry no precision: 0.0025 collects as 00025 and 100 as
        // 100, which must shrink to 25 and 1 like the reference.
        mine.erase(0, mine.find_first_not_of('0'));
        while (mine.size() > 1 && mine.back() == '0')
            mine.pop_back();
        ASSERT_EQ(mine, digits);
        const auto ePos = text.find('E');
        // Fixed notation shows no exponent, so there only the digits are compared.
        if (ePos != std::string::npos) {
            ASSERT_EQ(std::atoi(text.c_str() + ePos + 1), exponent);
        }
    }
}
