#include "model/exact_inequality.h"

#include "model/membership.h"
#include "model/nearest_double.h"
#include "model/parse_normalisation.h"
#include "model/parse_status.h"
#include "model/plain_row.h"
#include "model/text_replace.h"
#include "model/utf8.h"

namespace {

std::string_view SkipBlanks(std::string_view text) {
    for (;;) {
        if (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
            text.remove_prefix(1);
        else if (text.starts_with("\u3000"))
            text.remove_prefix(std::string_view("\u3000").size());
        else
            return text;
    }
}

// Removes one of `prefixes` from the front of `text`; false when none stands there.
template <std::size_t N>
bool RemovePrefix(std::string_view& text, const std::string_view (&prefixes)[N]) {
    for (std::string_view prefix : prefixes)
        if (text.starts_with(prefix)) {
            text.remove_prefix(prefix.size());
            return true;
        }
    return false;
}

bool IsPlainZero(const mpq_class* q) {
    return !q || (sgn(*q) == 0 && mpz_cmp_ui(q->get_den_mpz_t(), 1) == 0);
}

// out = a − b, where a missing side counts as 0/1. A side's term is taken over as it is when
// the other side has none of it (the usual case: one side holds the variables, the other
// the constant); GMP's subtraction gives that very number, numerator and denominator alike.
void SetDifference(mpq_class& out, mpq_class* a, const mpq_class* b) {
    const bool hasA = !IsPlainZero(a), hasB = !IsPlainZero(b);
    if (hasA && hasB)
        out = *a - *b;
    else if (hasA)
        out.swap(*a);
    else if (hasB)
        mpq_neg(out.get_mpq_t(), b->get_mpq_t());
    else
        out = 0;
}

// The checks every reading starts with: UTF-8, and no membership text. False when they
// decide the reading already.
bool ReadsAnInequality(std::string_view text, ExactInequalityReading& out) {
    if (!IsWellFormedUtf8(text)) {
        out.reach = ExactInequalityReading::Reach::Status;
        out.status = kParseNotUtf8;
        out.refusal.kind = Refusal::Kind::NotUtf8;
        return false;
    }
    return !IsMembershipText(text);
}

// The reading after the parse normalisation (`normalised` is moved into the result).
ExactInequalityReading ReadFromNormalised(std::string normalised) {
    using Reach = ExactInequalityReading::Reach;
    ExactInequalityReading out;
    out.normalised = std::move(normalised);
    const std::string expanded = ExpandImplicitProducts(out.normalised);
    out.reach = Reach::StatusAndText;
    const RelationSignSearch signs = FindRelationSigns(expanded);
    if (signs.kinds > 1) {
        out.status = kParseMixedRelations;
        out.refusal.kind = Refusal::Kind::MixedRelations;
        return out;
    }
    if (signs.kinds == 0) {
        out.status = kParseNoRelationOrFailed;
        out.refusal.kind = Refusal::Kind::NoRelation;
        return out;
    }

    out.reach = Reach::All;
    out.status = kParseAccepted;
    const std::string_view sign = *signs.first;
    out.row.relation = RelationFromText(sign).value_or(Relation::Equal);
    const std::size_t at = expanded.find(sign);
    const std::string_view whole = expanded;
    AffineParse left = ParseAffineForm(whole.substr(0, at));
    AffineParse right = ParseAffineForm(whole.substr(at + sign.size()));

    // A side that cannot be read contributes nothing and leaves its code (the right side's
    // wins). A malformed side has always been passed over like that, so "1<x<2", whose right
    // side "x<2" is no expression, is a row without a variable (status 3). A side that is not
    // linear or that fails keeps its own status instead.
    bool keepsStatus = false;
    for (const AffineParse* side : {&left, &right}) {
        if (side->code == kEvalOk)
            continue;
        out.status = side->code == kEvalFailed ? kParseNoRelationOrFailed : kParseMalformedSide;
        keepsStatus = keepsStatus || side->notLinear || side->code == kEvalFailed;
        if (out.refusal.kind != Refusal::Kind::None)
            continue;
        out.refusal = SideRefusal(*side);
        // "0=x=3": the one kind of sign twice leaves a sign inside a side.
        if (side->fault == ExpressionFault::Malformed &&
            FindRelationSigns(side == &left ? whole.substr(0, at)
                                            : whole.substr(at + sign.size()))
                    .kinds > 0)
            out.refusal = {Refusal::Kind::MixedRelations, ExpressionFault::None, {}};
    }
    AffineForm* l = left.code == kEvalOk ? &left.form : nullptr;
    AffineForm* r = right.code == kEvalOk ? &right.form : nullptr;
    ExactInequality& row = out.row;
    SetDifference(row.A, l ? &l->a : nullptr, r ? &r->a : nullptr);
    SetDifference(row.B, l ? &l->b : nullptr, r ? &r->b : nullptr);
    SetDifference(row.C, r ? &r->c : nullptr, l ? &l->c : nullptr);
    if (sgn(row.A) == 0 && sgn(row.B) == 0 && !keepsStatus) {
        out.status = kParseNoVariable;
        if (out.refusal.kind == Refusal::Kind::None)
            out.refusal.kind = Refusal::Kind::NoVariable;
    }
    // Beyond the double range the line is meaningless; report it as a failed evaluation.
    if (out.status == kParseAccepted &&
        (BeyondDoubleRange(row.A) || BeyondDoubleRange(row.B) || BeyondDoubleRange(row.C))) {
        out.status = kParseNoRelationOrFailed;
        out.refusal = {Refusal::Kind::Side, ExpressionFault::OutOfRange, {}};
    }
    return out;
}

} // namespace

ExactInequalityReading ReadExactInequality(std::string_view text) {
    ExactInequalityReading out;
    if (!ReadsAnInequality(text, out))
        return out;
    return ReadFromNormalised(NormaliseForParse(text));
}

ExactInequalityReading ReadNormalisedInequality(std::string normalised) {
    ExactInequalityReading out;
    if (!ReadsAnInequality(normalised, out))
        return out;
    return ReadFromNormalised(std::move(normalised));
}

ExactInequalityParse ParseExactInequality(std::string_view text) {
    if (std::optional<ExactInequality> plain = ReadPlainInequality(text))
        return {kParseAccepted, std::move(plain)};
    ExactInequalityReading reading = ReadExactInequality(text);
    ExactInequalityParse out;
    out.status = reading.status;
    if (reading.reach == ExactInequalityReading::Reach::All && reading.status == kParseAccepted)
        out.row = std::move(reading.row);
    return out;
}

ExactObjectiveParse ParseExactObjective(std::string_view objectiveText) {
    ExactObjectiveParse out;
    if (!IsWellFormedUtf8(objectiveText)) {
        out.status = kParseNotUtf8;
        out.refusal.kind = Refusal::Kind::NotUtf8;
        return out;
    }
    const std::string expanded =
        ExpandImplicitProducts(NormaliseForParse(ObjectiveBody(objectiveText)));
    // The set-up reads the objective as "text = 0": a sign of its own makes two.
    if (FindRelationSigns(expanded).kinds > 0) {
        out.status = kParseMixedRelations;
        out.refusal.kind = Refusal::Kind::ObjectiveRelation;
        return out;
    }
    AffineParse parse = ParseAffineForm(expanded);
    if (parse.code != kEvalOk) {
        out.status = parse.code == kEvalFailed ? kParseNoRelationOrFailed : kParseMalformedSide;
        out.refusal = SideRefusal(parse);
        return out;
    }
    if (sgn(parse.form.a) == 0 && sgn(parse.form.b) == 0) {
        out.status = kParseNoVariable;
        out.refusal.kind = Refusal::Kind::NoVariable;
        return out;
    }
    out.status = kParseAccepted;
    out.a = std::move(parse.form.a);
    out.b = std::move(parse.form.b);
    out.constant = std::move(parse.form.c);
    return out;
}

std::string_view ObjectiveBody(std::string_view objectiveText) {
    static constexpr std::string_view kNames[] = {"z", "Z", "\uFF5A", "\uFF3A"}; // ｚ Ｚ
    static constexpr std::string_view kEquals[] = {"=", "\uFF1D"};                  // ＝
    std::string_view rest = SkipBlanks(objectiveText);
    if (!RemovePrefix(rest, kNames))
        return objectiveText;
    rest = SkipBlanks(rest);
    if (!RemovePrefix(rest, kEquals))
        return objectiveText;
    return rest;
}
