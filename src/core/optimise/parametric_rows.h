#pragma once
// Rows with a parameter: "y>=a", "kx-y+1>=0", "x+my<=4", "(a+1)x+y<=3". The letter is the
// objective's parameter letter (one letter other than x, y, z and e) and enters each
// coefficient linearly, so a row is A(t)·x + B(t)·y (relation) C(t) with A, B, C affine in t.
// A problem holds one letter, in its rows, its objective or both.

#include "model/exact_inequality.h"

#include <gmpxx.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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

/// The parameter letter of a problem: the one letter its rows and objective share. Rows
/// without a letter and an empty objective do not count.
struct ProblemLetter {
    std::optional<char> letter;     ///< the letter, when rows or objective hold one
    bool inRows = false;            ///< some row holds it
    std::optional<std::string> error; ///< two different letters: the message
};
ProblemLetter ProblemParameterLetter(std::span<const std::string> typedRows,
                                     std::optional<std::string_view> objective);

/// "两个不同的参数 a 和 k：一个问题只能含一个参数".
std::string TwoLettersMessage(char first, char second);

/// The rows at one value of the parameter as the add command reads them: a row with the
/// letter is written back with its value put in ("2x-y≥-1"); a row that loses both x and y
/// there is left out when it holds anyway and refused with the reason when it never holds.
struct InstanceRows {
    std::vector<std::string> rows;
    std::optional<std::string> error;
    std::size_t errorIndex = 0; ///< the typed row the error is about
};
InstanceRows RowsAtValue(std::span<const std::string> typedRows, char letter,
                         const mpq_class& value);
