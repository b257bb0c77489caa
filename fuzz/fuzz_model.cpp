// Feeds arbitrary bytes to the evaluator, the exact reading, the entry clean-up and both
// parsers, and checks the promises that hold for every input.

#include "model/affine_form.h"
#include "model/evaluate_expression.h"
#include "model/exact_inequality.h"
#include "model/expression_reader.h"
#include "model/inequality_parser.h"
#include "model/nearest_double.h"
#include "model/normalise_entry.h"
#include "model/parsed_row_cache.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

namespace {

void Require(bool condition) {
    if (!condition)
        std::abort();
}

constexpr double kRoundoff = 0x1p-53;    // relative error of one double operation
constexpr double kSubnormal = 0x1p-1071; // absolute slack per operation: underflow of the
                                         // double and the exact reading's flush, times 8

// The evaluator's arithmetic once more, carrying beside each double value a bound on its
// distance from the exact value of the same text (running error analysis). The evaluator and
// the exact reading may then differ by no more than that bound. Only texts both have accepted
// come here; `ok` is cleared where no bound can be given (a divisor that may be zero).
class BoundedSemantics {
  public:
    struct Value {
        double v = 0; ///< as the evaluator computes it
        double e = 0; ///< |v − exact| <= e
    };
    bool ok = true;

    BoundedSemantics(double x, double y) : x_(x), y_(y) {}

    bool Computing() const { return ok; }
    Value Variable(char name) { return {name == 'x' ? x_ : y_, 0}; }
    void Negate(Value& value) { value.v = -value.v; }
    void Add(Value& value, const Value& rhs, bool subtract) {
        value = Rounded(subtract ? value.v - rhs.v : value.v + rhs.v, value.e + rhs.e);
    }
    void Multiply(Value& value, const Value& r, std::string_view) {
        const double a = std::fabs(value.v), b = std::fabs(r.v);
        value = Rounded(value.v * r.v, a * r.e + b * value.e + value.e * r.e);
    }
    void Divide(Value& value, const Value& r, std::string_view) {
        const double a = std::fabs(value.v), b = std::fabs(r.v);
        if (!(b > r.e))
            ok = false;
        else
            value = Rounded(value.v / r.v, (b * value.e + a * r.e) / (b * (b - r.e)));
    }
    Value Number(const NumberToken& token) {
        const char* first = token.written.data();
        double v = 0;
        const auto [end, error] = std::from_chars(first, first + token.written.size(), v);
        if (error != std::errc()) {
            ok = false; // below or beyond the range: the evaluator's own reading
            return {};
        }
        return {v, kRoundoff * std::fabs(v) + kSubnormal};
    }

  private:
    Value Rounded(double v, double e) {
        const Value r{v, e + 2 * kRoundoff * std::fabs(v) + kSubnormal};
        if (!std::isfinite(r.v) || !std::isfinite(r.e))
            ok = false;
        return r;
    }

    double x_, y_;
};

// Where both read the text, the exact form and the evaluator agree to the rounding the
// evaluator's doubles can have collected.
void CheckAffineAgainstEvaluator(std::string_view text) {
    const AffineParse affine = ParseAffineForm(text);
    Require(affine.code == kEvalOk || affine.code == kEvalMalformed || affine.code == kEvalFailed);
    Require(!affine.notLinear || affine.code == kEvalMalformed);
    int code00 = 99;
    EvaluateExpression(text, code00, 0, 0);
    // The two agree on what is well formed: only linearity is the exact reading's own.
    Require((code00 == kEvalMalformed) == (affine.code == kEvalMalformed && !affine.notLinear));
    if (affine.code != kEvalOk)
        return;
    for (const auto& [x, y] :
         {std::pair{0.0, 0.0}, std::pair{1.0, 0.0}, std::pair{0.0, 1.0}, std::pair{-2.5, 3.75}}) {
        int code = 99;
        const double evaluated = EvaluateExpression(text, code, x, y);
        if (code != kEvalOk)
            continue; // an intermediate overflow the exact reading does not have
        BoundedSemantics bounded(x, y);
        const BoundedSemantics::Value value = ExpressionReader(text, bounded).Run();
        if (!bounded.ok)
            continue;
        Require(value.v == evaluated || (value.v == 0 && evaluated == 0));
        const double exact = NearestDouble(affine.form.a * x + affine.form.b * y + affine.form.c);
        const double slack = 2 * value.e + 2 * kRoundoff * std::fabs(exact) + kSubnormal;
        Require(std::fabs(exact - evaluated) <= slack);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    for (const auto& [x, y] : {std::pair{0.0, 0.0}, std::pair{1.0, 0.0}, std::pair{-2.5, 1e300}}) {
        int code = 99;
        const double value = EvaluateExpression(text, code, x, y);
        Require(code == kEvalOk || code == kEvalMalformed || code == kEvalFailed);
        Require(code == kEvalOk ? std::isfinite(value) : value == 0.0);
    }

    CheckAffineAgainstEvaluator(text);

    const std::string entry = NormaliseEntry(text);
    Require(entry.size() <= text.size() + text.size() / 2 + 1);

    for (const std::string_view candidate : {text, std::string_view(entry)}) {
        constexpr int kUntouched = 99; // a membership text assigns nothing
        InequalityParse io;
        io.status = kUntouched;
        ParseInequality(candidate, 10, io);
        Require(io.status == kUntouched || io.status == kParseAccepted ||
                io.status == kParseNoRelationOrFailed || io.status == kParseMixedRelations ||
                io.status == kParseNoVariable || io.status == kParseMalformedSide ||
                io.status == kParseNotUtf8);
        if (io.status == kParseAccepted)
            Require(std::isfinite(io.A) && std::isfinite(io.B) && std::isfinite(io.C) &&
                    (io.A != 0 || io.B != 0));

        // The double parse is the exact one rounded.
        const ExactInequalityParse exact = ParseExactInequality(candidate);
        if (io.status != kUntouched && io.status != kParseNoRelationOrFailed)
            Require(exact.status == io.status);
        if (io.status == kParseAccepted) {
            Require(exact.row.has_value());
            Require(io.A == NearestDouble(exact.row->A) && io.B == NearestDouble(exact.row->B) &&
                    io.C == NearestDouble(exact.row->C * 10));
        }

        ParsedRowCache cache;
        InequalityParse cached;
        cached.status = kUntouched;
        cache.Parse(candidate, 10, cached);
        Require(cached.status == io.status && cached.normalised == io.normalised);

        const ExactObjectiveParse objective = ParseExactObjective(candidate);
        if (objective.status == kParseAccepted) {
            Require(sgn(objective.a) != 0 || sgn(objective.b) != 0);
            // The objective's line is evaluated through its rebuilt linear form, which is
            // well formed whenever the line exists in doubles. Coefficients that both vanish
            // as doubles ("1e-400y") are answered exactly and give no line to draw: the
            // rebuilt form is then empty, which the window takes as no line.
            const double a = NearestDouble(objective.a), b = NearestDouble(objective.b);
            const std::string form = LinearFormText(a, b);
            Require(form.empty() == (a == 0 && b == 0));
            int code = 99;
            EvaluateExpression(form, code, 1, 1);
            Require(form.empty() || code != kEvalMalformed);
        }
    }
    return 0;
}
