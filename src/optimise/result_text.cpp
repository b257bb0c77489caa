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
    return FormatGeneral(RoundHalfEven(places * searchCoordinate / Factor(precisionFactor)) /
                         places);
}

std::string PointPairText(double searchX, double searchY, int decimalFactor, int precisionFactor) {
    return "(" + PointText(searchX, decimalFactor, precisionFactor) + "," +
           PointText(searchY, decimalFactor, precisionFactor) + ")";
}
