#pragma once
// Rows with a parameter: "y>=a", "kx-y+1>=0", "x+my<=4", "(a+1)x+y<=3". The letter is one
// letter other than x, y, z and e (the objective's parameter letter) and enters each
// coefficient linearly, so a row is A(t)·x + B(t)·y (relation) C(t) with A, B, C affine in t.

#include "model/exact_inequality.h"

#include <gmpxx.h>

#include <optional>
#include <string_view>

struct ParametricRow {
    ExactInequality base; ///< the row at t = 0
    mpq_class rateA, rateB, rateC; ///< how A, B and C grow per unit of t

    ExactInequality At(const mpq_class& t) const;
};

/// The parameter letter of a typed row when it holds one (as the objective's, ParameterLetter);
/// nothing for a row without one, a membership row, or a text with other letters.
std::optional<char> RowParameterLetter(std::string_view typedRow);

/// A typed row with one relation sign read with its parameter; nothing when it is not linear
/// in x, y and the parameter, or has no sign or more than one ("0<=x<=a" is refused).
std::optional<ParametricRow> ReadParametricRow(std::string_view typedRow, char letter);

