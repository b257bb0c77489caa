#pragma once
// One constraint in the form A·x + B·y (relation) C, as the parser gives it.

#include "model/relation.h"

struct ParsedConstraint {
    double A = 0;  ///< coefficient of x (left side minus right side)
    double B = 0;  ///< coefficient of y
    double C = 0;  ///< constant (right side minus left side), times PrecisionFactor
    Relation relation = Relation::Equal;
};
