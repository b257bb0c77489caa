#include "model/exact_inequality.h"

#include "model/nearest_double.h"
#include "model/parse_normalisation.h"
#include "model/parse_status.h"
#include "model/text_replace.h"
#include "model/utf8.h"

namespace {

constexpr std::string_view kElementSign = "\u2208"; // ∈

// Tiny differences of in-range values are flushed as every value of the exact reading is,
// so that a coefficient is zero exactly when its nearest double is.
void FlushBelowRange(mpq_class& v) {
    if (BelowDoubleRange(v))
        v = 0;
}

} // namespace

ExactInequalityReading ReadExactInequality(std::string_view text) {
    using Reach = ExactInequalityReading::Reach;
    ExactInequalityReading out;
    if (!IsWellFormedUtf8(text)) {
        out.reach = Reach::Status;
        out.status = kParseNotUtf8;
        return out;
    }
    if (Contains(text, kElementSign))
        return out;

    out.normalised = NormaliseForParse(text);
    const std::string expanded = ExpandImplicitProducts(out.normalised);
    out.reach = Reach::StatusAndText;
    const RelationSignSearch signs = FindRelationSigns(expanded);
    if (signs.kinds > 1) {
        out.status = kParseMixedRelations;
        return out;
    }
    if (signs.kinds == 0) {
        out.status = kParseNoRelationOrFailed;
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
    }
    static const AffineForm kNothing;
    const AffineForm& l = left.code == kEvalOk ? left.form : kNothing;
    const AffineForm& r = right.code == kEvalOk ? right.form : kNothing;
    ExactInequality& row = out.row;
    row.A = l.a - r.a;
    row.B = l.b - r.b;
    row.C = r.c - l.c;
    FlushBelowRange(row.A);
    FlushBelowRange(row.B);
    FlushBelowRange(row.C);
    if (sgn(row.A) == 0 && sgn(row.B) == 0 && !keepsStatus)
        out.status = kParseNoVariable;
    // Beyond the double range the line is meaningless; report it as a failed evaluation.
    if (out.status == kParseAccepted &&
        (BeyondDoubleRange(row.A) || BeyondDoubleRange(row.B) || BeyondDoubleRange(row.C)))
        out.status = kParseNoRelationOrFailed;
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
        return out;
    }
    const std::string expanded = ExpandImplicitProducts(NormaliseForParse(objectiveText));
    // The set-up reads the objective as "text = 0": a sign of its own makes two.
    if (FindRelationSigns(expanded).kinds > 0) {
        out.status = kParseMixedRelations;
        return out;
    }
    AffineParse parse = ParseAffineForm(expanded);
    if (parse.code != kEvalOk) {
        out.status = parse.code == kEvalFailed ? kParseNoRelationOrFailed : kParseMalformedSide;
        return out;
    }
    if (sgn(parse.form.a) == 0 && sgn(parse.form.b) == 0) {
        out.status = kParseNoVariable;
        return out;
    }
    out.status = kParseAccepted;
    out.a = std::move(parse.form.a);
    out.b = std::move(parse.form.b);
    out.constant = std::move(parse.form.c);
    return out;
}
