/*
 * Converts the result settings to plain numbers and back, with powers of ten built up or divided
 * down in a loop and a fixed answer for each accuracy.
 */
#include "optimise/decimal_settings.h"

#include "optimise/tolerances.h"

#include <algorithm>

int DecimalFactorForPlaces(int places) {
    int factor = 1;
    for (int i = 0; i < std::clamp(places, 0, kMaxDecimalPlaces); ++i)
        factor *= 10;
    return factor;
}

int DecimalPlacesOf(int decimalFactor) {
    int places = 0;
    // Counts divisions until the factor falls below 10: 100 gives 2, and 1, zero or a negative
    // factor gives 0.
    for (int factor = decimalFactor; factor >= 10; factor /= 10)
        ++places;
    return places;
}

int PrecisionFactorFor(Accuracy accuracy) {
    switch (accuracy) {
    case Accuracy::Off:
        return 1;
    case Accuracy::Tenths:
        return 10;
    case Accuracy::Hundredths:
        return 100;
    }
    return 1;
}

std::optional<int> DecimalPlacesFollowing(Accuracy accuracy) {
    switch (accuracy) {
    case Accuracy::Off:
        return std::nullopt;
    case Accuracy::Tenths:
        return 1;
    case Accuracy::Hundredths:
        return 2;
    }
    return std::nullopt;
}
