#pragma once
// Number texts of the optimisation results. The decimal factor (10 to the power of the
// decimal places shown) acts only here, never on the search.

#include <initializer_list>
#include <string>
#include <string_view>

/// The value rounded to the nearest multiple of 1 / decimalFactor, halves to even, in the
/// general number text: with decimalFactor 100, 0.125 gives "0.12" and 2.50 gives "2.5".
/// A value from 2^52 decimal steps on is written as it is (1e307 gives "1E307"): only an
/// infinite value prints as "INF".
std::string RoundedText(double value, int decimalFactor);

/// A coordinate in search coordinates shown as a world value: divided by precisionFactor,
/// then rounded and written as by RoundedText. With both factors 10, 3 gives "0.3".
std::string PointText(double searchCoordinate, int decimalFactor, int precisionFactor);

/// The parts joined in order (one allocation, and no literal + temporary chains, which some
/// compilers mistake for overlapping copies).
std::string JoinTexts(std::initializer_list<std::string_view> parts);
