#include "optimise/real_roots.h"

#include "optimise/equation_text.h"
#include "optimise/root_text.h"

#include <algorithm>

namespace {

/// Largest whole number whose divisors the rational root test lists.
const mpz_class kLargestFactored("1000000000000");

Polynomial Derivative(const Polynomial& p) {
    std::vector<mpq_class> c;
    for (std::size_t i = 1; i < p.c.size(); ++i)
        c.push_back(p.c[i] * static_cast<long>(i));
    return Polynomial(std::move(c));
}

std::vector<mpz_class> Divisors(mpz_class n) {
    n = abs(n);
    std::vector<mpz_class> small, large;
    for (mpz_class d = 1; d * d <= n; ++d)
        if (n % d == 0) {
            small.push_back(d);
            if (d * d != n)
                large.push_back(n / d);
        }
    small.insert(small.end(), large.rbegin(), large.rend());
    return small;
}

std::vector<Polynomial> SturmChain(const Polynomial& p) {
    std::vector<Polynomial> chain{p, Derivative(p)};
    while (!chain.back().IsZero()) {
        const Polynomial rest = Divide(chain[chain.size() - 2], chain.back()).remainder;
        chain.push_back(Polynomial::Constant(-1) * rest);
    }
    chain.pop_back();
    return chain;
}

int SignChanges(const std::vector<Polynomial>& chain, const mpq_class& t) {
    int changes = 0, last = 0;
    for (const Polynomial& q : chain) {
        const int s = q.SignAt(t);
        if (s == 0)
            continue;
        if (last != 0 && s != last)
            ++changes;
        last = s;
    }
    return changes;
}

/// Roots of p (square-free, not zero at lo or hi) in (lo, hi).
int RootsBetween(const std::vector<Polynomial>& chain, const mpq_class& lo, const mpq_class& hi) {
    return SignChanges(chain, lo) - SignChanges(chain, hi);
}

/// Isolates every root of the square-free p in (lo, hi) (p not zero at either end).
void Isolate(const Polynomial& p, const std::vector<Polynomial>& chain, const mpq_class& lo,
             const mpq_class& hi, std::vector<RealRoot>& out) {
    const int count = RootsBetween(chain, lo, hi);
    if (count == 0)
        return;
    if (count == 1) {
        out.push_back({lo, hi, p});
        return;
    }
    mpq_class mid = (lo + hi) / 2;
    // The middle may be a root: move it a little, staying inside.
    while (p.SignAt(mid) == 0)
        mid = (mid + hi) / 2;
    Isolate(p, chain, lo, mid, out);
    Isolate(p, chain, mid, hi, out);
}

/// 1 + max |c_i / lead|: every root lies strictly inside ±bound.
mpq_class CauchyBound(const Polynomial& p) {
    mpq_class bound = 0;
    for (std::size_t i = 0; i + 1 < p.c.size(); ++i)
        bound = std::max(bound, mpq_class(abs(p.c[i] / p.Leading())));
    return bound + 1;
}

} // namespace

void RealRoot::Halve() {
    if (Rational())
        return;
    mpq_class mid = (lo + hi) / 2;
    // of has no rational root, so it is not zero at mid.
    if (of.SignAt(lo) * of.SignAt(mid) < 0)
        hi = mid;
    else
        lo = mid;
}

std::optional<std::vector<RealRoot>> RealRoots(const Polynomial& p) {
    // Square-free first: p / gcd(p, p') has the same roots, each once.
    Polynomial rest = Primitive(Divide(p, Gcd(p, Derivative(p))).quotient);
    std::vector<RealRoot> roots;
    if (rest.Degree() >= 1) {
        if (sgn(rest.c.front()) == 0) {
            roots.push_back({0, 0, {}});
            rest = Primitive(Divide(rest, Polynomial({0, 1})).quotient);
        }
    }
    if (rest.Degree() >= 1) {
        const mpz_class first = abs(rest.c.front().get_num()), last = abs(rest.Leading().get_num());
        if (first > kLargestFactored || last > kLargestFactored)
            return std::nullopt;
        for (const mpz_class& n : Divisors(first))
            for (const mpz_class& d : Divisors(last))
                for (int sign : {1, -1}) {
                    mpq_class candidate(sign * n, d);
                    candidate.canonicalize();
                    if (rest.Degree() >= 1 && rest.SignAt(candidate) == 0) {
                        roots.push_back({candidate, candidate, {}});
                        rest = Divide(rest, Polynomial({-candidate, 1})).quotient;
                    }
                }
    }
    if (rest.Degree() >= 2) {
        const mpq_class bound = CauchyBound(rest);
        Isolate(rest, SturmChain(rest), -bound, bound, roots);
    }
    SortRoots(roots);
    return roots;
}

int Compare(RealRoot& root, const mpq_class& value) {
    if (root.Rational())
        return cmp(root.lo, value);
    while (root.lo < value && value < root.hi) {
        if (root.of.SignAt(value) == 0)
            return 0; // cannot happen: no rational roots
        root.Halve();
    }
    return value <= root.lo ? 1 : -1;
}

int Compare(RealRoot& l, RealRoot& r) {
    if (l.Rational())
        return -Compare(r, l.lo);
    if (r.Rational())
        return Compare(l, r.lo);
    // Equal exactly when a common factor has its root in both intervals.
    const Polynomial common = Gcd(l.of, r.of);
    for (;;) {
        if (l.hi <= r.lo)
            return -1;
        if (r.hi <= l.lo)
            return 1;
        if (common.Degree() >= 1) {
            const mpq_class lo = std::max(l.lo, r.lo), hi = std::min(l.hi, r.hi);
            const auto chain = SturmChain(common);
            if (common.SignAt(lo) != 0 && common.SignAt(hi) != 0 &&
                RootsBetween(chain, l.lo, l.hi) == 1 && RootsBetween(chain, r.lo, r.hi) == 1 &&
                RootsBetween(chain, lo, hi) == 1)
                return 0;
        }
        l.Halve();
        r.Halve();
    }
}

bool VanishesAt(const Polynomial& p, RealRoot& root) {
    if (root.Rational())
        return p.SignAt(root.lo) == 0;
    const Polynomial common = Gcd(p, root.of);
    if (common.Degree() < 1)
        return false;
    while (common.SignAt(root.lo) == 0 || common.SignAt(root.hi) == 0)
        root.Halve();
    return RootsBetween(SturmChain(common), root.lo, root.hi) == 1;
}

std::optional<std::string> RootValueText(const RealRoot& root) {
    if (root.Rational())
        return Exact(root.lo);
    if (root.of.Degree() != 2)
        return std::nullopt;
    // t² + bt + c over the leading coefficient: −b/2 ± √(b²/4 − c).
    const mpq_class b = root.of.c[1] / root.of.Leading(), c = root.of.c[0] / root.of.Leading();
    const mpq_class p = -b / 2, square = b * b / 4 - c;
    RealRoot narrowed = root;
    const bool upper = Compare(narrowed, p) > 0;
    const std::string radical = RootText(square);
    if (sgn(p) == 0)
        return (upper ? "" : "-") + radical;
    return Exact(p) + (upper ? "+" : "-") + radical;
}

mpq_class RationalBetween(RealRoot& l, RealRoot& r) {
    // An irrational root lies strictly inside its interval, so a shared end of two
    // irrational roots' intervals is between them.
    while (!(l.hi < r.lo || (l.hi == r.lo && !l.Rational() && !r.Rational()))) {
        l.Halve();
        r.Halve();
    }
    return l.hi == r.lo ? l.hi : (l.hi + r.lo) / 2;
}

void SortRoots(std::vector<RealRoot>& roots) {
    // Insertion sort: Compare narrows the intervals it looks at.
    std::vector<RealRoot> sorted;
    for (RealRoot& root : roots) {
        bool repeat = false;
        std::size_t at = sorted.size();
        for (std::size_t i = 0; i < sorted.size(); ++i) {
            const int order = Compare(root, sorted[i]);
            if (order == 0) {
                repeat = true;
                break;
            }
            if (order < 0) {
                at = i;
                break;
            }
        }
        if (!repeat)
            sorted.insert(sorted.begin() + static_cast<long>(at), root);
    }
    roots = std::move(sorted);
}
