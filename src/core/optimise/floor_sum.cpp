#include "optimise/floor_sum.h"

#include <utility>

namespace {
/// n·(n − 1) / 2: the sum of i over the run.
mpz_class Triangle(const mpz_class& n) {
    mpz_class t = n * (n - 1);
    mpz_fdiv_q_2exp(t.get_mpz_t(), t.get_mpz_t(), 1);
    return t;
}

/// Takes the whole multiples of m out of v (left in [0, m)) and returns how many there were.
mpz_class TakeMultiples(mpz_class& v, const mpz_class& m) {
    mpz_class q;
    mpz_fdiv_qr(q.get_mpz_t(), v.get_mpz_t(), v.get_mpz_t(), m.get_mpz_t());
    return q;
}
} // namespace

mpz_class FloorSum(mpz_class n, mpz_class m, mpz_class a, mpz_class b) {
    mpz_class sum = 0;
    if (n <= 0)
        return sum;
    for (;;) {
        // a = qa·m + a', b = qb·m + b': the whole parts add qa·Σi + qb·n exactly.
        if (a >= m || a < 0)
            sum += TakeMultiples(a, m) * Triangle(n);
        if (b >= m || b < 0)
            sum += TakeMultiples(b, m) * n;
        // Now 0 ≤ a, b < m. The points under the line (a·i + b)/m, counted by rows instead of
        // columns, are the same kind of sum with m and a exchanged.
        const mpz_class top = a * n + b;
        if (top < m)
            return sum;
        mpz_fdiv_qr(n.get_mpz_t(), b.get_mpz_t(), top.get_mpz_t(), m.get_mpz_t());
        std::swap(m, a);
    }
}
