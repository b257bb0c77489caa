#pragma once
// The exact solution in the shape the window and the reports read: doubles in search
// coordinates (world units times PrecisionFactor), the nearest doubles of the exact values.

#include "optimise/exact_solver.h"
#include "optimise/optimum_result.h"

#include <string>

/// HasMinimum/HasMaximum, the best values (objective at the world point, constant included)
/// and the points in search coordinates, point 1 first; the sentence of the verdict.
OptimumResult ToOptimumResult(const ExactSolution& solution, int precisionFactor);

/// The double nearest to value; beyond the double range, the largest finite double of its
/// sign, so that no result ever reads as infinite.
double NearestDoubleOf(const mpq_class& value);

/// An exact rational as text: "3", "-5/2", "23/2" (lowest terms, sign in front).
std::string ExactText(const mpq_class& value);
