#include "optimise/nearest_double.h"

#include <cmath>
#include <cstdint>

namespace {
constexpr long kQuotientBits = 64;
} // namespace

double NearestDouble(const mpq_class& value) {
    if (sgn(value) == 0)
        return 0.0;
    mpz_class num = abs(value.get_num());
    mpz_class den = value.get_den();
    // Scale so that the quotient fills 63 or 64 bits: an unsigned 64-bit integer, which the
    // conversion to double rounds to nearest, ties to even.
    const long shift = kQuotientBits - 1 -
                       (static_cast<long>(mpz_sizeinbase(num.get_mpz_t(), 2)) -
                        static_cast<long>(mpz_sizeinbase(den.get_mpz_t(), 2)));
    if (shift > 0)
        num <<= static_cast<mp_bitcnt_t>(shift);
    else
        den <<= static_cast<mp_bitcnt_t>(-shift);
    mpz_class quotient, remainder;
    mpz_tdiv_qr(quotient.get_mpz_t(), remainder.get_mpz_t(), num.get_mpz_t(), den.get_mpz_t());
    // A sticky bit far below the rounding position keeps a remainder from looking like a tie.
    if (sgn(remainder) != 0)
        quotient |= 1;
    const auto bits = static_cast<std::uint64_t>(mpz_get_ui(quotient.get_mpz_t()));
    const double magnitude = std::ldexp(static_cast<double>(bits), static_cast<int>(-shift));
    return sgn(value) < 0 ? -magnitude : magnitude;
}
