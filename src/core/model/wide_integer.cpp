/*
 * Converts 128-bit integers to GMP numbers exactly: values in the 64-bit range are assigned
 * directly, wider ones are imported as a two-word magnitude and then given their sign.
 */
#include "model/wide_integer.h"

#include <cstdint>

void SetWideInteger(mpz_t out, WideInteger value) {
    // Most values fit a long: one assignment, no import.
    if (value >= INT64_MIN && value <= INT64_MAX) {
        mpz_set_si(out, static_cast<long>(value));
        return;
    }
    const bool negative = value < 0;
    // Negating after the cast to unsigned avoids signed overflow at the minimum, -2^127, whose
    // magnitude 2^127 only the unsigned type holds.
    const UnsignedWideInteger magnitude = negative ? -static_cast<UnsignedWideInteger>(value)
                                                   : static_cast<UnsignedWideInteger>(value);
    const std::uint64_t words[2] = {static_cast<std::uint64_t>(magnitude),
                                    static_cast<std::uint64_t>(magnitude >> 64)};
    // Order -1 takes the low word first, so 2^64 arrives as {0, 1}; the import carries no sign.
    mpz_import(out, 2, -1, sizeof words[0], 0, 0, words);
    if (negative)
        mpz_neg(out, out);
}

mpz_class ToMpz(WideInteger value) {
    mpz_class out;
    SetWideInteger(out.get_mpz_t(), value);
    return out;
}
