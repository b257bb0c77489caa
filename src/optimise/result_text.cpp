/*
 * Turns numbers into the text shown in results. A factor such as 100 stands for two decimal
 * places: values are scaled up by it, rounded and scaled back before FormatGeneral writes them.
 */
#include "optimise/result_text.h"

#include "model/number_format.h"

#include <algorithm>

namespace {

/// The factors are positive by construction; a zero must not turn into a division by zero.
double Factor(int factor) {
    return std::max(factor, 1);
}

} // namespace

std::string RoundedText(double value, int decimalFactor) {
    const double places = Factor(decimalFactor);
    return FormatGeneral(RoundHalfEven(value * places) / places);
}

std::string PointText(double searchCoordinate, int decimalFactor, int precisionFactor) {
    const double places = Factor(decimalFactor);
    // Leaving search coordinates and rounding happen in one step: with factors 100 and 10,
    // coordinate 25 gives 100 * 25 / 10 = 250, then 250 / 100 = 2.5.
    return FormatGeneral(RoundHalfEven(places * searchCoordinate / Factor(precisionFactor)) /
                         places);
}

std::string PointPairText(double searchX, double searchY, int decimalFactor, int precisionFactor) {
    return JoinTexts({"(", PointText(searchX, decimalFactor, precisionFactor), ",",
                      PointText(searchY, decimalFactor, precisionFactor), ")"});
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
