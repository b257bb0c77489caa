#pragma once
// Value of an arithmetic expression in x and y.
//
// The language, read by model/expression_reader.h: numbers (digits with at most one '.',
// optional exponent E/e, sign, digits), the variables x and y in either letter case, infix
// + - * /, prefix + and -, parentheses and blanks (space, tab) between tokens. Infix operators
// associate to the left; * and / bind tighter than + and -; a prefix sign binds tighter than
// any infix operator. All arithmetic is in double precision.

#include <string_view>

/// Error codes of EvaluateExpression.
inline constexpr int kEvalOk = 0;
/// The text is not a well-formed expression (also: nesting deeper than kMaxExpressionNesting).
inline constexpr int kEvalMalformed = -1;
/// Well formed, but the evaluation failed: division by zero or a result, intermediate or
/// final, that is not a finite double.
inline constexpr int kEvalFailed = 1;

/// Value of `text` at (x, y); `errorCode` receives kEvalOk, kEvalMalformed or kEvalFailed.
/// The value is 0.0 whenever the code is not kEvalOk. Malformedness is decided on the whole
/// text before any failure of evaluation counts, so "1/0+)" is malformed, not failed.
/// Any byte string is safe input: non-ASCII bytes are simply not part of the language.
double EvaluateExpression(std::string_view text, int& errorCode, double x, double y);
