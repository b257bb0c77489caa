/*
 * Reads a row with a parameter by sampling instead of symbolic algebra. The row is evaluated with
 * the parameter at 0 and at 1, which gives the base and the rates, and further values must then
 * reproduce it exactly. ReadParametricRow takes the letter as given; RowParameterLetter finds one
 * in the typed text.
 */
#include "model/parametric_row.h"

#include "model/membership.h"
#include "model/normalise_entry.h"
#include "model/parameter_substitution.h"
#include "model/parameter_value.h"
#include "model/parse_normalisation.h"

namespace {

/// The row's two sides at a value: A·x + B·y (relation) C.
std::optional<ExactInequality> RowAt(std::string_view left, std::string_view right,
                                     Relation relation, char letter, const mpq_class& t) {
    const std::optional<AffineForm> l = AffineFormAt(left, letter, t);
    const std::optional<AffineForm> r = AffineFormAt(right, letter, t);
    if (!l || !r)
        return std::nullopt;
    // Variables gather on the left and the constant on the right: "y>=ax+1" at a = 2 gives A =
    // 0-2, B = 1-0, C = 1-0.
    return ExactInequality{l->a - r->a, l->b - r->b, r->c - l->c, relation};
}

bool SameRow(const ExactInequality& l, const ExactInequality& r) {
    return l.A == r.A && l.B == r.B && l.C == r.C;
}

} // namespace

ExactInequality ParametricRow::At(const mpq_class& t) const {
    return {base.A + t * rateA, base.B + t * rateB, base.C + t * rateC, base.relation};
}

std::optional<char> RowParameterLetter(std::string_view typedRow) {
    // "x,y(-n" is typed for "x,y∈N": the entry's own clean-up tells a number set's letter.
    if (IsMembershipText(NormaliseEntry(typedRow)))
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
    // FindRelationSigns counts kinds, not occurrences, so a sign used twice still passes the test
    // above and is caught here.
    if (normalised.find(sign, at + sign.size()) != std::string::npos)
        return std::nullopt;
    const Relation relation = RelationFromText(sign).value_or(Relation::Equal);
    const std::string_view whole = normalised;
    const std::string_view left = whole.substr(0, at), right = whole.substr(at + sign.size());
    const std::optional<ExactInequality> at0 = RowAt(left, right, relation, letter, 0);
    const std::optional<ExactInequality> at1 = RowAt(left, right, relation, letter, 1);
    if (!at0 || !at1)
        return std::nullopt;
    // For "(a+1)x+y<=3" the readings are (1, 1, 3) and (2, 1, 3), so the rates are 1, 0 and 0.
    ParametricRow row{*at0, at1->A - at0->A, at1->B - at0->B, at1->C - at0->C};
    // Two readings fit a straight line through anything: a squared parameter also gives 0 and 1,
    // and differs only elsewhere, as 4 against 2 at t = 2.
    for (const mpq_class& t : kLinearityChecks) {
        const std::optional<ExactInequality> atT = RowAt(left, right, relation, letter, t);
        if (!atT || !SameRow(*atT, row.At(t)))
            return std::nullopt;
    }
    return row;
}

