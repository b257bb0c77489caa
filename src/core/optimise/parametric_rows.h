#pragma once
// A problem's parameter across its rows and objective (one letter, in its rows, its objective
// or both), and the rows at one value of it.

#include "model/parametric_row.h"

#include <gmpxx.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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
