#pragma once
// Linear expressions and equations written as a textbook writes them, exact throughout:
// "2x-y=3", "y=-x/2+z/2", "3a/2+1". A coefficient of 1 or −1 shows only its sign, a zero
// term is left out and a fraction puts the name over the denominator ("3x/2").

#include "model/exact_inequality.h"

#include <gmpxx.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// An exact rational in lowest terms: "3", "-5/2".
std::string Exact(const mpq_class& value);

/// Σ coefficient·name, then the constant: "2x-y+1". An all-zero sum is "0".
std::string LinearText(const std::vector<std::pair<mpq_class, std::string>>& terms,
                       const mpq_class& constant = 0);

/// A·x + B·y = C scaled by one positive factor so that A and B are coprime integers, as the
/// boundary line of a row is named: "x/2+y≤1" gives "x+2y=2", "y≤2.5" gives "y=5/2".
struct IntegerLine {
    mpz_class a, b;
    mpq_class c;
};
IntegerLine IntegerLineOf(const mpq_class& a, const mpq_class& b, const mpq_class& c);

/// "x+2y=2".
std::string LineEquationText(const IntegerLine& line);

/// The boundary line of a row, named by its equation.
std::string BoundaryEquationText(const ExactInequality& row);

/// "a×b" products in a worked step: a negative factor in brackets, "2×(-3)".
std::string FactorText(const mpq_class& value);
