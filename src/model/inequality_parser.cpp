#include "model/inequality_parser.h"

#include "model/evaluate_expression.h"
#include "model/number_format.h"
#include "model/text_replace.h"

#include <array>
#include <cmath>
#include <optional>
#include <utility>

namespace {

using Rewrite = std::pair<std::string_view, std::string_view>;

constexpr std::string_view kElementSign = "\u2208"; // ∈

// In this order: the two-character ASCII signs are joined before the full-width "＜＞＝" are
// mapped, so a full-width pair such as "＜＝" stays two signs and is rejected.
constexpr std::array<Rewrite, 25> kParseRewrites{{
    {" ", ""},        {"\u3000", ""}, // ideographic space
    {"<=", "\u2264"}, {"=<", "\u2264"}, {"=>", "\u2265"}, {">=", "\u2265"}, {"\uFF1C", "<"},
    {"\uFF1E", ">"},  {"\uFF1D", "="},  {"\uFF10", "0"},  {"\uFF11", "1"},  {"\uFF12", "2"},
    {"\uFF13", "3"},  {"\uFF14", "4"},  {"\uFF15", "5"},  {"\uFF16", "6"},  {"\uFF17", "7"},
    {"\uFF18", "8"},  {"\uFF19", "9"},  {"\uFF0B", "+"},  {"\uFF0D", "-"},  {"\uFF38", "x"}, // Ｘ
    {"\uFF58", "x"},                                                                         // ｘ
    {"\uFF39", "y"},                                                                         // Ｙ
    {"\uFF59", "y"},                                                                         // ｙ
}};

// The relation signs in the order they are looked for.
constexpr std::array<std::string_view, 5> kRelationSigns{"=", "\u2264", "\u2265", "<", ">"};

// The side depends on x when it names it; the evaluator reads both letter cases.
bool MentionsX(std::string_view side) {
    return Contains(side, "x") || Contains(side, "X");
}
bool MentionsY(std::string_view side) {
    return Contains(side, "y") || Contains(side, "Y");
}

// One side evaluated at (0, 0), and, when it names the variable, at (1, 0) and (0, 1).
struct SideProbe {
    double at0 = 0; ///< value at the origin
    double dx = 0;  ///< value at (1, 0) minus at0
    double dy = 0;  ///< value at (0, 1) minus at0
};

// Every failed evaluation counts as the value 0 and, when `status` is given, leaves its error
// code there (the last failure wins).
SideProbe ProbeSide(std::string_view side, int* status) {
    auto probe = [&](double x, double y) {
        int code = kEvalOk;
        const double value = EvaluateExpression(side, code, x, y);
        if (code != kEvalOk && status)
            *status = code;
        return value;
    };
    SideProbe p;
    p.at0 = probe(0, 0);
    if (MentionsX(side))
        p.dx = probe(1, 0) - p.at0;
    if (MentionsY(side))
        p.dy = probe(0, 1) - p.at0;
    return p;
}

std::string ExpandImplicitProducts(std::string_view text) {
    return ExpandImplicitProduct(ExpandImplicitProduct(text, 'x', "*x"), 'y', "*y");
}

struct Coefficients {
    double A, B, C;
};

// A := Lx - Rx, B := Ly - Ry, C := R0 - L0, with the split at `at` of length `signLength`
// (no sign: the left side is empty and the right side is the whole text).
Coefficients ProbeSides(std::string_view text, std::optional<std::size_t> at,
                        std::size_t signLength, int* status) {
    const std::string_view left = at ? text.substr(0, *at) : std::string_view{};
    const std::string_view right = at ? text.substr(*at + signLength) : text;
    const SideProbe l = ProbeSide(left, status);
    const SideProbe r = ProbeSide(right, status);
    return {l.dx - r.dx, l.dy - r.dy, r.at0 - l.at0};
}

bool AllFinite(const Coefficients& c) {
    return std::isfinite(c.A) && std::isfinite(c.B) && std::isfinite(c.C);
}

} // namespace

std::string NormaliseForParse(std::string_view text) {
    std::string out(text);
    for (const auto& [pattern, replacement] : kParseRewrites)
        ReplaceAllInPlace(out, pattern, replacement);
    return out;
}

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
    InequalityParseOutcome out;
    InequalityParse& v = out.values;
    if (!IsWellFormedUtf8(text)) {
        out.reach = Reach::Status;
        v.status = kParseNotUtf8;
        return out;
    }
    if (Contains(text, kElementSign))
        return out; // membership text: nothing assigned

    v.normalised = NormaliseForParse(text);
    const std::string expanded = ExpandImplicitProducts(v.normalised);

    out.reach = Reach::StatusAndText;
    std::optional<std::string_view> sign;
    for (std::string_view candidate : kRelationSigns) {
        if (!Contains(expanded, candidate))
            continue;
        if (sign) {
            v.status = kParseMixedRelations;
            return out;
        }
        sign = candidate;
    }
    if (!sign) {
        v.status = kParseNoRelationOrFailed;
        return out;
    }

    out.reach = Reach::All;
    v.status = kParseAccepted;
    v.relation = RelationFromText(*sign).value_or(Relation::Equal);
    Coefficients c = ProbeSides(expanded, expanded.find(*sign), sign->size(), &v.status);
    if (c.A == 0 && c.B == 0)
        v.status = kParseNoVariable;
    c.C *= precisionFactor;
    // Beyond the double range the line is meaningless; report it as a failed evaluation.
    if (v.status == kParseAccepted && !AllFinite(c))
        v.status = kParseNoRelationOrFailed;
    v.A = c.A;
    v.B = c.B;
    v.C = c.C;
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

    io.status = kParseAccepted;
    std::optional<std::string_view> sign;
    int signsFound = 0;
    for (std::string_view candidate : kRelationSigns) {
        if (!Contains(expanded, candidate))
            continue;
        ++signsFound;
        sign = candidate; // the last one present wins
        io.relation = RelationFromText(candidate).value_or(io.relation);
    }
    if (signsFound == 0)
        io.status = kSolveNoRelation;
    if (signsFound > 1)
        io.status = kSolveMixedRelations;

    std::optional<std::size_t> at;
    if (sign)
        at.emplace(expanded.find(*sign));
    const Coefficients c = ProbeSides(expanded, at, sign ? sign->size() : 0, nullptr);
    if (c.A == 0 && c.B == 0)
        io.status = kParseNoVariable;
    if (io.status == kParseAccepted && !AllFinite(c))
        io.status = kParseNoRelationOrFailed;
    io.A = c.A;
    io.B = c.B;
    io.C = c.C;
    io.linearForm = LinearFormText(c.A, c.B);
}
