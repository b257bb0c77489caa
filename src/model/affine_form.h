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
//
// Every value, literal or intermediate, stays inside what a double can hold: a magnitude whose
// nearest double is infinite fails, one whose nearest double is zero reads as zero (the
// evaluator reads "1e-400" as 0 too), and a numerator or denominator longer than
// kMaxExactBits fails. So an exact coefficient is zero exactly when its nearest double is, and
// no text, however hostile, makes the arithmetic slow or large.

#include "model/evaluate_expression.h"

#include <gmpxx.h>

#include <string_view>

struct AffineForm {
    mpq_class a; ///< coefficient of x
    mpq_class b; ///< coefficient of y
    mpq_class c; ///< constant
};

struct AffineParse {
    int code = 0;           ///< kEvalOk, kEvalMalformed (also: not linear) or kEvalFailed
    bool notLinear = false; ///< with kEvalMalformed: well formed, but not linear in x and y
    AffineForm form;        ///< meaningful when code is kEvalOk
};

AffineParse ParseAffineForm(std::string_view expression);
