#pragma once
// The double nearest to an exact rational, ties to even, as a reader of the exact answer
// expects the double beside it to be. (mpq_class::get_d truncates instead.)

#include <gmpxx.h>

/// Nearest double; beyond the double range the infinity of the sign. Values in the subnormal
/// range may be one unit off (no school problem gets there).
double NearestDouble(const mpq_class& value);
