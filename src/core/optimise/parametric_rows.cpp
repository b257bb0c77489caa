/*
 * Finds the one parameter letter a problem uses and rewrites its typed rows for a given value of
 * it. ProblemParameterLetter gathers the letter from rows and objective, and RowsAtValue
 * substitutes a value row by row, using ZeroHolds to settle rows that lose both x and y.
 */
#include "optimise/parametric_rows.h"

#include "model/parameter_value.h"
#include "optimise/equation_text.h"
#include "optimise/polygon_rows.h"
#include "optimise/result_text.h"

namespace {

/// Whether 0 (relation) c holds.
bool ZeroHolds(Relation relation, const mpq_class& c) {
    switch (relation) {
    case Relation::Equal:
        return sgn(c) == 0;
    case Relation::Less:
        return sgn(c) > 0;
    case Relation::Greater:
        return sgn(c) < 0;
    case Relation::LessEqual:
        return sgn(c) >= 0;
    case Relation::GreaterEqual:
        return sgn(c) <= 0;
    }
    return false;
}

} // namespace

std::string TwoLettersMessage(char first, char second) {
    return JoinTexts({"含两个不同的参数 ", std::string(1, first), " 和 ", std::string(1, second),
                      "：一个问题只能含一个参数"});
}

ProblemLetter ProblemParameterLetter(std::span<const std::string> typedRows,
                                     std::optional<std::string_view> objective) {
    ProblemLetter out;
    const auto take = [&](std::optional<char> letter) {
        if (!letter || out.error)
            return;
        // The first letter found is kept and a second, different one becomes the error; after that
        // further letters are ignored.
        if (out.letter && *out.letter != *letter)
            out.error = TwoLettersMessage(*out.letter, *letter);
        else
            out.letter = letter;
    };
    for (const std::string& row : typedRows) {
        const std::optional<char> letter = RowParameterLetter(row);
        out.inRows = out.inRows || letter.has_value();
        take(letter);
    }
    if (objective)
        take(ParameterLetter(*objective));
    return out;
}

InstanceRows RowsAtValue(std::span<const std::string> typedRows, char letter,
                         const mpq_class& value) {
    InstanceRows out;
    for (const std::string& typed : typedRows) {
        // Updated on every pass so that it names the failing row on an early return; without an
        // error it carries no meaning.
        out.errorIndex = static_cast<std::size_t>(&typed - typedRows.data());
        if (RowParameterLetter(typed) != letter) {
            out.rows.push_back(typed);
            continue;
        }
        const std::optional<ParametricRow> row = ReadParametricRow(typed, letter);
        if (!row) {
            // Read as typed: the add command's own message says what is wrong with it.
            out.rows.push_back(typed);
            continue;
        }
        const ExactInequality at = row->At(value);
        if (sgn(at.A) != 0 || sgn(at.B) != 0) {
            out.rows.push_back(PolygonRowText(at));
            continue;
        }
        // At t = 0 the row t·x ≤ 1 becomes 0 ≤ 1 and is dropped, so the result can be shorter than
        // the input, while t·x ≥ 1 becomes 0 ≥ 1 and ends the substitution with an error.
        if (ZeroHolds(at.relation, at.C))
            continue;
        out.error = JoinTexts({"当 ", std::string(1, letter), "=", Exact(value), " 时，不等式 ",
                               typed, " 化为 0", RelationText(at.relation), Exact(at.C),
                               "，不成立，可行域是空集"});
        return out;
    }
    return out;
}
