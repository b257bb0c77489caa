#pragma once
// The generator's random numbers: SplitMix64 and a mapping to ranges written out here, so
// that one seed gives the same exercises with every compiler and standard library (the
// standard distributions are not specified bit for bit).

#include <cstdint>

class SeededRandom {
  public:
    explicit SeededRandom(std::uint64_t seed) : state_(seed) {}

    /// The next 64 random bits.
    std::uint64_t Next();

    /// A whole number in [low, high], both included (low ≤ high).
    int Between(int low, int high);

    /// True with probability numerator/denominator.
    bool Chance(int numerator, int denominator);

  private:
    std::uint64_t state_;
};
