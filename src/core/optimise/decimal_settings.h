#pragma once
// The two result settings: decimal places shown (DecimalFactor) and the accuracy of the
// lattice search (PrecisionFactor).

#include <optional>

enum class Accuracy {
    Off,        ///< search the real region (or whole numbers, when a row asks for them)
    Tenths,     ///< search a lattice of 0.1
    Hundredths, ///< search a lattice of 0.01
};

/// 10 to the power of the places, places taken within 0 … kMaxDecimalPlaces.
int DecimalFactorForPlaces(int places);

/// The places a DecimalFactorForPlaces factor stands for.
int DecimalPlacesOf(int decimalFactor);

/// 1, 10 or 100.
int PrecisionFactorFor(Accuracy accuracy);

/// Choosing an accuracy moves the decimal places to match it (1 for tenths, 2 for
/// hundredths); turning it off leaves them as they are.
std::optional<int> DecimalPlacesFollowing(Accuracy accuracy);
