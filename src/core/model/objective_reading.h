#pragma once
// The objective's reading of the shared expression reader (ExpressionGrammar::Objective): the
// text as a quotient of two polynomials of degree at most 2, or |…| or √(…) of one, exactly.
// Which kind of objective that is, is decided by its reader (objective_kind.h).

#include "model/expression_fault.h"

#include <gmpxx.h>

#include <array>
#include <string>
#include <string_view>

/// A polynomial of degree at most 2: coefficients of 1, x, y, x², xy, y².
struct Poly {
    std::array<mpq_class, 6> c{};

    static Poly Constant(const mpq_class& v);
    bool IsZero() const;
    bool IsConstant() const;
    bool IsAffine() const { return c[3] == 0 && c[4] == 0 && c[5] == 0; }
};

/// A value while reading: a quotient of two polynomials, or |…| or √(…) of one, which only
/// the whole objective may be.
struct ObjectiveValue {
    enum class Type { Quotient, Abs, Root } type = Type::Quotient;
    Poly num;
    Poly den = Poly::Constant(1);
};

struct ObjectiveReading {
    enum class Outcome {
        Read,      ///< `value` holds the objective
        Malformed, ///< not an expression of the objective's grammar: see fault, detail
        Failed,    ///< a division by zero, a number too long to hold
        /// No quotient of polynomials of degree 2 (x³, |x|·y), also when malformed after
        /// that part: "x³+)"
        NotForm,
    };
    Outcome outcome = Outcome::Read;
    ObjectiveValue value;
    ExpressionFault fault = ExpressionFault::None; ///< with Malformed: the first syntax fault
    std::string detail;                            ///< the text it names
    bool tooDeep = false; ///< with Malformed: brackets, bars and roots nest too deeply
};

/// Reads a text the objective's normalisation has prepared (ASCII signs, lower-case x and y,
/// no blanks).
ObjectiveReading ReadObjective(std::string_view prepared);
