#pragma once
// Exact reading of an expression of the evaluator's language as an affine form
// a·x + b·y + c with rational coefficients.
//
// The grammar of model/expression_reader.h, as EvaluateExpression reads it: decimal numbers and
// exponents are exact rationals, + − * / and the signs act on affine forms. A product of two
// forms that both carry x or y, or a division by a form that carries x or y, is not linear and
// reads as malformed (kEvalMalformed), as a side the evaluator cannot compile does. A division
// by a zero constant, or a value beyond the double range, fails as the evaluator fails
// (kEvalFailed). Nothing here depends on doubles except that range check.
//
// Every value, literal or intermediate, stays below what a double can hold (a magnitude whose
// nearest double is infinite fails) and within kMaxExactBits of numerator and denominator
// (longer fails). Tiny values stay exact: "1e-400" is 10^-400, not zero, although its nearest
// double is; only drawing rounds. So no text, however hostile, makes the arithmetic slow or
// large, and no number the reader holds is lost to rounding. Ordinary coefficients are held in
// 64 bits while reading; only the result is made of GMP rationals.

#include "model/evaluate_expression.h"
#include "model/expression_fault.h"
#include "model/expression_reader.h"

#include <gmpxx.h>

#include <optional>
#include <string>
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
    ExpressionFault fault = ExpressionFault::None; ///< set whenever code is not kEvalOk
    std::string faultDetail;                       ///< the text the fault names, if any
};

AffineParse ParseAffineForm(std::string_view expression);

/// The exact value of a number as written ("0.08", "1.5e3"), as every exact reader takes it:
/// decimal digits, whatever they start with. Nothing when it is beyond what the readers hold
/// (the fault is then ExpressionFault::OutOfRange).
std::optional<mpq_class> ExactLiteral(const NumberToken& token);
