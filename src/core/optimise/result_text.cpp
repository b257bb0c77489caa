#include "optimise/result_text.h"

#include "model/number_format.h"

#include <algorithm>
#include <cmath>

namespace {

/// The factors are positive by construction; a zero must not turn into a division by zero.
double Factor(int factor) {
    return std::max(factor, 1);
}

/// From 2^52 on every double is a whole number: a value that many decimal steps from zero
/// needs no rounding to the decimal places, and scaling it could only overflow.
constexpr double kWholeFromHere = 4503599627370496.0; // 2^52

/// `scaled` / places rounded to a whole number of steps, or `value` itself where `scaled`
/// (value · places) is too large to round or beyond the double range.
std::string RoundedOrAsIs(double scaled, double places, double value) {
    if (!(std::fabs(scaled) < kWholeFromHere))
        return FormatGeneral(value);
    return FormatGeneral(RoundHalfEven(scaled) / places);
}

} // namespace

std::string RoundedText(double value, int decimalFactor) {
    const double places = Factor(decimalFactor);
    return RoundedOrAsIs(value * places, places, value);
}

std::string PointText(double searchCoordinate, int decimalFactor, int precisionFactor) {
    const double places = Factor(decimalFactor);
    const double precision = Factor(precisionFactor);
    // Multiplying first keeps the rounding of every value small enough to round; a huge
    // coordinate is divided first, so that only an infinite one ever prints as INF.
    return RoundedOrAsIs(places * searchCoordinate / precision, places,
                         searchCoordinate / precision);
}

std::string JoinTexts(std::initializer_list<std::string_view> parts) {
    std::size_t size = 0;
    for (std::string_view part : parts)
        size += part.size();
    std::string text;
    text.reserve(size);
    for (std::string_view part : parts)
        text += part;
    return text;
}
