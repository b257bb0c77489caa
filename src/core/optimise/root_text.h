#pragma once
// The one writer of objective values that may be square roots: a distance objective written
// with √ takes the root of a rational square, which is written exactly as a textbook does:
// a whole number under the root, free of square factors, and the denominator rationalised
// (k√m/n).

#include <gmpxx.h>

#include <string>

/// √square exactly: "3" when it is rational, "2√2", "√5", "√10/2" for √(5/2), "9√13/13" for
/// √(81/13). square ≥ 0.
std::string RootText(const mpq_class& square);

/// An objective's value exactly: the rational itself, or with `root` its square root.
std::string KindValueText(const mpq_class& value, bool root);

/// The nearest double of the value (with `root`, of its square root).
double KindValueDouble(const mpq_class& value, bool root);

/// The value as shown: as fractions or roots when `fractions`, else rounded to the decimal
/// places (decimalFactor is 10 to their number).
std::string KindDisplayedValue(const mpq_class& value, bool root, int decimalFactor,
                               bool fractions);
