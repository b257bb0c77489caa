#include "optimise/parametric_rows.h"

#include "model/membership.h"
#include "model/parse_normalisation.h"
#include "optimise/equation_text.h"
#include "optimise/parameter_substitution.h"
#include "optimise/parametric_objective.h"
#include "optimise/polygon_rows.h"
#include "optimise/result_text.h"

namespace {

/// The row's two sides at a value: A·x + B·y (relation) C.
std::optional<ExactInequality> RowAt(std::string_view left, std::string_view right,
                                     Relation relation, char letter, const mpq_class& t) {
    const std::optional<AffineForm> l = AffineFormAt(left, letter, t);
    const std::optional<AffineForm> r = AffineFormAt(right, letter, t);
    if (!l || !r)
        return std::nullopt;
    return ExactInequality{l->a - r->a, l->b - r->b, r->c - l->c, relation};
}

bool SameRow(const ExactInequality& l, const ExactInequality& r) {
    return l.A == r.A && l.B == r.B && l.C == r.C;
}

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

ExactInequality ParametricRow::At(const mpq_class& t) const {
    return {base.A + t * rateA, base.B + t * rateB, base.C + t * rateC, base.relation};
}

std::optional<char> RowParameterLetter(std::string_view typedRow) {
    if (IsMembershipText(typedRow))
        return std::nullopt;
    return ParameterLetter(typedRow);
}

std::optional<ParametricRow> ReadParametricRow(std::string_view typedRow, char letter) {
    const std::string normalised = NormaliseForParse(typedRow);
    const RelationSignSearch signs = FindRelationSigns(normalised);
    if (signs.kinds != 1)
        return std::nullopt;
    const std::string_view sign = *signs.first;
    const std::size_t at = normalised.find(sign);
    if (normalised.find(sign, at + sign.size()) != std::string::npos)
        return std::nullopt;
    const Relation relation = RelationFromText(sign).value_or(Relation::Equal);
    const std::string_view whole = normalised;
    const std::string_view left = whole.substr(0, at), right = whole.substr(at + sign.size());
    const std::optional<ExactInequality> at0 = RowAt(left, right, relation, letter, 0);
    const std::optional<ExactInequality> at1 = RowAt(left, right, relation, letter, 1);
    if (!at0 || !at1)
        return std::nullopt;
    ParametricRow row{*at0, at1->A - at0->A, at1->B - at0->B, at1->C - at0->C};
    for (const mpq_class& t : kLinearityChecks) {
        const std::optional<ExactInequality> atT = RowAt(left, right, relation, letter, t);
        if (!atT || !SameRow(*atT, row.At(t)))
            return std::nullopt;
    }
    return row;
}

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
        if (ZeroHolds(at.relation, at.C))
            continue;
        out.error = JoinTexts({"当 ", std::string(1, letter), "=", Exact(value), " 时，不等式 ",
                               typed, " 化为 0", RelationText(at.relation), Exact(at.C),
                               "，不成立，可行域是空集"});
        return out;
    }
    return out;
}
