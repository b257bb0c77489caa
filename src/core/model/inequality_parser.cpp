/*
 * Turns a constraint text into double coefficients, a relation, a status and a normalised text,
 * and writes a pair of coefficients back as text. Parsing is done in exact rationals by
 * ReadExactInequality; InequalityParseOf then rounds that reading to doubles, and
 * ApplyInequalityParse copies into the caller's struct just the fields the reading reached.
 * Rounding comes last, so a row too small for doubles can still be rescaled from its exact values.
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
#include <optional>

namespace {

bool AllFinite(double a, double b, double c) {
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c);
}

// Rows whose coefficients are all far below the double range ("1e-400x<=1e-400") keep their
// line when drawn: the row is scaled by a power of two that brings its largest coefficient
// near 1, which leaves the line and its side as they are.
ExactInequality ScaledToDraw(const ExactInequality& row) {
    // Bit length of the numerator minus that of the denominator, which puts |v| within a factor of
    // two of 2^result: 1/8 gives 1 - 4 = -3.
    const auto exponent = [](const mpq_class& v) {
        return static_cast<long>(mpz_sizeinbase(v.get_num_mpz_t(), 2)) -
               static_cast<long>(mpz_sizeinbase(v.get_den_mpz_t(), 2));
    };
    // LONG_MIN lets a zero coefficient lose the max. At least one of A and B must be nonzero, or
    // -e below would overflow.
    const long e = std::max(sgn(row.A) ? exponent(row.A) : LONG_MIN,
                            sgn(row.B) ? exponent(row.B) : LONG_MIN);
    ExactInequality scaled = row;
    // The shift count is unsigned, so e must not be positive; the caller's test that both
    // coefficients round to 0 ensures it. With e = -3, 1/8 becomes 1.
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
    // A negative b brings its own minus sign: 1 and -1 give "x-y". Two zeros give an empty string.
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
    ExactInequalityReading exact = ReadExactInequality(text);
    return InequalityParseOf(exact, precisionFactor);
}

// Moves the normalised text out of exact, so the caller must not rely on it afterwards.
InequalityParseOutcome InequalityParseOf(ExactInequalityReading& exact, int precisionFactor) {
    using Reach = InequalityParseOutcome::Reach;
    using ExactReach = ExactInequalityReading::Reach;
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
    v.A = NearestDouble(exact.row.A);
    v.B = NearestDouble(exact.row.B);
    // Drawn as it is unless both coefficients vanish as doubles while one of them is not 0.
    std::optional<ExactInequality> scaled;
    // One vanishing coefficient alone is left at 0, since the other still gives the line a
    // direction.
    if (v.A == 0 && v.B == 0 && (sgn(exact.row.A) != 0 || sgn(exact.row.B) != 0)) {
        scaled = ScaledToDraw(exact.row);
        v.A = NearestDouble(scaled->A);
        v.B = NearestDouble(scaled->B);
    }
    const ExactInequality& row = scaled ? *scaled : exact.row;
    v.relation = row.relation;
    // The product is formed exactly, so C is rounded once.
    v.C = precisionFactor == 1 ? NearestDouble(row.C) : NearestDouble(row.C * precisionFactor);
    // C times the factor can still leave the double range.
    if (v.status == kParseAccepted && !AllFinite(v.A, v.B, v.C))
        v.status = kParseNoRelationOrFailed;
    return out;
}

// Fields beyond the reach keep what io held before the call.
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
    io.A = outcome.values.A;
    io.B = outcome.values.B;
    io.C = outcome.values.C;
    io.relation = outcome.values.relation;
}

void ParseInequality(std::string_view text, int precisionFactor, InequalityParse& io) {
    ApplyInequalityParse(ComputeInequalityParse(text, precisionFactor), io);
}

