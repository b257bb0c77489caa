#include "model/number_format.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

double RoundHalfEven(double value) {
    // nearbyint follows the current rounding mode; the program never leaves the default
    // round-to-nearest-even, but make the result independent of it.
    if (!std::isfinite(value))
        return value;
    const double floor = std::floor(value);
    const double diff = value - floor;
    if (diff < 0.5)
        return floor;
    if (diff > 0.5)
        return floor + 1.0;
    const double half = floor * 0.5; // exact; whole exactly when floor is even
    return std::floor(half) == half ? floor : floor + 1.0;
}

int RoundToInt(double value) {
    if (std::isnan(value))
        return 0;
    const double r = RoundHalfEven(value);
    if (r >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (r <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(r);
}

std::int64_t RoundToInt64(double value) {
    if (std::isnan(value))
        return 0;
    const double r = RoundHalfEven(value);
    constexpr double kLimit = 9.2233720368547748e18; // 2^63
    if (r >= kLimit)
        return std::numeric_limits<std::int64_t>::max();
    if (r <= -kLimit)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(r);
}

namespace {

constexpr int kMaxSignificantDigits = 15;

// Significant digits of a positive value and the decimal exponent of the first one.
struct DecimalDigits {
    char digits[24] = {}; // no trailing zeros once final
    int count = 0;
    int exponent = 0;
};

// Splits to_chars' scientific text "d.ddde±XX" into digits and exponent.
DecimalDigits SplitScientific(const char* text, const char* end) {
    DecimalDigits d;
    const char* p = text;
    for (; *p != 'e'; ++p)
        if (*p != '.')
            d.digits[d.count++] = *p;
    ++p;
    const bool negative = *p == '-';
    if (*p == '+' || *p == '-')
        ++p;
    for (; p != end; ++p)
        d.exponent = d.exponent * 10 + (*p - '0');
    if (negative)
        d.exponent = -d.exponent;
    return d;
}

// Rounds the digits of the shortest text to 15 when that gives the same result as rounding
// the exact value: the shortest text lies within half a unit of its last digit of the value,
// so only a dropped part of exactly "5" or "50" (a tie of the text, not of the value) needs
// the exact digits. Returns false in that case.
bool RoundShortestTo15(DecimalDigits& d) {
    const std::string_view dropped(d.digits + kMaxSignificantDigits,
                                   static_cast<std::size_t>(d.count - kMaxSignificantDigits));
    if (dropped == "5" || dropped == "50")
        return false;
    const bool up = dropped[0] >= '5';
    d.count = kMaxSignificantDigits;
    if (up) {
        int k = d.count;
        while (k > 0 && d.digits[k - 1] == '9')
            d.digits[--k] = '0';
        if (k == 0) { // 999... rounds to 1000...
            d.digits[0] = '1';
            ++d.exponent;
        } else {
            ++d.digits[k - 1];
        }
    }
    return true;
}

// The value rounded to 15 significant digits, trailing zeros dropped. to_chars does not
// depend on the C locale, which the GUI toolkit sets from the environment.
DecimalDigits ScientificDigits(double magnitude) {
    char buf[64];
    // The shortest text that reads back as the same double. A normal double carries more than
    // 15 digits, so when that text has at most 15 no other 15-digit decimal lies as close.
    auto result = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific);
    DecimalDigits d = SplitScientific(buf, result.ptr);
    const bool subnormal = magnitude < std::numeric_limits<double>::min();
    if (subnormal || (d.count > kMaxSignificantDigits && !RoundShortestTo15(d))) {
        result = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific,
                               kMaxSignificantDigits - 1);
        d = SplitScientific(buf, result.ptr);
    }
    while (d.count > 1 && d.digits[d.count - 1] == '0')
        --d.count;
    return d;
}

} // namespace

void AppendGeneral(std::string& out, double value) {
    if (std::isnan(value)) {
        out += "NAN";
        return;
    }
    if (std::isinf(value)) {
        out += value > 0 ? "INF" : "-INF";
        return;
    }
    if (value == 0.0) {
        out += '0';
        return;
    }
    // A whole number of at most 15 digits is written as it is: its digits are exact.
    if (std::fabs(value) < 1e15 && value == std::trunc(value)) {
        char buffer[24];
        const auto written =
            std::to_chars(buffer, buffer + sizeof buffer, static_cast<long long>(value));
        out.append(buffer, written.ptr);
        return;
    }

    const DecimalDigits d = ScientificDigits(std::fabs(value));
    const std::string_view digits(d.digits, static_cast<std::size_t>(d.count));
    if (value < 0)
        out += '-';
    if (d.exponent >= -4 && d.exponent < 15) {
        if (d.exponent < 0) {
            out += "0.";
            out.append(static_cast<std::size_t>(-d.exponent - 1), '0');
            out += digits;
        } else {
            const auto intDigits = static_cast<std::size_t>(d.exponent) + 1;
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
        char exponent[8];
        const auto end = std::to_chars(exponent, exponent + sizeof exponent, d.exponent).ptr;
        out.append(exponent, end);
    }
}

std::string FormatGeneral(double value) {
    std::string out;
    AppendGeneral(out, value);
    return out;
}
