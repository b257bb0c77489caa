#pragma once
// The objective function as the search evaluates it.

/// z = A·x + B·y − Offset. A and B are the coefficients of the objective's linear form and
/// Offset is the constant parsed from "<objective>=0", so the text 2x+y+3 gives A = 2, B = 1,
/// Offset = −3. Evaluated at a search point, the linear part is scaled like the point, which
/// keeps every comparison between points the same as in world units.
struct Objective {
    double A = 0;
    double B = 0;
    double Offset = 0;

    double Value(double x, double y) const { return A * x + B * y - Offset; }
};
