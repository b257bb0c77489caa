#pragma once
// Every tolerance and limit of the point test, the optimum search and the objective sweep.

#include <cstdint>

/// A point whose A·x + B·y − C lies within this of 0 is on the boundary line: it meets
/// "≤" and "≥" but not "<" or ">". Compared in extended precision.
inline constexpr long double kBoundaryTolerance = 1e-10L;

/// A feasible neighbour of the best candidate refutes the optimum when its objective value
/// is better by more than this.
inline constexpr double kImprovementTolerance = 1e-10;

/// Two objective values this close are a tie: the optimum is reached at both points.
inline constexpr double kTieTolerance = 1e-15;

/// Distance from the best candidate to its eight neighbours, in search coordinates.
inline constexpr double kRealNeighbourStep = 0.1;
inline constexpr double kLatticeNeighbourStep = 1.0;

/// Half-width, in lattice steps, of the window searched about a corner that is not a
/// lattice point.
inline constexpr std::int64_t kCornerWindowRadius = 10;

/// A bounding box wider (higher) than this, in search coordinates, has only the columns
/// (rows) within kWideBoxEdgeLines of either end scanned.
inline constexpr double kWideBoxSpan = 1000.0;
inline constexpr std::int64_t kWideBoxEdgeLines = 50;

/// Lattice coordinates are kept within ±this, where every whole number and its neighbours
/// are exact doubles; a box reaching beyond is cut off there.
inline constexpr std::int64_t kMaxLatticeCoordinate = 1'000'000'000'000'000;

/// Objective sweep, in pixels: the usual step, the main-direction length beyond which the
/// step grows, and the number of steps such a long move is cut into.
inline constexpr std::int64_t kSweepStepPixels = 5;
inline constexpr std::int64_t kLongSweepPixels = 1000;
inline constexpr std::int64_t kLongHorizontalSweepSteps = 200;
inline constexpr std::int64_t kLongVerticalSweepSteps = 100;

/// Results are shown with 0 to this many decimal places.
inline constexpr int kMaxDecimalPlaces = 4;
