#pragma once
// Rounding and number text shared by everything that shows or rounds a number.

#include <cstdint>
#include <string>

/// Round to the nearest integer, halves to the even one (2.5 -> 2, 3.5 -> 4).
double RoundHalfEven(double value);

/// RoundHalfEven as an integer, clamped to the int range so that no caller can overflow
/// (NaN gives 0). Meant for pixel positions.
int RoundToInt(double value);

/// RoundHalfEven as a 64-bit integer, clamped likewise.
std::int64_t RoundToInt64(double value);

/// The general number text: at most 15 significant digits, no trailing zeros, no decimal
/// point for whole numbers, fixed notation for 0.0001 <= |v| < 1E15, exponent notation
/// otherwise ("1E-5", "1.5E20"). Non-finite values give "NAN", "INF" or "-INF".
std::string FormatGeneral(double value);

/// FormatGeneral appended to `out`, without a temporary string.
void AppendGeneral(std::string& out, double value);
