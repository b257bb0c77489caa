#include "model/nearest_double.h"

#include <cmath>
#include <cstdint>

namespace {

constexpr int kSignificandBits = 53;
constexpr long kMinExponent = -1074; ///< exponent of the smallest subnormal's last bit

long BitLength(const mpz_class& v) {
    return static_cast<long>(mpz_sizeinbase(v.get_mpz_t(), 2));
}

/// log2 of |value| lies strictly between the result − 1 and the result + 1 (value ≠ 0).
long ApproximateLog2(const mpq_class& value) {
    return BitLength(value.get_num()) - BitLength(value.get_den());
}

const mpq_class& RoundsToInfinity() {
    // DBL_MAX plus half its ulp: 2^1024 − 2^970. A tie there goes to the even significand,
    // which is the one past DBL_MAX.
    static const mpq_class limit = [] {
        mpz_class high, low;
        mpz_ui_pow_ui(high.get_mpz_t(), 2, 1024);
        mpz_ui_pow_ui(low.get_mpz_t(), 2, 970);
        return mpq_class(high - low);
    }();
    return limit;
}

const mpq_class& RoundsToZero() {
    // Half the smallest subnormal, 2^−1075; the tie goes to the even significand, zero.
    static const mpq_class limit = [] {
        mpz_class den;
        mpz_ui_pow_ui(den.get_mpz_t(), 2, 1075);
        return mpq_class(mpz_class(1), den);
    }();
    return limit;
}

} // namespace

bool BeyondDoubleRange(const mpq_class& value) {
    if (sgn(value) == 0)
        return false;
    const long log2 = ApproximateLog2(value);
    if (log2 >= 1025)
        return true;
    if (log2 <= 1022)
        return false;
    return cmp(abs(value), RoundsToInfinity()) >= 0;
}

bool BelowDoubleRange(const mpq_class& value) {
    if (sgn(value) == 0)
        return true;
    const long log2 = ApproximateLog2(value);
    if (log2 <= -1076)
        return true;
    if (log2 >= -1073)
        return false;
    return cmp(abs(value), RoundsToZero()) <= 0;
}

double NearestDouble(const mpq_class& value) {
    const int sign = sgn(value);
    if (sign == 0)
        return 0.0;
    if (BeyondDoubleRange(value))
        return sign * HUGE_VAL;
    if (BelowDoubleRange(value))
        return 0.0;

    // Both parts exact as doubles: IEEE division rounds the quotient correctly.
    constexpr long kExactInDouble = 1L << kSignificandBits;
    const mpz_class& n = value.get_num();
    const mpz_class& d = value.get_den();
    if (mpz_fits_slong_p(n.get_mpz_t()) && mpz_fits_slong_p(d.get_mpz_t())) {
        const long ln = n.get_si(), ld = d.get_si();
        if (ln > -kExactInDouble && ln < kExactInDouble && ld < kExactInDouble)
            return static_cast<double>(ln) / static_cast<double>(ld);
    }

    // q = floor(|value| · 2^shift) has 55 or 56 bits, so a 53-bit significand and the two
    // bits below it are exact; `sticky` says whether anything below q was cut off.
    const mpz_class num = abs(value.get_num());
    const mpz_class& den = value.get_den();
    const long shift = kSignificandBits + 2 - ApproximateLog2(value);
    mpz_class scaledNum = num, scaledDen = den;
    if (shift >= 0)
        scaledNum <<= static_cast<mp_bitcnt_t>(shift);
    else
        scaledDen <<= static_cast<mp_bitcnt_t>(-shift);
    mpz_class q, r;
    mpz_tdiv_qr(q.get_mpz_t(), r.get_mpz_t(), scaledNum.get_mpz_t(), scaledDen.get_mpz_t());
    const bool sticky = sgn(r) != 0;
    const std::uint64_t bits = mpz_get_ui(q.get_mpz_t()); // below 2^56
    const long length = BitLength(q);

    // Drop the bits below the significand; in the subnormal range the last kept bit is fixed
    // at 2^−1074, so more go.
    long drop = length - kSignificandBits;
    if (drop - shift < kMinExponent)
        drop = kMinExponent + shift;
    if (drop >= 60)
        return 0.0; // cannot happen after BelowDoubleRange, kept for the shifts below
    std::uint64_t significand = bits >> drop;
    const std::uint64_t dropped = bits & ((std::uint64_t{1} << drop) - 1);
    const std::uint64_t half = std::uint64_t{1} << (drop - 1);
    if (dropped > half || (dropped == half && (sticky || (significand & 1))))
        ++significand;
    return sign * std::ldexp(static_cast<double>(significand), static_cast<int>(drop - shift));
}
