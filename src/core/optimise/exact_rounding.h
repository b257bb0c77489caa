#pragma once
// Whole numbers below and above an exact quotient, as the lattice searches need them.

#include <gmpxx.h>

/// ⌊n / d⌋ for d ≠ 0.
inline mpz_class FloorDiv(const mpz_class& n, const mpz_class& d) {
    mpz_class q;
    mpz_fdiv_q(q.get_mpz_t(), n.get_mpz_t(), d.get_mpz_t());
    return q;
}

/// ⌈n / d⌉ for d ≠ 0.
inline mpz_class CeilDiv(const mpz_class& n, const mpz_class& d) {
    mpz_class q;
    mpz_cdiv_q(q.get_mpz_t(), n.get_mpz_t(), d.get_mpz_t());
    return q;
}

/// ⌊v⌋.
inline mpz_class FloorOf(const mpq_class& v) { return FloorDiv(v.get_num(), v.get_den()); }

/// ⌈v⌉.
inline mpz_class CeilOf(const mpq_class& v) { return CeilDiv(v.get_num(), v.get_den()); }
