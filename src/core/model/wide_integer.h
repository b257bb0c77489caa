#pragma once
// 128-bit integers, which the fast paths compute in before the result becomes a GMP number.

#include <gmpxx.h>

__extension__ typedef __int128 WideInteger;
__extension__ typedef unsigned __int128 UnsignedWideInteger;

/// Sets `out` to `value` exactly.
void SetWideInteger(mpz_t out, WideInteger value);

/// `value` as a GMP integer.
mpz_class ToMpz(WideInteger value);
