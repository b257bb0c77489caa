#include "seeded_random.h"

namespace {
/// The high 64 bits of a × b, from 32-bit halves: maps 64 random bits onto [0, b) with a
/// bias below b / 2^64, far under anything an exercise could show.
std::uint64_t HighProduct(std::uint64_t a, std::uint64_t b) {
    constexpr std::uint64_t kLow = 0xFFFFFFFFull;
    const std::uint64_t aLow = a & kLow, aHigh = a >> 32, bLow = b & kLow, bHigh = b >> 32;
    const std::uint64_t lowLow = aLow * bLow;
    const std::uint64_t middle1 = aHigh * bLow + (lowLow >> 32);
    const std::uint64_t middle2 = aLow * bHigh + (middle1 & kLow);
    return aHigh * bHigh + (middle1 >> 32) + (middle2 >> 32);
}
} // namespace

std::uint64_t SeededRandom::Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int SeededRandom::Between(int low, int high) {
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(HighProduct(Next(), span)));
}

bool SeededRandom::Chance(int numerator, int denominator) {
    return Between(1, denominator) <= numerator;
}
