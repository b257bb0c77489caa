/*
 * Turns a typed objective into one of four kinds with exact rational parameters, and evaluates the
 * result. ParseObjective asks the linear reader first; only well-formed text that it refuses is
 * prepared, read as a quotient, bar or root of polynomials, and sorted by Classify into a kind or
 * a refusal. The linear refusal is kept until the end because later refusals take their fault, and
 * some their status, from it. The value methods then switch on the kind that was settled here.
 */
#include "model/objective_kind.h"

#include "model/exact_inequality.h"
#include "model/objective_reading.h"
#include "model/parse_normalisation.h"
#include "model/parse_status.h"
#include "model/utf8.h"

#include <cmath>
#include <optional>

namespace {

/// The text the reader works on: normalised as constraint sides are, capital letters too.
std::string Prepared(std::string_view body) {
    std::string text;
    for (std::size_t i = 0; i < body.size();) { // full-width "｜" is not in the shared table
        // Near the end substr yields fewer than three bytes, which cannot match, so the comparison
        // does not read past the text.
        if (body.substr(i, 3) == "\uFF5C") {
            text += '|';
            i += 3;
        } else {
            text += body[i++];
        }
    }
    text = NormaliseForParse(text);
    for (char& ch : text) {
        if (ch == 'X')
            ch = 'x';
        else if (ch == 'Y')
            ch = 'y';
    }
    return text;
}

// Replaces only the status and the refusal. Any kind or coefficients already filled in stay, so
// they mean nothing unless the status is accepted.
void Refuse(ParsedObjective& out) {
    out.status = kParseMalformedSide;
    out.refusal = {};
    out.refusal.kind = Refusal::Kind::ObjectiveForm;
}

// Starts from accepted and lets a failing test overwrite that. The order matters: bars first, then
// denominators with variables; after that n alone is the whole value, since a constant denominator
// has been normalised to 1.
void Classify(const ObjectiveValue& v, ParsedObjective& out) {
    out.status = kParseAccepted;
    const Poly& n = v.num;
    switch (v.type) {
    case ObjectiveValue::Type::Abs:
        if (!n.IsAffine() || (n.c[1] == 0 && n.c[2] == 0))
            return Refuse(out);
        out.kind = ObjectiveKind::Abs;
        out.a = n.c[1];
        out.b = n.c[2];
        out.constant = n.c[0];
        return;
    case ObjectiveValue::Type::Root:
    case ObjectiveValue::Type::Quotient:
        break;
    }
    if (v.type == ObjectiveValue::Type::Quotient && !v.den.IsConstant()) {
        // (αx + βy + γ)/(e·x + f) = (βy + γ − αf/e)/(e·x + f) + α/e.
        const Poly& d = v.den;
        // The denominator may hold x but not y, and the numerator must hold y, or q would divide
        // by zero. Common factors are not cancelled, so x²/x is refused here too.
        if (!d.IsAffine() || d.c[2] != 0 || d.c[1] == 0 || !n.IsAffine() || n.c[2] == 0)
            return Refuse(out);
        const mpq_class& e = d.c[1];
        const mpq_class& f = d.c[0];
        const mpq_class alpha = n.c[1], beta = n.c[2];
        // For (2x + 3y + 1)/(x + 1): alpha 2, beta 3, gamma 1 − 2·1/1 = −1, which gives factor 3,
        // p = −1, q = 1/3 and constant 2.
        const mpq_class gamma = n.c[0] - alpha * f / e;
        out.kind = ObjectiveKind::Slope;
        out.factor = beta / e;
        out.p = -f / e;
        out.q = -gamma / beta;
        out.constant = alpha / e;
        return;
    }
    if (n.IsAffine()) {
        if (v.type == ObjectiveValue::Type::Root)
            return Refuse(out);
        if (n.c[1] == 0 && n.c[2] == 0) {
            out.status = kParseNoVariable;
            out.refusal = {};
            out.refusal.kind = Refusal::Kind::NoVariable;
            return;
        }
        out.kind = ObjectiveKind::Linear;
        out.a = n.c[1];
        out.b = n.c[2];
        out.constant = n.c[0];
        return;
    }
    // x² + y² + D·x + E·y + F = (x − p)² + (y − q)² + F − p² − q².
    if (n.c[3] != 1 || n.c[5] != 1 || n.c[4] != 0)
        return Refuse(out);
    // Both squares have coefficient 1 here; 2x² + 2y² was refused above. For x² + y² − 2x + 4y +
    // 5: p = 1, q = −2, constant 5 − 1 − 4 = 0.
    out.kind = ObjectiveKind::Distance;
    out.p = -n.c[1] / 2;
    out.q = -n.c[2] / 2;
    out.constant = n.c[0] - out.p * out.p - out.q * out.q;
    out.root = v.type == ObjectiveValue::Type::Root;
    // With 6 in place of 5 the constant would be 1, and the root of a squared distance plus 1 is
    // not a distance.
    if (out.root && out.constant != 0)
        return Refuse(out);
}

/// The refusal names the accepted forms and keeps the linear reader's reason (the term at
/// fault) when it has one.
void NameTheForms(ParsedObjective& out, const Refusal& linear) {
    out.refusal = {};
    out.refusal.kind = Refusal::Kind::ObjectiveForm;
    if (linear.kind == Refusal::Kind::Side) {
        out.refusal.fault = linear.fault;
        out.refusal.detail = linear.detail;
    }
}

} // namespace

std::string_view ObjectiveKindName(ObjectiveKind kind) {
    switch (kind) {
    case ObjectiveKind::Linear:
        return "linear";
    case ObjectiveKind::Slope:
        return "slope";
    case ObjectiveKind::Distance:
        return "distance";
    case ObjectiveKind::Abs:
        return "abs";
    }
    return "linear";
}

// The root is not taken because it need not be rational; the square ranks points in the same
// order, as distances are not negative. For a slope the caller must keep x off p, or the exact
// division is by zero.
mpq_class ParsedObjective::RationalValue(const mpq_class& x, const mpq_class& y) const {
    switch (kind) {
    case ObjectiveKind::Linear:
        return a * x + b * y + constant;
    case ObjectiveKind::Slope:
        return factor * (y - q) / (x - p) + constant;
    case ObjectiveKind::Distance:
        return (x - p) * (x - p) + (y - q) * (y - q) + constant;
    case ObjectiveKind::Abs:
        return abs(mpq_class(a * x + b * y + constant));
    }
    return 0;
}

std::optional<double> ParsedObjective::ValueAt(double x, double y) const {
    const double dx = x - p.get_d(), dy = y - q.get_d();
    switch (kind) {
    case ObjectiveKind::Linear:
        return a.get_d() * x + b.get_d() * y + constant.get_d();
    case ObjectiveKind::Slope:
        if (dx == 0)
            return std::nullopt;
        return factor.get_d() * dy / dx + constant.get_d();
    case ObjectiveKind::Distance:
        // The constant can be left out under the root because Classify accepts a root only when it
        // is 0.
        return root ? std::hypot(dx, dy) : dx * dx + dy * dy + constant.get_d();
    case ObjectiveKind::Abs:
        return std::fabs(a.get_d() * x + b.get_d() * y + constant.get_d());
    }
    return std::nullopt;
}

ParsedObjective ParseObjective(std::string_view objectiveText) {
    ParsedObjective out;
    ExactObjectiveParse linear = ParseExactObjective(objectiveText);
    // Text that is not valid UTF-8 also ends here with the linear result, so the second reading
    // gets well-formed text only. The kind stays at its default, Linear.
    if (linear.status == kParseAccepted || !IsWellFormedUtf8(objectiveText)) {
        out.status = linear.status;
        out.refusal = linear.refusal;
        out.a = std::move(linear.a);
        out.b = std::move(linear.b);
        out.constant = std::move(linear.constant);
        return out;
    }
    const ObjectiveReading reading = ReadObjective(Prepared(ObjectiveBody(objectiveText)));
    using Outcome = ObjectiveReading::Outcome;
    // This status is not accepted, so the early returns below all leave a refusal; after them
    // Classify sets its own.
    out.status = linear.status;
    switch (reading.outcome) {
    case Outcome::Malformed:
        // Nesting too deep in an expression is named as in a row, whatever the linear reading
        // met first (a power, a bar or a root it does not know); any other fault as the linear
        // reading names it.
        out.refusal = reading.tooDeep && linear.refusal.kind == Refusal::Kind::Side
                          ? Refusal{Refusal::Kind::Side, reading.fault, reading.detail}
                          : linear.refusal;
        return out;
    case Outcome::Failed:
        out.refusal = linear.refusal;
        return out;
    case Outcome::NotForm:
        NameTheForms(out, linear.refusal);
        return out;
    case Outcome::Read:
        break;
    }
    Classify(reading.value, out);
    // A constant objective keeps its NoVariable refusal; only a wrong form gets the linear
    // reader's fault added.
    if (out.status != kParseAccepted && out.refusal.kind == Refusal::Kind::ObjectiveForm)
        NameTheForms(out, linear.refusal);
    return out;
}
