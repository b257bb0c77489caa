#pragma once
// Sums of ⌊(a·i + b) / m⌋ over a run of whole i in closed form: the number of lattice points
// under a line over many columns at once, in steps like Euclid's, so a run of 10^12 columns
// costs as little as a run of ten.

#include <gmpxx.h>

/// Σ_{i=0}^{n−1} ⌊(a·i + b) / m⌋ for n ≥ 0 and m > 0; a and b of any sign. 0 when n ≤ 0.
mpz_class FloorSum(mpz_class n, mpz_class m, mpz_class a, mpz_class b);
