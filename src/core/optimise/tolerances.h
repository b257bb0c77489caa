#pragma once
// Every tolerance and limit of the point test, the objective sweep and the result texts.

#include <cstdint>

/// A point whose A·x + B·y − C lies within this of 0 is on the boundary line: it meets
/// "≤" and "≥" but not "<" or ">". Compared in extended precision.
inline constexpr long double kBoundaryTolerance = 1e-10L;

/// Objective sweep, in pixels: the usual step, the main-direction length beyond which the
/// step grows, and the number of steps such a long move is cut into.
inline constexpr std::int64_t kSweepStepPixels = 5;
inline constexpr std::int64_t kLongSweepPixels = 1000;
inline constexpr std::int64_t kLongHorizontalSweepSteps = 200;
inline constexpr std::int64_t kLongVerticalSweepSteps = 100;

/// Results are shown with 0 to this many decimal places.
inline constexpr int kMaxDecimalPlaces = 4;
