/*
 * Carries exact rationals over to doubles and text. ToOptimumResult rounds the values and the
 * scaled points of whichever optimum exists and adds the sentence; ExactText reduces with machine
 * integers when both parts fit and leaves the rest to GMP.
 */
#include "optimise/exact_adapter.h"

#include "model/nearest_double.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <climits>
#include <numeric>

namespace {

/// The nearest double, held to the finite range so that no result ever reads as infinite.
double FiniteNearestDouble(const mpq_class& q) {
    return std::clamp(NearestDouble(q), -DBL_MAX, DBL_MAX);
}

std::vector<SearchPoint> SearchPoints(const ExactOptimum& optimum, int precisionFactor) {
    std::vector<SearchPoint> points;
    points.reserve(optimum.points.size());
    // Scales before rounding, so each coordinate is rounded once: 29/100 times 100 is exactly 29,
    // whereas the double 0.29 times 100 falls just short of it.
    for (const ExactPoint& p : optimum.points)
        points.push_back({FiniteNearestDouble(p.x * precisionFactor),
                          FiniteNearestDouble(p.y * precisionFactor)});
    return points;
}

} // namespace

OptimumResult ToOptimumResult(const ExactSolution& solution, int precisionFactor) {
    OptimumResult result;
    result.HasMinimum = solution.minimum.exists;
    result.HasMaximum = solution.maximum.exists;
    if (result.HasMinimum) {
        result.BestMinValue = FiniteNearestDouble(solution.minimum.value);
        result.MinPoints = SearchPoints(solution.minimum, precisionFactor);
    }
    if (result.HasMaximum) {
        result.BestMaxValue = FiniteNearestDouble(solution.maximum.value);
        result.MaxPoints = SearchPoints(solution.maximum, precisionFactor);
    }
    result.Sentence = ResultSentence(result.HasMinimum, result.HasMaximum);
    return result;
}

std::string ExactText(const mpq_class& value) {
    // Most values fit a long: reduced and written without GMP's buffers.
    if (mpz_fits_slong_p(value.get_num_mpz_t()) && mpz_fits_slong_p(value.get_den_mpz_t())) {
        long num = mpz_get_si(value.get_num_mpz_t());
        long den = mpz_get_si(value.get_den_mpz_t());
        // LONG_MIN has no positive counterpart in a long, which std::gcd would need, so it goes
        // the GMP way, as does a denominator that is not positive.
        if (num != LONG_MIN && den > 0) {
            const long g = std::gcd(num, den);
            num /= g;
            den /= g;
            char buffer[24];
            std::string text(buffer, std::to_chars(buffer, buffer + sizeof buffer, num).ptr);
            if (den != 1) {
                // The numerator is already copied into the text, so the buffer is free to take the
                // denominator.
                text += '/';
                text.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, den).ptr);
            }
            return text;
        }
    }
    // A whole number with denominator 1 is in lowest terms already.
    if (mpz_cmp_ui(value.get_den_mpz_t(), 1) == 0)
        return value.get_str();
    // Reduces a copy, since the argument is const: 6/4 in becomes 3/2 out when its parts are too
    // large for the short way.
    mpq_class v = value;
    v.canonicalize();
    return v.get_str(); // "3", "-5/2": lowest terms, sign in front
}

double NearestDoubleOf(const mpq_class& value) { return FiniteNearestDouble(value); }
