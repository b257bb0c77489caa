#pragma once
// The point test shared by the feasible-region shading and the optimum search, so that both
// agree on which points are feasible.

#include "model/parsed_constraint.h"

#include <span>
#include <vector>

/// True when v = A·x + B·y − C meets the relation. v is computed in extended precision and a
/// v within kBoundaryTolerance of 0 counts as on the line: it meets "≤" and "≥" but not "<"
/// or ">". "=" is met by no point, and an undefined v (NaN) meets nothing. x, y and C must be
/// in the same space: search coordinates for constraints as parsed.
bool RelationHolds(Relation relation, double A, double B, double C, double x, double y);
bool RelationHolds(const ParsedConstraint& constraint, double x, double y);

/// True when the point meets every constraint; stops at the first one that fails. An empty
/// list is met by every point.
bool SatisfiesAllConstraints(std::span<const ParsedConstraint> constraints, double x, double y);

/// The constraints with C divided by precisionFactor, for testing world points (the shading)
/// instead of search coordinates.
std::vector<ParsedConstraint> WithWorldConstants(std::span<const ParsedConstraint> constraints,
                                                 int precisionFactor);
