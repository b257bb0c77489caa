/*
 * Rounds doubles to whole numbers with ties to even, and writes doubles as short decimal text. The
 * two integer conversions share RoundHalfEven and clamp results that do not fit. FormatGeneral
 * takes 15 significant digits from snprintf and lays them out again in plain or exponent form.
 */
#include "model/number_format.h"

#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

double RoundHalfEven(double value) {
    // nearbyint follows the current rounding mode; the program never leaves the default
    // round-to-nearest-even, but make the result independent of it.
    if (!std::isfinite(value)) return value;
    const double floor = std::floor(value);
    const double diff = value - floor;
    if (diff < 0.5) return floor;
    if (diff > 0.5) return floor + 1.0;
    // An exact tie goes to the even neighbour: 2.5 gives 2, 3.5 gives 4, and -2.5 has floor -3,
    // which is odd, so it gives -2.
    return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

int RoundToInt(double value) {
    if (std::isnan(value)) return 0;
    const double r = RoundHalfEven(value);
    // Clamping comes before the cast because casting an out-of-range double is undefined;
    // infinities end here too.
    if (r >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (r <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(r);
}

std::int64_t RoundToInt64(double value) {
    if (std::isnan(value)) return 0;
    const double r = RoundHalfEven(value);
    // The largest int64 has no exact double, so the bound is 2^63 itself and reaching it already
    // clamps.
    constexpr double kLimit = 9.2233720368547748e18; // 2^63
    if (r >= kLimit) return std::numeric_limits<std::int64_t>::max();
    if (r <= -kLimit) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(r);
}

std::string FormatGeneral(double value) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
    if (value == 0.0) return "0";

    // 15 significant digits: d.dddddddddddddde[+-]XX
    char buf[40];
    // Rounding happens here, so the exponent includes any carry: 9.999999999999999 becomes
    // 1.00000000000000e+01 and prints as "10".
    std::snprintf(buf, sizeof buf, "%.14e", value);
    std::string text(buf);
    const auto ePos = text.find('e');
    int exponent = std::atoi(text.c_str() + ePos + 1);
    std::string mantissa = text.substr(0, ePos);
    const bool negative = mantissa[0] == '-';
    if (negative) mantissa.erase(0, 1);
    std::string digits;
    for (char c : mantissa)
        if (c != '.') digits += c;
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string out = negative ? "-" : "";
    // Plain form covers 0.0001 (exponent -4, three zeros after the point) up to 15 integer digits;
    // 0.00001 becomes "1E-5".
    if (exponent >= -4 && exponent < 15) {
        if (exponent < 0) {
            out += "0.";
            out.append(static_cast<size_t>(-exponent - 1), '0');
            out += digits;
        } else {
            const auto intDigits = static_cast<size_t>(exponent) + 1;
            // Stripped zeros are put back before the point: 1500 has digits "15" and needs four,
            // so two zeros follow.
            if (digits.size() <= intDigits) {
                out += digits;
                out.append(intDigits - digits.size(), '0');
            } else {
                out += digits.substr(0, intDigits);
                out += '.';
                out += digits.substr(intDigits);
            }
        }
    } else {
        out += digits.substr(0, 1);
        if (digits.size() > 1) {
            out += '.';
            out += digits.substr(1);
        }
        out += 'E';
        out += std::to_string(exponent);
    }
    return out;
}
