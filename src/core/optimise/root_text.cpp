/*
 * Writes the square root of a rational in exact textbook form, and chooses between that form, the
 * plain rational and a rounded decimal. RootText first tries a rational root, and otherwise moves
 * the denominator out of the root and lets SplitSquare pull out square factors. The functions
 * after it take a `root` flag, so callers handle both kinds of objective value alike.
 */
#include "optimise/root_text.h"

#include "optimise/exact_adapter.h"
#include "optimise/fraction_text.h"
#include "optimise/result_text.h"

#include <algorithm>
#include <cmath>

namespace {

/// n = k²·m with m free of squares.
void SplitSquare(const mpz_class& n, mpz_class& k, mpz_class& m) {
    // n = k²·m holds from here through every step below.
    k = 1;
    m = n;
    if (m <= 1)
        return;
    mpz_class root;
    if (mpz_perfect_square_p(m.get_mpz_t())) {
        mpz_sqrt(k.get_mpz_t(), m.get_mpz_t());
        m = 1;
        return;
    }
    // Trial division by small primes is enough for the numbers of an exercise; what is left
    // stays under the root.
    for (unsigned long p = 2; p < 10000 && mpz_class(p * p) <= m; ++p) {
        const mpz_class square(p * p);
        while (mpz_divisible_p(m.get_mpz_t(), square.get_mpz_t())) {
            m /= square;
            k *= p;
        }
    }
    if (mpz_perfect_square_p(m.get_mpz_t())) {
        mpz_sqrt(root.get_mpz_t(), m.get_mpz_t());
        k *= root;
        m = 1;
    }
}

} // namespace

std::string RootText(const mpq_class& square) {
    mpq_class q = square;
    // In lowest terms the fraction is a square exactly when both its parts are: 18/8 becomes 9/4,
    // whose root is 3/2.
    q.canonicalize();
    if (q <= 0)
        return "0";
    const mpz_class &n = q.get_num(), &d = q.get_den();
    if (mpz_perfect_square_p(n.get_mpz_t()) && mpz_perfect_square_p(d.get_mpz_t())) {
        mpz_class rn, rd;
        mpz_sqrt(rn.get_mpz_t(), n.get_mpz_t());
        mpz_sqrt(rd.get_mpz_t(), d.get_mpz_t());
        return ExactText(mpq_class(rn, rd));
    }
    // √(n/d) = √(n·d)/d with the square factors taken out: 9√13/13, not √(81/13).
    mpz_class k, m;
    // For 81/13, n·d = 1053 = 9²·13, so k = 9, m = 13 and the factor outside is 9/13.
    SplitSquare(n * d, k, m);
    mpq_class outside(k, d);
    // k and d can share a factor: 3/4 gives 12 = 2²·3, and 2/4 must become 1/2 for √3/2.
    outside.canonicalize();
    const mpz_class &top = outside.get_num(), &bottom = outside.get_den();
    std::string text = (top == 1 ? std::string() : top.get_str()) + "√" + m.get_str();
    if (bottom != 1)
        text += "/" + bottom.get_str();
    return text;
}

std::string KindValueText(const mpq_class& value, bool root) {
    return root ? RootText(value) : ExactText(value);
}

double KindValueDouble(const mpq_class& value, bool root) {
    const double v = NearestDoubleOf(value);
    // A negative value counts as 0, as in RootText, instead of giving NaN.
    return root ? std::sqrt(std::max(v, 0.0)) : v;
}

std::string KindDisplayedValue(const mpq_class& value, bool root, int decimalFactor,
                               bool fractions) {
    if (!root)
        return DisplayedValueText(value, decimalFactor, fractions);
    if (fractions)
        return RootText(value);
    return RoundedText(KindValueDouble(value, true), decimalFactor);
}
