#pragma once
// Polynomials and rational functions in one variable (the parameter) with rational
// coefficients, exact: the corners, the area and the optimum of a region whose rows hold a
// parameter are rational functions of it on each piece of its values.

#include <gmpxx.h>

#include <string>
#include <vector>

/// c[0] + c[1]·t + c[2]·t² + …, no trailing zero coefficients (the zero polynomial is empty).
struct Polynomial {
    std::vector<mpq_class> c;

    Polynomial() = default;
    Polynomial(std::vector<mpq_class> coefficients);
    static Polynomial Constant(const mpq_class& value);
    /// base + rate·t
    static Polynomial Affine(const mpq_class& base, const mpq_class& rate);

    int Degree() const { return static_cast<int>(c.size()) - 1; } ///< −1 for zero
    bool IsZero() const { return c.empty(); }
    const mpq_class& Leading() const { return c.back(); }
    mpq_class At(const mpq_class& t) const;
    /// The sign at t.
    int SignAt(const mpq_class& t) const { return sgn(At(t)); }

    friend Polynomial operator+(const Polynomial& l, const Polynomial& r);
    friend Polynomial operator-(const Polynomial& l, const Polynomial& r);
    friend Polynomial operator*(const Polynomial& l, const Polynomial& r);
    friend bool operator==(const Polynomial& l, const Polynomial& r);
};

/// Quotient and remainder of l ÷ r (r not zero).
struct PolynomialDivision {
    Polynomial quotient, remainder;
};
PolynomialDivision Divide(const Polynomial& l, const Polynomial& r);

/// The monic greatest common divisor (zero when both are zero).
Polynomial Gcd(Polynomial l, Polynomial r);

/// The polynomial scaled to whole coprime coefficients with the leading one positive.
Polynomial Primitive(const Polynomial& p);

/// "a²-2a+1", "3a/2+1", "0".
std::string PolynomialText(const Polynomial& p, char letter);

/// num / den in lowest terms, den monic; den is never zero.
struct RationalFunction {
    Polynomial num, den;

    RationalFunction();
    RationalFunction(Polynomial numerator, Polynomial denominator = Polynomial::Constant(1));

    bool IsZero() const { return num.IsZero(); }
    bool DefinedAt(const mpq_class& t) const { return den.SignAt(t) != 0; }
    mpq_class At(const mpq_class& t) const; ///< DefinedAt(t) required

    friend RationalFunction operator+(const RationalFunction& l, const RationalFunction& r);
    friend RationalFunction operator-(const RationalFunction& l, const RationalFunction& r);
    friend RationalFunction operator*(const RationalFunction& l, const RationalFunction& r);
    /// r not zero.
    friend RationalFunction operator/(const RationalFunction& l, const RationalFunction& r);
    friend bool operator==(const RationalFunction& l, const RationalFunction& r);
};

/// "4/(a+1)", "(a+3)/(a-1)", "3a/2+1": whole coefficients above and below a fraction bar.
std::string RationalFunctionText(const RationalFunction& f, char letter);
