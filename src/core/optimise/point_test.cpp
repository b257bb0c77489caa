/*
 * Decides on which side of a boundary line a point falls and turns that side into a yes or no for
 * a relation. The list test and the ParsedConstraint overload both end in this one comparison.
 */
#include "optimise/point_test.h"

#include "optimise/tolerances.h"

#include <cmath>

bool RelationHolds(Relation relation, double A, double B, double C, double x, double y) {
    // Widening before the multiplications forms both products in long double.
    const long double v = static_cast<long double>(x) * A + static_cast<long double>(y) * B - C;
    // A NaN let through would fail both comparisons below, come out as side -1 and so meet Less
    // and LessEqual.
    if (std::isnan(v))
        return false;
    const int side = std::fabs(v) <= kBoundaryTolerance ? 0 : (v > 0 ? 1 : -1);
    switch (relation) {
    case Relation::Equal:
        return false;
    case Relation::Less:
        return side < 0;
    case Relation::Greater:
        return side > 0;
    case Relation::LessEqual:
        return side <= 0;
    case Relation::GreaterEqual:
        return side >= 0;
    }
    return false;
}

bool RelationHolds(const ParsedConstraint& constraint, double x, double y) {
    return RelationHolds(constraint.relation, constraint.A, constraint.B, constraint.C, x, y);
}

bool SatisfiesAllConstraints(std::span<const ParsedConstraint> constraints, double x, double y) {
    for (const ParsedConstraint& constraint : constraints)
        if (!RelationHolds(constraint, x, y))
            return false;
    return true;
}

std::vector<ParsedConstraint> WithWorldConstants(std::span<const ParsedConstraint> constraints,
                                                 int precisionFactor) {
    std::vector<ParsedConstraint> world(constraints.begin(), constraints.end());
    // Dividing x, y and C by one factor keeps the relation, so A and B stay as they are.
    for (ParsedConstraint& constraint : world)
        constraint.C /= precisionFactor;
    return world;
}
