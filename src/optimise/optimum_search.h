#pragma once
// The optimum search: where does the objective reach its minimum and its maximum over the
// feasible region, or does it reach none.
//
// Candidates are the feasible crossings of two boundary lines and, in lattice mode, lattice
// points in windows about the corners that are not lattice points and at the ends of the
// lattice columns and rows of the corners' bounding box. The best candidate is accepted only
// when none of its eight neighbours is feasible and better; an objective that grows without
// bound is recognised that way. Every other candidate with the same value is then listed, so
// an optimum along a whole edge is reported by its end points.
//
// Everything here is in search coordinates: world units times PrecisionFactor, the space of
// the constraints as parsed and of the intersection table.

#include "model/intersections.h"
#include "model/parsed_constraint.h"
#include "optimise/objective.h"

#include <span>
#include <string_view>
#include <vector>

/// A point in search coordinates.
struct SearchPoint {
    double X = 0;
    double Y = 0;
};

/// What the search reads from one entry of the intersection table, in table order.
struct IntersectionForSearch {
    double X = 0; ///< search coordinates
    double Y = 0;
    bool LineCrossing = false; ///< two lines cross here (false where a line meets an axis)
};

/// The search's view of the intersection table.
std::vector<IntersectionForSearch> IntersectionsForSearch(std::span<const IntersectionPoint> table);

struct OptimumProblem {
    std::span<const ParsedConstraint> constraints; ///< C in search coordinates, as parsed
    Objective objective;
    bool latticeMode = false; ///< look for lattice points (whole search coordinates)
};

struct OptimumResult {
    bool HasMinimum = false;
    bool HasMaximum = false;
    /// Objective value at the optimum; meaningful only when the optimum exists.
    double BestMinValue = 0;
    double BestMaxValue = 0;
    /// Points where the optimum is reached, the first found first; empty when there is none.
    std::vector<SearchPoint> MinPoints;
    std::vector<SearchPoint> MaxPoints;
    /// One of the four sentences that say which optima exist.
    std::string_view Sentence;
};

/// True when a constraint row asks for whole-number solutions: "∈N" or "∈Z".
bool AsksForWholeNumbers(std::string_view constraintText);

/// Lattice mode is on when a row asks for whole numbers or an accuracy of 0.1 or 0.01 is
/// chosen (precisionFactor other than 1).
bool LatticeModeFor(bool wholeNumbersAsked, int precisionFactor);

/// True when x and y are both whole numbers (finite and equal to their truncation).
bool IsLatticePoint(double x, double y);

/// True when none of the eight neighbours of the point at distance 1 (lattice mode) or 0.1
/// is feasible and better than best by more than kImprovementTolerance.
bool IsLocalOptimum(const OptimumProblem& problem, bool wantMaximum, SearchPoint point,
                    double best);

/// The crossings that are candidate corners: line crossings with finite coordinates that
/// satisfy every constraint. One flag per table entry.
std::vector<bool> FeasibleCrossings(std::span<const ParsedConstraint> constraints,
                                    std::span<const IntersectionForSearch> intersections);

/// Every candidate point in the order found; duplicates are possible and harmless.
std::vector<SearchPoint> CollectCandidates(const OptimumProblem& problem,
                                           std::span<const IntersectionForSearch> intersections);

OptimumResult SearchOptimum(const OptimumProblem& problem,
                            std::span<const IntersectionForSearch> intersections);

/// "有最小值和最大值", "有最小值,没有最大值", "有最大值,没有最小值" or "没有最小值和最大值".
std::string_view ResultSentence(bool hasMinimum, bool hasMaximum);
