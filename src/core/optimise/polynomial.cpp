/*
 * Does exact arithmetic on polynomials and their quotients, and writes both as text. The operators
 * build raw coefficient vectors and return them through the Polynomial constructor, which restores
 * the form without trailing zeros that degree, leading coefficient and equality depend on. Divide
 * drives Gcd, and the RationalFunction constructor uses both to cancel common factors and make the
 * denominator monic. Equal functions therefore have equal parts, and comparison needs no
 * cross-multiplication.
 */
#include "optimise/polynomial.h"

#include "optimise/equation_text.h"

#include <algorithm>
#include <utility>

namespace {

// Leading() reads the last entry and Divide divides by it, so a zero left there would break
// division as well as the degree.
void Trim(std::vector<mpq_class>& c) {
    while (!c.empty() && sgn(c.back()) == 0)
        c.pop_back();
}

std::string PowerName(char letter, std::size_t power) {
    static const char* const kSuperscripts[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string name(1, letter);
    if (power == 1)
        return name;
    // Each superscript is a multi-byte string, so digits are put in front whole: 12 gives "²",
    // then "¹²". Power 0 would yield the bare letter; PolynomialText starts at 1.
    std::string digits;
    for (std::size_t p = power; p > 0; p /= 10)
        digits.insert(0, kSuperscripts[p % 10]);
    return name + digits;
}

/// Whether the text is one term: no sign inside it after its first character.
bool OneTerm(const std::string& text) {
    // Starting at index 1 skips a leading minus: "-2a" is one term, "a-1" is not.
    return text.find_first_of("+-", 1) == std::string::npos;
}

} // namespace

Polynomial::Polynomial(std::vector<mpq_class> coefficients) : c(std::move(coefficients)) {
    // GMP compares fractions correctly only in canonical form, so 2/4 must become 1/2 before the
    // zero test and later equality checks.
    for (mpq_class& q : c)
        q.canonicalize();
    Trim(c);
}

Polynomial Polynomial::Constant(const mpq_class& value) {
    return Polynomial({value});
}

Polynomial Polynomial::Affine(const mpq_class& base, const mpq_class& rate) {
    return Polynomial({base, rate});
}

mpq_class Polynomial::At(const mpq_class& t) const {
    mpq_class value = 0;
    // Horner's scheme from the highest power: t²-2t+1 at 3 runs through 1, 1, 4. The zero
    // polynomial skips the loop and gives 0.
    for (std::size_t i = c.size(); i-- > 0;)
        value = value * t + c[i];
    return value;
}

Polynomial operator+(const Polynomial& l, const Polynomial& r) {
    std::vector<mpq_class> c(std::max(l.c.size(), r.c.size()), mpq_class(0));
    for (std::size_t i = 0; i < l.c.size(); ++i)
        c[i] += l.c[i];
    for (std::size_t i = 0; i < r.c.size(); ++i)
        c[i] += r.c[i];
    return Polynomial(std::move(c));
}

Polynomial operator-(const Polynomial& l, const Polynomial& r) {
    std::vector<mpq_class> c(std::max(l.c.size(), r.c.size()), mpq_class(0));
    for (std::size_t i = 0; i < l.c.size(); ++i)
        c[i] += l.c[i];
    for (std::size_t i = 0; i < r.c.size(); ++i)
        c[i] -= r.c[i];
    return Polynomial(std::move(c));
}

Polynomial operator*(const Polynomial& l, const Polynomial& r) {
    // With both factors empty, the size below would wrap around from 0 - 1 to a huge number.
    if (l.IsZero() || r.IsZero())
        return {};
    std::vector<mpq_class> c(l.c.size() + r.c.size() - 1, mpq_class(0));
    for (std::size_t i = 0; i < l.c.size(); ++i)
        for (std::size_t j = 0; j < r.c.size(); ++j)
            c[i + j] += l.c[i] * r.c[j];
    return Polynomial(std::move(c));
}

bool operator==(const Polynomial& l, const Polynomial& r) {
    return l.c == r.c;
}

PolynomialDivision Divide(const Polynomial& l, const Polynomial& r) {
    std::vector<mpq_class> rest = l.c;
    std::vector<mpq_class> quotient(l.c.size() >= r.c.size() ? l.c.size() - r.c.size() + 1 : 0,
                                    mpq_class(0));
    // Long division from the highest power down. For (t²-1) ÷ (t-1), k = 1 gives factor 1 and
    // leaves t-1, then k = 0 gives factor 1 and leaves 0: quotient t+1. Exact arithmetic cancels
    // each leading term to a true 0, so trimming leaves a remainder of lower degree than r. If l
    // is shorter than r, the quotient is empty and l is the remainder.
    for (std::size_t k = quotient.size(); k-- > 0;) {
        const mpq_class factor = rest[k + r.c.size() - 1] / r.Leading();
        quotient[k] = factor;
        for (std::size_t j = 0; j < r.c.size(); ++j)
            rest[k + j] -= factor * r.c[j];
    }
    return {Polynomial(std::move(quotient)), Polynomial(std::move(rest))};
}

Polynomial Gcd(Polynomial l, Polynomial r) {
    // Euclid's algorithm: the remainder's degree drops on each pass, so the loop ends. If l has
    // the lower degree, the first pass just swaps the two.
    while (!r.IsZero()) {
        Polynomial rest = Divide(l, r).remainder;
        l = std::move(r);
        r = std::move(rest);
    }
    if (l.IsZero())
        return l;
    const mpq_class lead = l.Leading();
    for (mpq_class& q : l.c)
        q /= lead;
    return l;
}

Polynomial Primitive(const Polynomial& p) {
    if (p.IsZero())
        return p;
    // The gcd starts at 0 because gcd(0, n) = |n|. For 3t/2 + 3/4 the lcm is 4 and the gcd 3, so
    // the scale 4/3 gives 2t+1.
    mpz_class denominators = 1, numerators = 0;
    for (const mpq_class& q : p.c) {
        mpz_lcm(denominators.get_mpz_t(), denominators.get_mpz_t(), q.get_den_mpz_t());
        mpz_gcd(numerators.get_mpz_t(), numerators.get_mpz_t(), q.get_num_mpz_t());
    }
    mpq_class scale(denominators, numerators);
    scale.canonicalize();
    if (sgn(p.Leading()) < 0)
        scale = -scale;
    std::vector<mpq_class> c;
    for (const mpq_class& q : p.c)
        c.push_back(q * scale);
    return Polynomial(std::move(c));
}

std::string PolynomialText(const Polynomial& p, char letter) {
    std::vector<std::pair<mpq_class, std::string>> terms;
    for (std::size_t i = p.c.size(); i-- > 1;)
        terms.emplace_back(p.c[i], PowerName(letter, i));
    // The zero polynomial has no c[0] to read, so its constant is supplied here.
    return LinearText(terms, p.c.empty() ? mpq_class(0) : p.c[0]);
}

RationalFunction::RationalFunction() : den(Polynomial::Constant(1)) {}

RationalFunction::RationalFunction(Polynomial numerator, Polynomial denominator)
    : num(std::move(numerator)), den(std::move(denominator)) {
    // Zero has the single form 0/1, so zeros reached by different routes compare equal.
    if (num.IsZero()) {
        den = Polynomial::Constant(1);
        return;
    }
    const Polynomial common = Gcd(num, den);
    num = Divide(num, common).quotient;
    den = Divide(den, common).quotient;
    // Cancelling alone leaves a free constant factor; a monic denominator fixes it. (2t+2)/(4t²-4)
    // first becomes 2/(4t-4), then (1/2)/(t-1).
    const mpq_class lead = den.Leading();
    for (mpq_class& q : num.c)
        q /= lead;
    for (mpq_class& q : den.c)
        q /= lead;
}

mpq_class RationalFunction::At(const mpq_class& t) const {
    // A cancelled factor no longer counts: (t²-1)/(t-1) is held as t+1 and gives 2 at t = 1.
    return num.At(t) / den.At(t);
}

RationalFunction operator+(const RationalFunction& l, const RationalFunction& r) {
    return {l.num * r.den + r.num * l.den, l.den * r.den};
}

RationalFunction operator-(const RationalFunction& l, const RationalFunction& r) {
    return {l.num * r.den - r.num * l.den, l.den * r.den};
}

RationalFunction operator*(const RationalFunction& l, const RationalFunction& r) {
    return {l.num * r.num, l.den * r.den};
}

RationalFunction operator/(const RationalFunction& l, const RationalFunction& r) {
    // r's numerator becomes the denominator, whose leading coefficient the constructor reads,
    // hence the rule that r is not zero.
    return {l.num * r.den, l.den * r.num};
}

bool operator==(const RationalFunction& l, const RationalFunction& r) {
    return l.num == r.num && l.den == r.den;
}

std::string RationalFunctionText(const RationalFunction& f, char letter) {
    // The denominator is monic, so degree 0 means it is 1.
    if (f.den.Degree() == 0)
        return PolynomialText(f.num, letter);
    // Whole coefficients above and below: scale both by the denominator's own factor.
    const Polynomial den = Primitive(f.den);
    // Primitive multiplied the denominator by this scale, so the numerator needs it too: 1/(a+1/2)
    // becomes 2/(2a+1).
    const mpq_class scale = den.Leading() / f.den.Leading();
    Polynomial num = f.num * Polynomial::Constant(scale);
    const Polynomial wholeNum = Primitive(num);
    // A fraction left in the numerator goes in front as a factor: "3/(2a+2)" stays whole
    // by moving the numerator's common factor below.
    const mpq_class numFactor = num.Leading() / wholeNum.Leading();
    std::string top = PolynomialText(wholeNum, letter);
    std::string bottom = PolynomialText(den, letter);
    mpq_class factor = numFactor;
    std::string sign;
    if (sgn(factor) < 0) {
        sign = "-";
        factor = -factor;
    }
    if (factor.get_den() != 1) {
        bottom = PolynomialText(den * Polynomial::Constant(mpq_class(factor.get_den())), letter);
        factor = factor.get_num();
    }
    // A single power has coefficient 1 after Primitive, so 2 can stand before "a". A constant is
    // multiplied instead, since 3 put before "1" would read 31.
    if (factor != 1) {
        top = OneTerm(top) && wholeNum.Degree() > 0
                  ? Exact(factor) + top
                  : (wholeNum.Degree() == 0 ? Exact(factor * wholeNum.Leading())
                                            : Exact(factor) + "(" + top + ")");
    }
    if (!OneTerm(top))
        top = "(" + top + ")";
    // Below the bar only a bare power of the letter goes without brackets: "1/a", "1/(2a)".
    if (bottom != PolynomialText(Polynomial({0, 1}), letter) &&
        !(den.Degree() >= 2 && den.c.size() == static_cast<std::size_t>(den.Degree()) + 1 &&
          den.Leading() == 1 && std::all_of(den.c.begin(), den.c.end() - 1,
                                            [](const mpq_class& q) { return sgn(q) == 0; })))
        bottom = "(" + bottom + ")";
    // The sign was taken out before the factor was split, so it stands before the whole fraction,
    // as in "-1/(a-1)".
    return sign + top + "/" + bottom;
}
