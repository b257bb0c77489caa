/*
 * Does exact arithmetic on quotients of polynomials of degree at most 2 while the expression
 * reader walks a text. The reader works through the semantics object, whose operators come down to
 * Combine: it cross-multiplies, then brings a constant denominator to 1. Failures are not thrown
 * but recorded in one outcome, which ReadObjective weighs against the reader's syntax faults. A
 * denominator is never the zero polynomial, since it starts as 1 and division checks its divisor.
 */
#include "model/objective_reading.h"

#include "model/affine_form.h"
#include "model/expression_reader.h"

#include <optional>

Poly Poly::Constant(const mpq_class& v) {
    Poly p;
    p.c[0] = v;
    return p;
}

bool Poly::IsZero() const {
    for (const mpq_class& k : c)
        if (k != 0)
            return false;
    return true;
}

bool Poly::IsConstant() const {
    for (std::size_t i = 1; i < c.size(); ++i)
        if (c[i] != 0)
            return false;
    return true;
}

namespace {

// Exponents of x and y for each slot of Poly::c. IsAffine, Variable and Classify use the same
// order as bare indices, so it cannot be changed here alone.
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
        // Zeros must be skipped: otherwise the empty x² slot of one factor times the empty x slot
        // of the other would count as degree 3, and even 2·3 would be refused.
        if (a.c[i] == 0)
            continue;
        for (std::size_t j = 0; j < b.c.size(); ++j) {
            if (b.c[j] == 0)
                continue;
            // x times y adds (1,0) and (0,1) to (1,1), slot 4; x² times y gives (2,1), which has
            // no slot.
            const int k = IndexOf(kPowers[i][0] + kPowers[j][0], kPowers[i][1] + kPowers[j][1]);
            if (k < 0)
                return std::nullopt;
            out.c[static_cast<std::size_t>(k)] += a.c[i] * b.c[j];
        }
    }
    return out;
}

/// Powers of powers and long products grow without end; no exercise has numbers this long.
bool TooLong(const ObjectiveValue& v) {
    // Numerators and denominators are measured separately in bits: 2^2047 has 2048 bits and
    // passes, 2^2048 does not.
    for (const Poly* p : {&v.num, &v.den})
        for (const mpq_class& k : p->c)
            if (mpz_sizeinbase(k.get_num_mpz_t(), 2) > 2048 ||
                mpz_sizeinbase(k.get_den_mpz_t(), 2) > 2048)
                return true;
    return false;
}

// (2x + 4)/2 becomes x + 2 over 1. Enclose and Classify depend on this, because they read the
// numerator alone once the denominator is constant.
void Normalise(ObjectiveValue& v) {
    if (v.type != ObjectiveValue::Type::Quotient || !v.den.IsConstant())
        return;
    const mpq_class d = v.den.c[0];
    for (mpq_class& k : v.num.c)
        k /= d;
    v.den = Poly::Constant(1);
}

ObjectiveValue ConstantValue(const mpq_class& v) {
    return {ObjectiveValue::Type::Quotient, Poly::Constant(v), Poly::Constant(1)};
}

/// The arithmetic of quotients of polynomials, for ExpressionReader.
class ObjectiveSemantics {
  public:
    using Value = ObjectiveValue;
    using Outcome = ObjectiveReading::Outcome;

    Outcome Stopped() const { return stop_; }
    bool Computing() const { return stop_ == Outcome::Read; }

    // Any name but x fills the y slot, so only these two may be passed.
    Value Variable(char name) {
        Value v;
        v.num.c[name == 'x' ? 1 : 2] = 1;
        return v;
    }
    Value Number(const NumberToken& token) {
        // A literal beyond what the linear reader holds is left to its refusal.
        std::optional<mpq_class> literal = ExactLiteral(token);
        if (!literal) {
            stop_ = Outcome::Failed;
            return {};
        }
        return ConstantValue(*literal);
    }
    // Going through a product means that −|x| stops the arithmetic, like any other operation on a
    // bar or root.
    void Negate(Value& v) { Combine(v, ConstantValue(-1), v, '*'); }
    void Add(Value& left, const Value& right, bool subtract) {
        Combine(left, left, right, subtract ? '-' : '+');
    }
    void Multiply(Value& left, const Value& right, std::string_view) {
        Combine(left, left, right, '*');
    }
    void Divide(Value& left, const Value& right, std::string_view) {
        Combine(left, left, right, '/');
    }
    void Power(Value& v, std::optional<int> exponent) {
        if (!exponent) {
            stop_ = Outcome::NotForm;
            return;
        }
        // Multiplies up from 1, so exponent 0 gives 1. x^3 stops at its third product, where x²·x
        // has no slot, and Computing() then ends the loop.
        Value result = ConstantValue(1);
        for (int i = 0; i < *exponent && Computing(); ++i)
            Combine(result, result, v, '*'); // every product is held to TooLong
        v = std::move(result);
    }
    // A bar or root around another one, or around a quotient with a variable denominator, is no
    // form. Otherwise the denominator is 1 and moving the numerator keeps the whole value.
    void Enclose(Value& v, Enclosure enclosure) {
        if (v.type != Value::Type::Quotient || !v.den.IsConstant()) {
            stop_ = Outcome::NotForm;
            return;
        }
        Value out;
        out.type = enclosure == Enclosure::AbsoluteValue ? Value::Type::Abs : Value::Type::Root;
        out.num = std::move(v.num);
        v = std::move(out);
    }

  private:
    /// out = a op b; a failure stops the arithmetic.
    void Combine(Value& out, const Value& a, const Value& b, char op) {
        if (a.type != Value::Type::Quotient || b.type != Value::Type::Quotient) {
            stop_ = Outcome::NotForm;
            return;
        }
        // Built apart because out is usually the same object as a or b; a failed operation
        // therefore leaves out unchanged.
        Value result;
        if (op == '+' || op == '-') {
            // Denominators are multiplied without cancelling: y/(x + 1) + 2 gives (2x + y + 2)/(x
            // + 1), but y/(x + 1) + 1/(x + 1) ends with (x + 1)² below, which Classify refuses.
            const auto n1 = Product(a.num, b.den), n2 = Product(b.num, a.den),
                       d = Product(a.den, b.den);
            if (!n1 || !n2 || !d) {
                stop_ = Outcome::NotForm;
                return;
            }
            result.num = Sum(*n1, *n2, op == '+' ? 1 : -1);
            result.den = *d;
        } else {
            const Poly& bn = op == '*' ? b.num : b.den;
            const Poly& bd = op == '*' ? b.den : b.num;
            // For a division bd is the divisor's numerator, about to become part of the
            // denominator, so x/(y − y) has to be caught before the products.
            if (bd.IsZero()) {
                stop_ = Outcome::Failed; // division by zero
                return;
            }
            const auto n = Product(a.num, bn), d = Product(a.den, bd);
            if (!n || !d) {
                stop_ = Outcome::NotForm;
                return;
            }
            result.num = *n;
            result.den = *d;
        }
        Normalise(result);
        if (TooLong(result)) {
            stop_ = Outcome::Failed;
            return;
        }
        out = std::move(result);
    }

    // Stays Read until an operation fails. A value computed after that has no meaning, so the
    // outcome must be checked before the value is used.
    Outcome stop_ = Outcome::Read;
};

} // namespace

ObjectiveReading ReadObjective(std::string_view prepared) {
    ObjectiveSemantics semantics;
    ExpressionReader<ObjectiveSemantics, ExpressionGrammar::Objective> reader(prepared, semantics);
    ObjectiveReading out;
    out.value = reader.Run();
    // A part that is no form is named as such whatever follows it ("x³+)" names the forms);
    // only nesting too deep is refused as such wherever it stands.
    if (reader.Malformed() &&
        (reader.TooDeep() || semantics.Stopped() != ObjectiveReading::Outcome::NotForm)) {
        out.outcome = ObjectiveReading::Outcome::Malformed;
        out.fault = reader.Fault();
        // An own copy, because ParseObjective passes a temporary text that is gone once this
        // call's statement ends.
        out.detail = std::string(reader.FaultDetail());
        out.tooDeep = reader.TooDeep();
    } else {
        out.outcome = semantics.Stopped();
    }
    return out;
}
