// The double beside an exact answer is the nearest one, not a truncation.

#include "optimise/nearest_double.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {
mpq_class Ratio(const mpz_class& numerator, const mpz_class& denominator) {
    mpq_class q(numerator, denominator);
    q.canonicalize();
    return q;
}
} // namespace

TEST(NearestDouble, RoundsToNearestWithTiesToEven) {
    const mpz_class two53 = mpz_class(1) << 53;
    struct Case {
        const char* name;
        mpq_class value;
        double expected;
    };
    const Case cases[] = {
        {"zero", mpq_class(0), 0.0},
        {"whole", mpq_class(-7), -7.0},
        {"a third", Ratio(1, 3), 1.0 / 3},
        {"two thirds", Ratio(2, 3), 2.0 / 3},
        {"minus a tenth", Ratio(-1, 10), -0.1},
        {"23/2", Ratio(23, 2), 11.5},
        // 2^53 + 1 lies halfway between two doubles: the even one, 2^53.
        {"tie down to even", mpq_class(two53 + 1), 9007199254740992.0},
        {"tie up to even", mpq_class(two53 + 3), 9007199254740996.0},
        {"just above a tie", Ratio(2 * (two53 + 1) + 1, 2), 9007199254740994.0},
        {"huge", mpq_class(mpz_class(1) << 1100), std::numeric_limits<double>::infinity()},
        {"tiny", Ratio(1, mpz_class(1) << 1000), std::ldexp(1.0, -1000)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NearestDouble(c.value), c.expected);
    }
}

TEST(NearestDouble, AgreesWithTheCorrectlyRoundedQuotientOfSmallIntegers) {
    // Division of two doubles that are whole numbers is correctly rounded: a cross-check.
    for (long p = -60; p <= 60; p += 7)
        for (long q = 1; q <= 97; q += 3) {
            SCOPED_TRACE(std::to_string(p) + "/" + std::to_string(q));
            EXPECT_EQ(NearestDouble(Ratio(p, q)), static_cast<double>(p) / static_cast<double>(q));
        }
}
