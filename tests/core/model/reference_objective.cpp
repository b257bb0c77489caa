// The objective's own reader as it was before the objective became a reading of the shared
// expression reader: a second recursive descent over the same syntax, with powers, bars and
// roots. The tests compare the shared reader's objective reading with it (objective_grammar_
// differential_test.cpp); it is not used by the program.
#include "model/reference_objective.h"

#include "model/affine_form.h"
#include "model/exact_inequality.h"
#include "model/expression_reader.h"
#include "model/model_limits.h"
#include "model/parse_normalisation.h"
#include "model/parse_status.h"
#include "model/utf8.h"

#include <array>
#include <optional>

namespace reference {
namespace objective {
namespace {

/// A polynomial of degree at most 2: coefficients of 1, x, y, x², xy, y².
struct Poly {
    std::array<mpq_class, 6> c{};

    static Poly Constant(const mpq_class& v) {
        Poly p;
        p.c[0] = v;
        return p;
    }
    bool IsZero() const {
        for (const mpq_class& k : c)
            if (k != 0)
                return false;
        return true;
    }
    bool IsConstant() const {
        for (std::size_t i = 1; i < c.size(); ++i)
            if (c[i] != 0)
                return false;
        return true;
    }
    bool IsAffine() const { return c[3] == 0 && c[4] == 0 && c[5] == 0; }
};

constexpr std::array<std::array<int, 2>, 6> kPowers{{{0, 0}, {1, 0}, {0, 1}, {2, 0}, {1, 1}, {0, 2}}};

int IndexOf(int px, int py) {
    for (std::size_t i = 0; i < kPowers.size(); ++i)
        if (kPowers[i][0] == px && kPowers[i][1] == py)
            return static_cast<int>(i);
    return -1;
}

Poly Sum(const Poly& a, const Poly& b, int sign) {
    Poly out;
    for (std::size_t i = 0; i < out.c.size(); ++i)
        out.c[i] = sign > 0 ? mpq_class(a.c[i] + b.c[i]) : mpq_class(a.c[i] - b.c[i]);
    return out;
}

/// Nothing when the product has a term of degree 3 or more.
std::optional<Poly> Product(const Poly& a, const Poly& b) {
    Poly out;
    for (std::size_t i = 0; i < a.c.size(); ++i) {
        if (a.c[i] == 0)
            continue;
        for (std::size_t j = 0; j < b.c.size(); ++j) {
            if (b.c[j] == 0)
                continue;
            const int k = IndexOf(kPowers[i][0] + kPowers[j][0], kPowers[i][1] + kPowers[j][1]);
            if (k < 0)
                return std::nullopt;
            out.c[static_cast<std::size_t>(k)] += a.c[i] * b.c[j];
        }
    }
    return out;
}

/// A value while reading: a quotient of two polynomials, or |…| or √(…) of one, which only
/// the whole objective may be.
struct Value {
    enum class Type { Quotient, Abs, Root } type = Type::Quotient;
    Poly num;
    Poly den = Poly::Constant(1);
};

/// Powers of powers and long products grow without end; no exercise has numbers this long.
bool TooLong(const Value& v) {
    for (const Poly* p : {&v.num, &v.den})
        for (const mpq_class& k : p->c)
            if (mpz_sizeinbase(k.get_num_mpz_t(), 2) > 2048 ||
                mpz_sizeinbase(k.get_den_mpz_t(), 2) > 2048)
                return true;
    return false;
}

/// The reading stops with one of these.
enum class Stop {
    None,
    Syntax,  ///< not an expression in x and y this reader knows: the linear refusal stands
    NotForm, ///< an expression in x and y, but none of the four kinds
};

class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    std::optional<Value> Whole() {
        std::optional<Value> v = Expression();
        if (!v)
            return std::nullopt;
        if (pos_ != text_.size())
            return Fail(Stop::Syntax);
        return v;
    }
    Stop stop() const { return stop_; }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
    int bars_ = 0;  ///< open "|" brackets
    int depth_ = 0; ///< operands open around the one being read
    Stop stop_ = Stop::None;

    std::nullopt_t Fail(Stop why) {
        if (stop_ == Stop::None || why == Stop::Syntax)
            stop_ = why;
        return std::nullopt;
    }
    bool Take(std::string_view s) {
        if (text_.substr(pos_, s.size()) != s)
            return false;
        pos_ += s.size();
        return true;
    }
    bool At(std::string_view s) const { return text_.substr(pos_, s.size()) == s; }
    bool AtEnd() const { return pos_ >= text_.size(); }

    static void Normalise(Value& v) {
        if (v.type != Value::Type::Quotient || !v.den.IsConstant())
            return;
        const mpq_class d = v.den.c[0];
        for (mpq_class& k : v.num.c)
            k /= d;
        v.den = Poly::Constant(1);
    }

    std::optional<Value> Combine(const Value& a, const Value& b, char op) {
        if (a.type != Value::Type::Quotient || b.type != Value::Type::Quotient)
            return Fail(Stop::NotForm);
        Value out;
        if (op == '+' || op == '-') {
            const auto n1 = Product(a.num, b.den), n2 = Product(b.num, a.den),
                       d = Product(a.den, b.den);
            if (!n1 || !n2 || !d)
                return Fail(Stop::NotForm);
            out.num = Sum(*n1, *n2, op == '+' ? 1 : -1);
            out.den = *d;
        } else {
            const Poly& bn = op == '*' ? b.num : b.den;
            const Poly& bd = op == '*' ? b.den : b.num;
            if (bd.IsZero())
                return Fail(Stop::Syntax); // division by zero
            const auto n = Product(a.num, bn), d = Product(a.den, bd);
            if (!n || !d)
                return Fail(Stop::NotForm);
            out.num = *n;
            out.den = *d;
        }
        Normalise(out);
        if (TooLong(out))
            return Fail(Stop::Syntax);
        return out;
    }

    std::optional<Value> Expression() {
        bool negate = false;
        if (Take("-"))
            negate = true;
        else
            Take("+");
        std::optional<Value> v = Term();
        if (!v)
            return std::nullopt;
        if (negate)
            v = Combine(Value{Value::Type::Quotient, Poly::Constant(-1), Poly::Constant(1)}, *v,
                        '*');
        return Chain(std::move(v), &Reader::AdditiveOperator, &Reader::Term);
    }

    /// '+', '-', or 0 when neither follows.
    char AdditiveOperator() {
        if (Take("+"))
            return '+';
        if (Take("-"))
            return '-';
        return 0;
    }

    /// '*' for a written product or for a factor standing next to one, '/', or 0.
    char MultiplicativeOperator() {
        if (Take("*") || Take("\u00D7") || Take("\u00B7") || Take("\u22C5"))
            return '*';
        if (Take("/") || Take("\u00F7"))
            return '/';
        if (AtFactorStart())
            return '*';
        return 0;
    }

    /// `first` { operator operand }, combined from the left.
    std::optional<Value> Chain(std::optional<Value> first, char (Reader::*nextOperator)(),
                               std::optional<Value> (Reader::*operand)()) {
        std::optional<Value> v = std::move(first);
        while (v) {
            const char op = (this->*nextOperator)();
            if (op == 0)
                break;
            std::optional<Value> rhs = (this->*operand)();
            if (!rhs)
                return std::nullopt;
            v = Combine(*v, *rhs, op);
        }
        return v;
    }

    bool AtFactorStart() const {
        if (AtEnd())
            return false;
        const char ch = text_[pos_];
        if (ch == '|')
            return bars_ == 0; // inside bars a "|" closes them
        return ch == '(' || ch == 'x' || ch == 'y' || (ch >= '0' && ch <= '9') || ch == '.' ||
               At("\u221A") || At("sqrt") || At("abs");
    }

    std::optional<Value> Term() {
        return Chain(Power(), &Reader::MultiplicativeOperator, &Reader::Power);
    }

    std::optional<Value> Power() {
        // "2*-x": signs are counted in a loop, so a long run of them is harmless.
        bool negate = false;
        while (Take("-"))
            negate = !negate;
        std::optional<Value> v = Exponentiated();
        if (!v || !negate)
            return v;
        return Combine(Value{Value::Type::Quotient, Poly::Constant(-1), Poly::Constant(1)}, *v,
                       '*');
    }

    std::optional<Value> Exponentiated() {
        std::optional<Value> v = Primary();
        if (!v)
            return std::nullopt;
        for (;;) {
            int exponent = -1;
            if (Take("\u00B2")) {
                exponent = 2;
            } else if (Take("\u00B3")) {
                exponent = 3;
            } else if (Take("^")) {
                const bool bracket = Take("(");
                if (AtEnd() || text_[pos_] < '0' || text_[pos_] > '9')
                    return Fail(Stop::NotForm);
                exponent = text_[pos_++] - '0';
                if (!AtEnd() && text_[pos_] >= '0' && text_[pos_] <= '9')
                    return Fail(Stop::NotForm);
                if (bracket && !Take(")"))
                    return Fail(Stop::NotForm);
            } else {
                break;
            }
            Value result{Value::Type::Quotient, Poly::Constant(1), Poly::Constant(1)};
            for (int i = 0; i < exponent; ++i) {
                std::optional<Value> next = Combine(result, *v, '*');
                if (!next)
                    return std::nullopt;
                result = *next; // every product is held to TooLong by Combine
            }
            v = result;
        }
        return v;
    }

    std::optional<Value> Bracketed(Value::Type type) {
        std::optional<Value> inner = Expression();
        if (!inner)
            return std::nullopt;
        if (!Take(")"))
            return Fail(Stop::Syntax);
        return Wrapped(*inner, type);
    }

    std::optional<Value> Wrapped(const Value& inner, Value::Type type) {
        if (type == Value::Type::Quotient)
            return inner;
        if (inner.type != Value::Type::Quotient || !inner.den.IsConstant())
            return Fail(Stop::NotForm);
        Value out;
        out.type = type;
        out.num = inner.num;
        return out;
    }

    /// Every bracket, bar and root opens one level; deeper text is refused as the linear
    /// reader refuses it, before the call stack is at risk.
    std::optional<Value> Primary() {
        if (depth_ >= kMaxExpressionNesting)
            return Fail(Stop::Syntax);
        ++depth_;
        std::optional<Value> v = Operand();
        --depth_;
        return v;
    }

    std::optional<Value> Operand() {
        if (AtEnd())
            return Fail(Stop::Syntax);
        const char ch = text_[pos_];
        if ((ch >= '0' && ch <= '9') || ch == '.')
            return Number();
        if (ch == 'x' || ch == 'y') {
            ++pos_;
            Value v;
            v.num.c[ch == 'x' ? 1 : 2] = 1;
            return v;
        }
        if (Take("("))
            return Bracketed(Value::Type::Quotient);
        if (Take("sqrt(") || Take("\u221A("))
            return Bracketed(Value::Type::Root);
        if (Take("abs("))
            return Bracketed(Value::Type::Abs);
        if (Take("\u221A")) { // √2, √x
            std::optional<Value> inner = Primary();
            if (!inner)
                return std::nullopt;
            return Wrapped(*inner, Value::Type::Root);
        }
        if (Take("|")) {
            ++bars_;
            std::optional<Value> inner = Expression();
            --bars_;
            if (!inner)
                return std::nullopt;
            if (!Take("|"))
                return Fail(Stop::Syntax);
            return Wrapped(*inner, Value::Type::Abs);
        }
        return Fail(Stop::Syntax);
    }

    std::optional<Value> Number() {
        const expression_grammar::ScannedNumber number =
            expression_grammar::ScanNumber(text_, pos_);
        pos_ = number.end;
        if (number.fault != expression_grammar::NumberFault::None)
            return Fail(Stop::Syntax);
        // A literal beyond what the linear reader holds is left to its refusal.
        std::optional<mpq_class> literal = ExactLiteral(number.token);
        if (!literal)
            return Fail(Stop::Syntax);
        Value v;
        v.num.c[0] = std::move(*literal);
        return v;
    }
};

/// The text the reader works on: normalised as constraint sides are, capital letters too.
std::string Prepared(std::string_view body) {
    std::string text;
    for (std::size_t i = 0; i < body.size();) { // full-width "｜" is not in the shared table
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

void Refuse(ParsedObjective& out) {
    out.status = kParseMalformedSide;
    out.refusal = {};
    out.refusal.kind = Refusal::Kind::ObjectiveForm;
}

void Classify(const Value& v, ParsedObjective& out) {
    out.status = kParseAccepted;
    const Poly& n = v.num;
    switch (v.type) {
    case Value::Type::Abs:
        if (!n.IsAffine() || (n.c[1] == 0 && n.c[2] == 0))
            return Refuse(out);
        out.kind = ObjectiveKind::Abs;
        out.a = n.c[1];
        out.b = n.c[2];
        out.constant = n.c[0];
        return;
    case Value::Type::Root:
    case Value::Type::Quotient:
        break;
    }
    if (v.type == Value::Type::Quotient && !v.den.IsConstant()) {
        // (αx + βy + γ)/(e·x + f) = (βy + γ − αf/e)/(e·x + f) + α/e.
        const Poly& d = v.den;
        if (!d.IsAffine() || d.c[2] != 0 || d.c[1] == 0 || !n.IsAffine() || n.c[2] == 0)
            return Refuse(out);
        const mpq_class& e = d.c[1];
        const mpq_class& f = d.c[0];
        const mpq_class alpha = n.c[1], beta = n.c[2];
        const mpq_class gamma = n.c[0] - alpha * f / e;
        out.kind = ObjectiveKind::Slope;
        out.factor = beta / e;
        out.p = -f / e;
        out.q = -gamma / beta;
        out.constant = alpha / e;
        return;
    }
    if (n.IsAffine()) {
        if (v.type == Value::Type::Root)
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
    out.kind = ObjectiveKind::Distance;
    out.p = -n.c[1] / 2;
    out.q = -n.c[2] / 2;
    out.constant = n.c[0] - out.p * out.p - out.q * out.q;
    out.root = v.type == Value::Type::Root;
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

ParsedObjective ParseObjective(std::string_view objectiveText) {
    ParsedObjective out;
    ExactObjectiveParse linear = ParseExactObjective(objectiveText);
    if (linear.status == kParseAccepted || !IsWellFormedUtf8(objectiveText)) {
        out.status = linear.status;
        out.refusal = linear.refusal;
        out.a = std::move(linear.a);
        out.b = std::move(linear.b);
        out.constant = std::move(linear.constant);
        return out;
    }
    const std::string text = Prepared(ObjectiveBody(objectiveText));
    Reader reader(text);
    const std::optional<Value> value = reader.Whole();
    if (!value && reader.stop() == Stop::NotForm) {
        out.status = linear.status;
        NameTheForms(out, linear.refusal);
        return out;
    }
    if (!value) {
        out.status = linear.status;
        out.refusal = linear.refusal;
        return out;
    }
    Classify(*value, out);
    if (out.status != kParseAccepted && out.refusal.kind == Refusal::Kind::ObjectiveForm)
        NameTheForms(out, linear.refusal);
    return out;
}

} // namespace objective
} // namespace reference
