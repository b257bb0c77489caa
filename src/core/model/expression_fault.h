#pragma once
// Why a text is not read as an expression, as the refusal messages name it.

/// The first fault met while reading an expression.
enum class ExpressionFault {
    None,
    Empty,              ///< nothing (or only blanks) where an expression belongs
    MissingOperand,     ///< an operator or bracket with nothing after it: "x+", "()"
    MissingOperator,    ///< two operands side by side: "x y", "xy"
    UnknownSymbol,      ///< detail: the letter or character, "a", "，"
    UnbalancedBrackets, ///< a "(" never closed, or a ")" never opened
    NotLinear,          ///< detail: the product or quotient, "x*x", "1/x"
    OutOfRange,         ///< detail: the number when a literal, "1e400"
    DivisionByZero,
    Malformed,          ///< any other misplaced character; detail: that character
};
