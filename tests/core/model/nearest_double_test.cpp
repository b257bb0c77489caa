/*
 * Checks NearestDouble, which turns an exact GMP rational into a double, and the two range
 * predicates beside it. Expected values come from two sides: hand-picked values at rounding and
 * range borders, built exactly with PowerOfTwo and Decimal, and random decimals compared with
 * strtod.
 */
#include "model/nearest_double.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <random>
#include <string>

namespace {

mpq_class PowerOfTwo(long exponent) {
    mpz_class p;
    mpz_ui_pow_ui(p.get_mpz_t(), 2, static_cast<unsigned long>(std::labs(exponent)));
    return exponent >= 0 ? mpq_class(p) : mpq_class(mpz_class(1), p);
}

// The exact value of a decimal text "digits" · 10^exponent.
mpq_class Decimal(const std::string& digits, long exponent) {
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(std::labs(exponent)));
    mpq_class v =
        exponent >= 0 ? mpq_class(mpz_class(digits) * power) : mpq_class(mpz_class(digits), power);
    // GMP expects fractions in lowest terms with a positive denominator, and building one from two
    // integers does not reduce it: 5·10^-1 arrives as 5/10 and must become 1/2.
    v.canonicalize();
    return v;
}

} // namespace

// Doubles just above 1 are 2^-52 apart, so 1 + 2^-53 is a tie and goes down to 1, while 1 +
// 3·2^-53 goes up to 1 + 2^-51. At the top, 2^1024 - 2^970 lies halfway between DBL_MAX and 2^1024
// and already rounds to infinity.
TEST(NearestDouble, RoundsToNearestWithTiesToEven) {
    const mpq_class one(1);
    const struct {
        const char* name;
        mpq_class value;
        double expected;
    } cases[] = {
        {"zero", mpq_class(0), 0.0},
        {"one third", mpq_class(1, 3), 1.0 / 3},
        {"one tenth", mpq_class(1, 10), 0.1},
        {"minus five halves", mpq_class(-5, 2), -2.5},
        {"a tie rounds to the even significand", one + PowerOfTwo(-53), 1.0},
        {"a tie rounds up to the even significand", one + 3 * PowerOfTwo(-53), 1 + 0x1p-51},
        {"just above a tie rounds up", one + PowerOfTwo(-53) + PowerOfTwo(-200), 1 + 0x1p-52},
        {"negative tie", -(one + PowerOfTwo(-53)), -1.0},
        {"DBL_MAX", Decimal("17976931348623157", 292), DBL_MAX},
        {"just below the overflow threshold", PowerOfTwo(1024) - PowerOfTwo(970) - PowerOfTwo(-5),
         DBL_MAX},
        {"the overflow threshold", PowerOfTwo(1024) - PowerOfTwo(970), HUGE_VAL},
        {"minus the overflow threshold", -(PowerOfTwo(1024) - PowerOfTwo(970)), -HUGE_VAL},
        {"smallest normal", PowerOfTwo(-1022), DBL_MIN},
        {"smallest subnormal", PowerOfTwo(-1074), 0x1p-1074},
        {"half the smallest subnormal is a tie to zero", PowerOfTwo(-1075), 0.0},
        {"just above half the smallest subnormal", PowerOfTwo(-1075) + PowerOfTwo(-1200),
         0x1p-1074},
        {"a subnormal tie goes to the even neighbour", 3 * PowerOfTwo(-1075), 0x1p-1073},
        {"a subnormal with a cut-off tail", mpq_class(1, 3) * PowerOfTwo(-1060),
         std::ldexp(1.0 / 3, -1060)},
        {"far below the range", PowerOfTwo(-5000), 0.0},
        {"far above the range", PowerOfTwo(5000), HUGE_VAL},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NearestDouble(c.value), c.expected);
        // The predicates must agree with the rounded result, not the exact value: DBL_MAX plus
        // less than half a step is still in range, and zero itself counts as below it.
        EXPECT_EQ(BeyondDoubleRange(c.value), std::isinf(c.expected));
        EXPECT_EQ(BelowDoubleRange(c.value), c.expected == 0.0);
    }
}

TEST(NearestDouble, AgreesWithTheCorrectlyRoundedDecimalReader) {
    // strtod rounds correctly, so the nearest double of the exact decimal must be what it reads,
    // over the whole range, subnormals and overflow included.
    std::mt19937 random(20261216);
    std::uniform_int_distribution<int> digitCount(1, 25), digit(0, 9), exponent(-350, 330);
    for (int i = 0; i < 5000; ++i) {
        // The first digit is 1 to 9 because mpz_class detects the base from the prefix: a leading
        // 0 would make Decimal read the digits as octal.
        std::string digits(1, static_cast<char>('1' + digit(random) % 9));
        for (int n = digitCount(random); n > 1; --n)
            digits.push_back(static_cast<char>('0' + digit(random)));
        const long e = exponent(random);
        const std::string text = digits + "e" + std::to_string(e);
        SCOPED_TRACE(text);
        const double read = std::strtod(text.c_str(), nullptr);
        EXPECT_EQ(NearestDouble(Decimal(digits, e)), read);
        EXPECT_EQ(NearestDouble(-Decimal(digits, e)), -read);
    }
}
