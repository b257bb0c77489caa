#pragma once
// Exact reading of an expression of the evaluator's language as an affine form
// a·x + b·y + c with rational coefficients.
//
// The same grammar as EvaluateExpression, read straight from the text: decimal numbers and
// exponents are exact rationals, + − * / and the signs act on affine forms. A product of two
// forms that both carry x or y, or a division by a form that carries x or y, is not linear and
// reads as malformed (kEvalMalformed), as a side the evaluator cannot compile does. A division
// by a zero constant, or a value beyond the double range, fails as the evaluator fails
// (kEvalFailed). Nothing here depends on doubles except that range check.

#include <gmpxx.h>

#include <string_view>

struct AffineForm {
    mpq_class a; ///< coefficient of x
    mpq_class b; ///< coefficient of y
    mpq_class c; ///< constant
};

struct AffineParse {
    int code = 0; ///< kEvalOk, kEvalMalformed (also: not linear) or kEvalFailed
    AffineForm form; ///< meaningful when code is kEvalOk
};

AffineParse ParseAffineForm(std::string_view expression);
