/*
 * Turns constraint text into double coefficients of A·x + B·y (relation) C, subtracting the two
 * sides as exact rationals and rounding only at the end. The constraint path first computes an
 * outcome that records how far it got, then copies just that much into the caller's struct. The
 * objective path writes straight into the caller's struct and carries on after a missing or mixed
 * sign.
 */
#include "model/inequality_parser.h"

#include "model/affine_form.h"
#include "model/exact_inequality.h"
#include "model/nearest_double.h"
#include "model/number_format.h"
#include "model/text_replace.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

bool AllFinite(double a, double b, double c) {
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c);
}

// A side as the objective variant reads it: a side that cannot be read contributes nothing.
AffineForm SideOrNothing(std::string_view side) {
    // The error code stops here and never reaches the status: "1/0=x" gives A = -1, B = 0, C = 0
    // and counts as accepted.
    AffineParse parse = ParseAffineForm(side);
    return parse.code == kEvalOk ? std::move(parse.form) : AffineForm{};
}

// Rows whose coefficients are all far below the double range ("1e-400x<=1e-400") keep their
// line when drawn: the row is scaled by a power of two that brings its largest coefficient
// near 1, which leaves the line and its side as they are.
ExactInequality DrawableRow(const ExactInequality& row) {
    if (NearestDouble(row.A) != 0 || NearestDouble(row.B) != 0 || (sgn(row.A) == 0 && sgn(row.B) == 0))
        return row;
    const auto exponent = [](const mpq_class& v) {
        return static_cast<long>(mpz_sizeinbase(v.get_num_mpz_t(), 2)) -
               static_cast<long>(mpz_sizeinbase(v.get_den_mpz_t(), 2));
    };
    const long e = std::max(sgn(row.A) ? exponent(row.A) : LONG_MIN,
                            sgn(row.B) ? exponent(row.B) : LONG_MIN);
    ExactInequality scaled = row;
    for (mpq_class* v : {&scaled.A, &scaled.B, &scaled.C})
        mpq_mul_2exp(v->get_mpq_t(), v->get_mpq_t(), static_cast<mp_bitcnt_t>(-e));
    return scaled;
}

} // namespace

std::string LinearFormText(double a, double b) {
    std::string out;
    if (a == 1)
        out.push_back('x');
    else if (a == -1)
        out.append("-x");
    else if (a != 0) {
        out.append(FormatGeneral(a));
        out.append("*x");
    }
    // A negative b brings its own minus sign, so only a positive one needs a joining "+": (2, -3)
    // gives "2*x-3*y", (0, 3) gives "3*y", and (0, 0) gives an empty text.
    if (b > 0 && !out.empty())
        out += '+';
    if (b == 1)
        out += "y";
    else if (b == -1)
        out += "-y";
    else if (b != 0) {
        out += FormatGeneral(b);
        out += "*y";
    }
    return out;
}

InequalityParseOutcome ComputeInequalityParse(std::string_view text, int precisionFactor) {
    using Reach = InequalityParseOutcome::Reach;
    using ExactReach = ExactInequalityReading::Reach;
    ExactInequalityReading exact = ReadExactInequality(text);
    InequalityParseOutcome out;
    InequalityParse& v = out.values;
    v.status = exact.status;
    switch (exact.reach) {
    case ExactReach::Nothing:
        out.reach = Reach::Nothing;
        return out;
    case ExactReach::Status:
        out.reach = Reach::Status;
        return out;
    case ExactReach::StatusAndText:
        out.reach = Reach::StatusAndText;
        v.normalised = std::move(exact.normalised);
        return out;
    case ExactReach::All:
        break;
    }
    out.reach = Reach::All;
    v.normalised = std::move(exact.normalised);
    const ExactInequality row = DrawableRow(exact.row);
    v.relation = row.relation;
    v.A = NearestDouble(row.A);
    v.B = NearestDouble(row.B);
    // The factor is applied to the rational, so C is rounded once: 0.07 times 100 is exactly 7,
    // where the product of doubles would be slightly more.
    v.C = precisionFactor == 1 ? NearestDouble(row.C) : NearestDouble(row.C * precisionFactor);
    // C times the factor can still leave the double range.
    if (v.status == kParseAccepted && !AllFinite(v.A, v.B, v.C))
        v.status = kParseNoRelationOrFailed;
    return out;
}

void ApplyInequalityParse(const InequalityParseOutcome& outcome, InequalityParse& io) {
    using Reach = InequalityParseOutcome::Reach;
    if (outcome.reach == Reach::Nothing)
        return;
    io.status = outcome.values.status;
    if (outcome.reach == Reach::Status)
        return;
    io.normalised = outcome.values.normalised;
    if (outcome.reach == Reach::StatusAndText)
        return;
    // Reaching All does not mean accepted. With factor 1, "1<x<2" overwrites the old values with A
    // = 0, B = 0, C = -1 and status kParseNoVariable, so the status must be checked before the
    // coefficients are used.
    io.A = outcome.values.A;
    io.B = outcome.values.B;
    io.C = outcome.values.C;
    io.relation = outcome.values.relation;
}

void ParseInequality(std::string_view text, int precisionFactor, InequalityParse& io) {
    ApplyInequalityParse(ComputeInequalityParse(text, precisionFactor), io);
}

void ParseInequalityForSolve(std::string_view text, SolveParse& io) {
    if (!IsWellFormedUtf8(text)) {
        io.status = kParseNotUtf8;
        return;
    }
    const std::string expanded = ExpandImplicitProducts(NormaliseForParse(text));

    const RelationSignSearch signs = FindRelationSigns(expanded);
    io.status = signs.kinds == 0  ? kSolveNoRelation
                : signs.kinds > 1 ? kSolveMixedRelations
                                  : kParseAccepted;
    if (signs.last) // the last one present wins
        io.relation = RelationFromText(*signs.last).value_or(io.relation);

    // No sign: the left side is empty and the right side is the whole text.
    const std::string_view whole = expanded;
    // The last sign is the last in the search order, not in the text: "x<1=2" is split at "<", and
    // its right side "1=2" then contributes nothing.
    const std::size_t at = signs.last ? whole.find(*signs.last) : 0;
    const std::size_t signLength = signs.last ? signs.last->size() : 0;
    // With the whole text on the right, the subtraction negates the coefficients: "2x+y+5" gives A
    // = -2, B = -1 and C = 5.
    const AffineForm left = signs.last ? SideOrNothing(whole.substr(0, at)) : AffineForm{};
    const AffineForm right = SideOrNothing(whole.substr(at + signLength));
    mpq_class a = left.a - right.a, b = left.b - right.b, c = right.c - left.c;
    io.A = NearestDouble(a);
    io.B = NearestDouble(b);
    io.C = NearestDouble(c);
    // This replaces a missing or mixed sign status too. The range check below runs only on
    // accepted rows, so under another status a coefficient may be infinite.
    if (io.A == 0 && io.B == 0)
        io.status = kParseNoVariable;
    if (io.status == kParseAccepted && !AllFinite(io.A, io.B, io.C))
        io.status = kParseNoRelationOrFailed;
    // Built whatever the status is. Its numbers have 15 significant digits, so the text can differ
    // slightly from A and B.
    io.linearForm = LinearFormText(io.A, io.B);
}
