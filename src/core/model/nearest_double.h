#pragma once
// Exact rationals as doubles, and the double range they must stay in.
//
// mpq_class::get_d truncates; everything the program draws, prints or compares as a double
// is the nearest double of an exact value instead, so that an exact 1/10 is the same double
// as the text "0.1" read by the evaluator.

#include <gmpxx.h>

/// The double nearest to `value`, halves to the even significand (IEEE round to nearest).
/// Values at or beyond DBL_MAX plus half an ulp give ±infinity; values of magnitude at most
/// half the smallest subnormal give zero (positive zero, whatever the sign).
double NearestDouble(const mpq_class& value);

/// True when the nearest double of `value` is infinite: |value| ≥ 2^1024 − 2^970.
bool BeyondDoubleRange(const mpq_class& value);

/// True when the nearest double of `value` is zero: |value| ≤ 2^−1075.
bool BelowDoubleRange(const mpq_class& value);
