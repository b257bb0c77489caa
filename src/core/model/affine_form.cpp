#include "model/affine_form.h"

#include "model/expression_reader.h"
#include "model/model_limits.h"
#include "model/nearest_double.h"

#include <cstdint>
#include <limits>
#include <numeric>
#include <string>

namespace {

// Decimal exponent of a literal's leading digit from which on its value is beyond DBL_MAX.
constexpr std::int64_t kLeadingExponentAbove = 308;
// Significant digits of a literal, and decimal places of its last digit, that keep both its
// numerator and its denominator within kMaxExactBits (3.33 bits per digit, rounded down).
constexpr std::int64_t kMaxLiteralDigits = static_cast<std::int64_t>(kMaxExactBits) * 3 / 10;

// Digits of a whole number that always fit 64 bits.
constexpr std::size_t kMaxWholeDigits = 18;

/// What an operation of an arithmetic did.
enum class Outcome {
    Ok,
    Failed, ///< the value leaves what a double holds, or the exact size cap
    TooBig, ///< the fast arithmetic cannot hold it; the exact one must run
};

/// A literal's significant digits (no leading or trailing zeros, at most kMaxLiteralDigits)
/// and the power of ten they are scaled by.
struct Decimal {
    std::string_view mantissa; ///< as written, with its point
    std::int64_t first = 0;    ///< index among the digits of the first significant one
    std::int64_t count = 0;    ///< significant digits
    std::int64_t scale = 0;    ///< value = digits · 10^scale
};

template <class Visit> void ForSignificantDigits(const Decimal& d, Visit visit) {
    std::int64_t index = 0;
    for (char ch : d.mantissa) {
        if (ch == '.')
            continue;
        if (index >= d.first && index < d.first + d.count)
            visit(ch);
        ++index;
    }
}

// Rationals whose numerator and denominator fit 64 bits: every typed number and every value
// of a typed row. Anything larger reports TooBig and the text is read again with GMP; the
// results agree because both are exact (and such values are far inside the double range, so
// the range rules of the exact arithmetic never act on them).
struct SmallArithmetic {
    struct Value {
        std::int64_t num = 0;
        std::int64_t den = 1; ///< positive; gcd(num, den) = 1
    };
    static constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

    static int Sign(const Value& v) { return (v.num > 0) - (v.num < 0); }
    static void Store(mpq_class& out, Value& v) {
        mpz_set_si(out.get_num_mpz_t(), v.num);
        mpz_set_si(out.get_den_mpz_t(), v.den); // already in lowest terms
    }

    // n / d in lowest terms with d > 0; a minimum int64 anywhere is refused, so that negating
    // never overflows.
    static Outcome Make(Value& out, std::int64_t n, std::int64_t d) {
        if (n == std::numeric_limits<std::int64_t>::min() ||
            d == std::numeric_limits<std::int64_t>::min())
            return Outcome::TooBig;
        if (d == 1) {
            out = {n, 1};
            return Outcome::Ok;
        }
        if (d < 0) {
            n = -n;
            d = -d;
        }
        const std::int64_t g = std::gcd(n, d);
        out = {n / g, d / g};
        return Outcome::Ok;
    }
    // The outcome of a whole-number operation that wrote its result into a.num.
    static Outcome Whole(const Value& a, bool overflowed) {
        return overflowed || a.num == std::numeric_limits<std::int64_t>::min() ? Outcome::TooBig
                                                                               : Outcome::Ok;
    }
    // Zero coefficients and whole numbers are the usual case: neither needs a gcd.
    static Outcome Add(Value& a, const Value& b, bool subtract) {
        if (b.num == 0)
            return Outcome::Ok;
        if (a.num == 0) {
            a = {subtract ? -b.num : b.num, b.den};
            return Outcome::Ok;
        }
        if (a.den == 1 && b.den == 1)
            return Whole(a, subtract ? __builtin_sub_overflow(a.num, b.num, &a.num)
                                     : __builtin_add_overflow(a.num, b.num, &a.num));
        // a/b ± c/d = (a·(d/g) ± c·(b/g)) / (b/g·d), g = gcd(b, d)
        const std::int64_t g = std::gcd(a.den, b.den);
        std::int64_t left, right, sum, den;
        if (__builtin_mul_overflow(a.num, b.den / g, &left) ||
            __builtin_mul_overflow(b.num, a.den / g, &right) ||
            (subtract ? __builtin_sub_overflow(left, right, &sum)
                      : __builtin_add_overflow(left, right, &sum)) ||
            __builtin_mul_overflow(a.den / g, b.den, &den))
            return Outcome::TooBig;
        return Make(a, sum, den);
    }
    static Outcome Multiply(Value& a, const Value& b) {
        if (a.num == 0)
            return Outcome::Ok;
        if (b.num == 0) {
            a = {0, 1};
            return Outcome::Ok;
        }
        if (a.den == 1 && b.den == 1)
            return Whole(a, __builtin_mul_overflow(a.num, b.num, &a.num));
        // Cross-cancel first, so that lowest terms come out without a final gcd.
        const std::int64_t g1 = std::gcd(a.num, b.den), g2 = std::gcd(b.num, a.den);
        std::int64_t num, den;
        if (__builtin_mul_overflow(a.num / (g1 ? g1 : 1), b.num / (g2 ? g2 : 1), &num) ||
            __builtin_mul_overflow(a.den / (g2 ? g2 : 1), b.den / (g1 ? g1 : 1), &den))
            return Outcome::TooBig;
        return Make(a, num, den);
    }
    static Outcome Divide(Value& a, const Value& b) { // b is not zero
        return Multiply(a, Value{b.den, b.num});      // Make puts the sign on the numerator
    }
    static Outcome Negate(Value& a) {
        a.num = -a.num; // never the minimum, see Make
        return Outcome::Ok;
    }
    static Outcome FromWhole(Value& out, std::int64_t whole) {
        out = {whole, 1};
        return Outcome::Ok;
    }
    static Outcome FromDecimal(Value& out, const Decimal& d) {
        constexpr int kDigits = 18; // 10^18 < 2^63
        if (d.count > kDigits || d.scale > kDigits || d.scale < -kDigits)
            return Outcome::TooBig;
        std::int64_t digits = 0;
        ForSignificantDigits(d, [&](char ch) { digits = digits * 10 + (ch - '0'); });
        std::int64_t power = 1;
        for (std::int64_t i = 0; i < (d.scale < 0 ? -d.scale : d.scale); ++i)
            power *= 10;
        if (d.scale < 0)
            return Make(out, digits, power);
        std::int64_t num;
        if (__builtin_mul_overflow(digits, power, &num))
            return Outcome::TooBig;
        return Make(out, num, 1);
    }
};

// Exact rationals of any size, held to the range described in the header.
struct ExactArithmetic {
    using Value = mpq_class;

    static int Sign(const Value& v) { return sgn(v); }
    static void Store(mpq_class& out, Value& v) { mpq_swap(out.get_mpq_t(), v.get_mpq_t()); }

    static Outcome Keep(Value& v) {
        if (sgn(v) == 0)
            return Outcome::Ok;
        if (mpz_sizeinbase(v.get_num_mpz_t(), 2) > kMaxExactBits ||
            mpz_sizeinbase(v.get_den_mpz_t(), 2) > kMaxExactBits || BeyondDoubleRange(v))
            return Outcome::Failed;
        return Outcome::Ok;
    }
    static Outcome Add(Value& a, const Value& b, bool subtract) {
        if (subtract)
            a -= b;
        else
            a += b;
        return Keep(a);
    }
    static Outcome Multiply(Value& a, const Value& b) {
        a *= b;
        return Keep(a);
    }
    static Outcome Divide(Value& a, const Value& b) {
        a /= b;
        return Keep(a);
    }
    static Outcome Negate(Value& a) {
        a = -a;
        return Outcome::Ok;
    }
    static Outcome FromWhole(Value& out, std::int64_t whole) {
        mpq_set_si(out.get_mpq_t(), whole, 1);
        return Outcome::Ok;
    }
    static Outcome FromDecimal(Value& out, const Decimal& d) {
        std::string significant;
        significant.reserve(static_cast<std::size_t>(d.count));
        ForSignificantDigits(d, [&](char ch) { significant.push_back(ch); });
        mpz_class numerator(significant, 10), power;
        mpz_ui_pow_ui(power.get_mpz_t(), 10,
                      static_cast<unsigned long>(d.scale < 0 ? -d.scale : d.scale));
        if (d.scale >= 0) {
            out = numerator * power;
        } else {
            out = mpq_class(numerator, power);
            out.canonicalize();
        }
        return Keep(out);
    }
};

// The affine form a·x + b·y + c that an expression denotes, built in an arithmetic. A product
// of two forms that both carry x or y, or a division by a form that carries x or y, is not
// linear. Any refusal (not linear, failed, too big for the arithmetic) stops the arithmetic;
// the first one is the fault reported.
template <class Arithmetic> class AffineSemantics {
  public:
    using Coefficient = typename Arithmetic::Value;
    struct Value {
        Coefficient a, b, c;
    };

    bool Computing() const { return !notLinear_ && !failed_ && !tooBig_; }
    bool NotLinear() const { return notLinear_; }
    bool Failed() const { return failed_; }
    /// The arithmetic could not hold a value: the result is to be ignored.
    bool TooBig() const { return tooBig_; }
    ExpressionFault Fault() const { return fault_; }
    std::string_view FaultDetail() const { return faultDetail_; }

    Value Variable(char name) {
        Value v;
        (name == 'x' ? v.a : v.b) = Coefficient{1};
        return v;
    }

    void Negate(Value& v) {
        EachCoefficient(v, [](Coefficient& k) { return Arithmetic::Negate(k); });
    }

    void Add(Value& left, const Value& right, bool subtract) {
        Note(Arithmetic::Add(left.a, right.a, subtract));
        if (Computing())
            Note(Arithmetic::Add(left.b, right.b, subtract));
        if (Computing())
            Note(Arithmetic::Add(left.c, right.c, subtract));
    }

    void Multiply(Value& left, Value& right, std::string_view term) {
        const bool leftVaries = CarriesVariable(left), rightVaries = CarriesVariable(right);
        if (leftVaries && rightVaries)
            return RefuseNotLinear(term);
        if (rightVaries) // constant times form: scale the right-hand form
            std::swap(left, right);
        const Coefficient& factor = right.c;
        EachCoefficient(left, [&](Coefficient& k) { return Arithmetic::Multiply(k, factor); });
    }

    void Divide(Value& left, const Value& right, std::string_view term) {
        if (CarriesVariable(right))
            return RefuseNotLinear(term);
        if (Arithmetic::Sign(right.c) == 0) {
            failed_ = true;
            Refuse(ExpressionFault::DivisionByZero);
            return;
        }
        EachCoefficient(left, [&](Coefficient& k) { return Arithmetic::Divide(k, right.c); });
    }

    // The exact value of the literal, decided from its digit count and exponent before any
    // large number is built.
    Value Number(const NumberToken& token) {
        Value out;
        if (token.exponent == 0 && token.integerDigits == token.mantissa.size() &&
            token.mantissa.size() <= kMaxWholeDigits) {
            // A whole number without point or exponent, as most coefficients are: far inside
            // every range, so read straight.
            std::int64_t whole = 0;
            for (char ch : token.mantissa)
                whole = whole * 10 + (ch - '0');
            Note(Arithmetic::FromWhole(out.c, whole));
            return out;
        }
        std::int64_t first = -1, last = -1, index = 0;
        for (char ch : token.mantissa) {
            if (ch == '.')
                continue;
            if (ch != '0') {
                if (first < 0)
                    first = index;
                last = index;
            }
            ++index;
        }
        if (first < 0)
            return out; // zero
        // Value = int(digits first..last) · 10^(integerDigits − 1 − last + exponent).
        const std::int64_t leading =
            static_cast<std::int64_t>(token.integerDigits) - 1 - first + token.exponent;
        const std::int64_t count = last - first + 1;
        const std::int64_t scale = leading - (count - 1);
        if (leading > kLeadingExponentAbove || count > kMaxLiteralDigits ||
            scale < -kMaxLiteralDigits) {
            failed_ = true;
            Refuse(ExpressionFault::OutOfRange, token.written);
            return out;
        }
        Note(Arithmetic::FromDecimal(out.c, Decimal{token.mantissa, first, count, scale}));
        return out;
    }

  private:
    static bool CarriesVariable(const Value& v) {
        return Arithmetic::Sign(v.a) != 0 || Arithmetic::Sign(v.b) != 0;
    }
    void Refuse(ExpressionFault fault, std::string_view detail = {}) {
        if (fault_ != ExpressionFault::None)
            return;
        fault_ = fault;
        faultDetail_ = detail;
    }
    void RefuseNotLinear(std::string_view term) {
        notLinear_ = true;
        Refuse(ExpressionFault::NotLinear, term);
    }
    void Note(Outcome outcome) {
        if (outcome == Outcome::Failed) {
            failed_ = true;
            Refuse(ExpressionFault::OutOfRange);
        } else if (outcome == Outcome::TooBig) {
            tooBig_ = true;
        }
    }
    // Applies `op` to each coefficient while the arithmetic goes on.
    template <class Op> void EachCoefficient(Value& v, Op op) {
        for (Coefficient* k : {&v.a, &v.b, &v.c})
            if (Computing())
                Note(op(*k));
    }

    bool notLinear_ = false;
    bool failed_ = false;
    bool tooBig_ = false;
    ExpressionFault fault_ = ExpressionFault::None;
    std::string_view faultDetail_;
};

/// Reads `text` in one arithmetic into `out`, which is left untouched (and false returned)
/// when the arithmetic could not hold a value and the text is to be read again.
template <class Arithmetic> bool ReadAffine(std::string_view text, AffineParse& out) {
    AffineSemantics<Arithmetic> semantics;
    ExpressionReader<AffineSemantics<Arithmetic>> reader(text, semantics);
    auto result = reader.Run();
    const bool malformed = reader.Malformed();
    if (!malformed && semantics.TooBig())
        return false;
    if (malformed || semantics.NotLinear()) {
        out.code = kEvalMalformed;
        out.notLinear = !malformed;
    } else if (semantics.Failed()) {
        out.code = kEvalFailed;
    }
    if (out.code != kEvalOk) {
        out.fault = malformed ? reader.Fault() : semantics.Fault();
        out.faultDetail = malformed ? reader.FaultDetail() : semantics.FaultDetail();
    } else {
        Arithmetic::Store(out.form.a, result.a);
        Arithmetic::Store(out.form.b, result.b);
        Arithmetic::Store(out.form.c, result.c);
    }
    return true;
}

} // namespace

std::optional<mpq_class> ExactLiteral(const NumberToken& token) {
    AffineSemantics<ExactArithmetic> semantics;
    AffineSemantics<ExactArithmetic>::Value value = semantics.Number(token);
    if (!semantics.Computing())
        return std::nullopt;
    return std::move(value.c);
}

// One result, built in place: the moves of a returned parse would initialise its rationals
// again.
AffineParse ParseAffineForm(std::string_view expression) {
    AffineParse out;
    if (!ReadAffine<SmallArithmetic>(expression, out))
        ReadAffine<ExactArithmetic>(expression, out);
    return out;
}
