/*
 * Converts an exact rational solution into the double-based OptimumResult that SearchOptimum also
 * returns, and single rationals into a double or text. Points are multiplied by precisionFactor to
 * become search coordinates, while objective values are converted unscaled.
 */
#include "optimise/exact_adapter.h"

#include <cfloat>
#include <cmath>

namespace {

/// The double nearest to q (beyond the double range: the largest finite double of its sign).
double NearestDouble(const mpq_class& q) {
    static const mpq_class kMax(DBL_MAX);
    if (abs(q) >= kMax) return sgn(q) < 0 ? -DBL_MAX : DBL_MAX;
    const double d = q.get_d(); // truncated toward zero
    // Truncation leaves q between d and the next double away from zero, so these two are the only
    // candidates; a tie keeps d.
    const double away = std::nextafter(d, sgn(q) < 0 ? -DBL_MAX : DBL_MAX);
    if (!std::isfinite(away)) return d;
    return abs(mpq_class(away) - q) < abs(q - mpq_class(d)) ? away : d;
}

// The scaling happens before the conversion, so a coordinate is rounded only once.
std::vector<SearchPoint> SearchPoints(const ExactOptimum& optimum, int precisionFactor) {
    std::vector<SearchPoint> points;
    points.reserve(optimum.points.size());
    for (const ExactPoint& p : optimum.points)
        points.push_back({NearestDouble(p.x * precisionFactor), NearestDouble(p.y * precisionFactor)});
    return points;
}

} // namespace

OptimumResult ToOptimumResult(const ExactSolution& solution, int precisionFactor) {
    OptimumResult result;
    result.HasMinimum = solution.minimum.exists;
    result.HasMaximum = solution.maximum.exists;
    // An optimum that does not exist keeps the default value and points.
    if (result.HasMinimum) {
        result.BestMinValue = NearestDouble(solution.minimum.value);
        result.MinPoints = SearchPoints(solution.minimum, precisionFactor);
    }
    if (result.HasMaximum) {
        result.BestMaxValue = NearestDouble(solution.maximum.value);
        result.MaxPoints = SearchPoints(solution.maximum, precisionFactor);
    }
    result.Sentence = ResultSentence(result.HasMinimum, result.HasMaximum);
    return result;
}

std::string ExactText(const mpq_class& value) {
    // canonicalize changes its operand, hence the copy; 6/4 becomes "3/2".
    mpq_class v = value;
    v.canonicalize();
    return v.get_str(); // "3", "-5/2": lowest terms, sign in front
}

double NearestDoubleOf(const mpq_class& value) { return NearestDouble(value); }
