#include "model/exact_inequality.h"

#include "model/membership.h"
#include "model/nearest_double.h"
#include "model/parse_normalisation.h"
#include "model/parse_status.h"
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

} // namespace

ExactInequalityReading ReadExactInequality(std::string_view text) {
    using Reach = ExactInequalityReading::Reach;
    ExactInequalityReading out;
    if (!IsWellFormedUtf8(text)) {
        out.reach = Reach::Status;
        out.status = kParseNotUtf8;
        out.refusal.kind = Refusal::Kind::NotUtf8;
        return out;
    }
    if (IsMembershipText(text))
        return out;

    out.normalised = NormaliseForParse(text);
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
    const AffineParse left = ParseAffineForm(whole.substr(0, at));
    const AffineParse right = ParseAffineForm(whole.substr(at + sign.size()));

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
    static const AffineForm kNothing;
    const AffineForm& l = left.code == kEvalOk ? left.form : kNothing;
    const AffineForm& r = right.code == kEvalOk ? right.form : kNothing;
    ExactInequality& row = out.row;
    row.A = l.a - r.a;
    row.B = l.b - r.b;
    row.C = r.c - l.c;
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

ExactInequalityParse ParseExactInequality(std::string_view text) {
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
