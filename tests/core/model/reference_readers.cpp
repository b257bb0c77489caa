// Separate readers of the expression grammar, one per meaning, each with its own hand-written
// descent: the exact affine form and the double at a point. They are the reference the shared
// reader is compared with (expression_reader_test.cpp); they are not used by the program.
#include "model/reference_readers.h"

#include "model/model_limits.h"
#include "model/nearest_double.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>
#include <string>

namespace reference {
namespace evaluate {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Recursive descent over the text that computes the value on the way. A syntax error stops
// the walk at once; a failed operation only marks the result, so that the rest of the text is
// still checked and a malformed text reports kEvalMalformed whatever it would have computed.
class Evaluator {
  public:
    Evaluator(std::string_view text, double x, double y) : text_(text), x_(x), y_(y) {}

    int Run(double& value) {
        const double result = Expression();
        SkipBlanks();
        if (!malformed_ && pos_ != text_.size())
            malformed_ = true;
        if (malformed_)
            return kEvalMalformed;
        if (failed_ || !std::isfinite(result))
            return kEvalFailed;
        value = result == 0.0 ? 0.0 : result; // no negative zero: callers print and compare it
        return kEvalOk;
    }

  private:
    bool AtEnd() const { return pos_ >= text_.size(); }
    char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
    void SkipBlanks() {
        while (!AtEnd() && IsBlank(text_[pos_]))
            ++pos_;
    }
    double Finite(double v) {
        if (!std::isfinite(v))
            failed_ = true;
        return v;
    }

    // expression := term { ('+' | '-') term }
    double Expression() {
        double value = Term();
        while (!malformed_) {
            SkipBlanks();
            const char op = Peek();
            if (op != '+' && op != '-')
                break;
            ++pos_;
            const double rhs = Term();
            if (malformed_)
                break;
            value = Finite(op == '+' ? value + rhs : value - rhs);
        }
        return value;
    }

    // term := factor { ('*' | '/') factor }
    double Term() {
        double value = Factor();
        while (!malformed_) {
            SkipBlanks();
            const char op = Peek();
            if (op != '*' && op != '/')
                break;
            ++pos_;
            const double rhs = Factor();
            if (malformed_)
                break;
            if (op == '*') {
                value = Finite(value * rhs);
            } else if (rhs == 0.0) {
                failed_ = true;
                value = 0.0;
            } else {
                value = Finite(value / rhs);
            }
        }
        return value;
    }

    // factor := sign factor | number | variable | '(' expression ')'
    // Signs are counted in a loop rather than by recursion, so a long run of them is harmless.
    double Factor() {
        bool negate = false;
        SkipBlanks();
        while (Peek() == '+' || Peek() == '-') {
            if (Peek() == '-')
                negate = !negate;
            ++pos_;
            SkipBlanks();
        }
        double value = 0.0;
        const char c = Peek();
        if (c == '(') {
            if (depth_ >= kMaxExpressionNesting) {
                malformed_ = true;
                return 0.0;
            }
            ++depth_;
            ++pos_;
            value = Expression();
            --depth_;
            if (malformed_)
                return 0.0;
            SkipBlanks();
            if (Peek() != ')') {
                malformed_ = true;
                return 0.0;
            }
            ++pos_;
        } else if (IsDigit(c) || c == '.') {
            value = Number();
        } else if (c == 'x' || c == 'X') {
            ++pos_;
            value = Finite(x_);
        } else if (c == 'y' || c == 'Y') {
            ++pos_;
            value = Finite(y_);
        } else {
            malformed_ = true;
            return 0.0;
        }
        return negate ? -value : value;
    }

    // number := digits with at most one '.', at least one digit, then optionally
    // ('E' | 'e') [sign] digits.
    double Number() {
        const std::size_t start = pos_;
        int digits = 0;
        while (IsDigit(Peek())) {
            ++pos_;
            ++digits;
        }
        if (Peek() == '.') {
            ++pos_;
            while (IsDigit(Peek())) {
                ++pos_;
                ++digits;
            }
        }
        if (digits == 0) {
            malformed_ = true;
            return 0.0;
        }
        if (Peek() == 'e' || Peek() == 'E') {
            ++pos_;
            if (Peek() == '+' || Peek() == '-')
                ++pos_;
            if (!IsDigit(Peek())) {
                malformed_ = true;
                return 0.0;
            }
            while (IsDigit(Peek()))
                ++pos_;
        }
        const char* first = text_.data() + start;
        const char* last = text_.data() + pos_;
        double value = 0.0;
        const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
        if (error == std::errc::result_out_of_range)
            return Finite(OutOfRangeValue(first, last));
        if (error != std::errc() || end != last) {
            malformed_ = true; // cannot happen for text of the form checked above
            return 0.0;
        }
        return value;
    }

    // A literal beyond the double range: too large gives infinity (a failed evaluation), too
    // small gives zero. Which one follows from the decimal exponent of the leading digit.
    static double OutOfRangeValue(const char* first, const char* last) {
        const char* p = first;
        long long integerDigits = 0; // significant digits before the point
        for (; p != last && IsDigit(*p); ++p)
            if (integerDigits > 0 || *p != '0')
                ++integerDigits;
        long long leading = integerDigits - 1;
        if (integerDigits == 0 && p != last && *p == '.') {
            ++p;
            long long zeros = 0;
            for (; p != last && *p == '0'; ++p)
                ++zeros;
            leading = -zeros - 1;
        }
        while (p != last && *p != 'e' && *p != 'E')
            ++p;
        if (p != last) {
            ++p;
            const bool negative = *p == '-';
            if (*p == '+' || *p == '-')
                ++p;
            long long exponent = 0;
            for (; p != last; ++p)
                if (exponent < 1'000'000'000)
                    exponent = exponent * 10 + (*p - '0');
            leading += negative ? -exponent : exponent;
        }
        return leading > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    double x_;
    double y_;
    int depth_ = 0;
    bool malformed_ = false;
    bool failed_ = false;
};

} // namespace
double EvaluateExpression(std::string_view text, int& errorCode, double x, double y) {
    double value = 0.0;
    errorCode = Evaluator(text, x, y).Run(value);
    return errorCode == kEvalOk ? value : 0.0;
}
} // namespace evaluate

namespace affine {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Decimal exponent of a literal's leading digit from which on its value is beyond DBL_MAX.
constexpr std::int64_t kLeadingExponentAbove = 308;
// Significant digits of a literal, and decimal places of its last digit, that keep both its
// numerator and its denominator within kMaxExactBits (3.33 bits per digit, rounded down).
constexpr std::int64_t kMaxLiteralDigits = static_cast<std::int64_t>(kMaxExactBits) * 3 / 10;
// Exponent digits beyond this much make no difference (the evaluator saturates as well).
constexpr std::int64_t kExponentSaturation = 1'000'000'000;

// Length of the UTF-8 character whose lead byte is `lead` (1 for a stray byte).
std::size_t CharacterLength(unsigned char lead) {
    return lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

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
        if (d < 0) {
            n = -n;
            d = -d;
        }
        const std::int64_t g = std::gcd(n, d);
        out = {n / g, d / g};
        return Outcome::Ok;
    }
    static Outcome Add(Value& a, const Value& b, bool subtract) {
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

// Recursive descent over the evaluator's grammar that builds the affine form on the way. A
// syntax error stops the walk at once. A refusal of the arithmetic (not linear, failed, too
// big for the fast arithmetic) stops only the arithmetic: the rest of the text is still
// checked, so that malformed text reports kEvalMalformed whatever it would have computed, as
// the evaluator does.
template <class Arithmetic> class AffineReader {
  public:
    using Value = typename Arithmetic::Value;
    struct Form {
        Value a, b, c;
    };

    explicit AffineReader(std::string_view text) : text_(text) {}

    /// The reading; `tooBig` set means that the arithmetic could not hold a value and the
    /// result is to be ignored.
    AffineParse Run(bool& tooBig) {
        Form result = Expression();
        SkipBlanks();
        if (!malformed_ && pos_ != text_.size())
            Leftover();
        tooBig = !malformed_ && tooBig_;
        AffineParse out;
        if (malformed_ || notLinear_) {
            out.code = kEvalMalformed;
            out.notLinear = !malformed_;
        } else if (failed_) {
            out.code = kEvalFailed;
        }
        if (out.code != kEvalOk) {
            const bool syntax = malformed_;
            out.fault = syntax ? syntaxFault_ : arithmeticFault_;
            out.faultDetail = syntax ? syntaxDetail_ : arithmeticDetail_;
        } else {
            out.code = kEvalOk;
            Arithmetic::Store(out.form.a, result.a);
            Arithmetic::Store(out.form.b, result.b);
            Arithmetic::Store(out.form.c, result.c);
        }
        return out;
    }

  private:
    bool AtEnd() const { return pos_ >= text_.size(); }
    char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
    void SkipBlanks() {
        while (!AtEnd() && IsBlank(text_[pos_]))
            ++pos_;
    }
    bool Computing() const { return !malformed_ && !notLinear_ && !failed_ && !tooBig_; }

    // The first syntax fault stops the walk; the first arithmetic one stops the arithmetic.
    void SyntaxFault(ExpressionFault fault, std::string_view detail = {}) {
        malformed_ = true;
        syntaxFault_ = fault;
        syntaxDetail_ = detail;
    }
    void ArithmeticFault(ExpressionFault fault, std::string_view detail = {}) {
        if (arithmeticFault_ != ExpressionFault::None)
            return;
        arithmeticFault_ = fault;
        arithmeticDetail_ = detail;
    }
    std::string_view CharacterAt(std::size_t at) const {
        return text_.substr(at, CharacterLength(static_cast<unsigned char>(text_[at])));
    }
    /// The text between `from` and the reading position, without blanks at either end.
    std::string_view Span(std::size_t from) const { return Span(from, pos_); }
    std::string_view Whole() const { return Span(0, text_.size()); }
    std::string_view Span(std::size_t from, std::size_t to) const {
        while (from < to && IsBlank(text_[from]))
            ++from;
        while (to > from && IsBlank(text_[to - 1]))
            --to;
        return text_.substr(from, to - from);
    }
    /// What stands after a complete expression.
    void Leftover() {
        const char c = text_[pos_];
        if (c == ')')
            SyntaxFault(ExpressionFault::UnbalancedBrackets);
        else if (c == 'x' || c == 'X' || c == 'y' || c == 'Y' || IsDigit(c) || c == '.' ||
                 c == '(')
            SyntaxFault(ExpressionFault::MissingOperator, Whole());
        else if (IsLetter(c) || static_cast<unsigned char>(c) >= 0x80)
            SyntaxFault(ExpressionFault::UnknownSymbol, CharacterAt(pos_));
        else
            SyntaxFault(ExpressionFault::Malformed, CharacterAt(pos_));
    }
    /// What stands where an operand belongs and is none.
    void NotAnOperand() {
        if (AtEnd()) {
            const bool blank = Span(0).empty();
            SyntaxFault(blank ? ExpressionFault::Empty : ExpressionFault::MissingOperand);
            return;
        }
        const char c = text_[pos_];
        if (c == ')')
            SyntaxFault(depth_ > 0 ? ExpressionFault::MissingOperand
                                   : ExpressionFault::UnbalancedBrackets);
        else if (IsLetter(c) || static_cast<unsigned char>(c) >= 0x80)
            SyntaxFault(ExpressionFault::UnknownSymbol, CharacterAt(pos_));
        else
            SyntaxFault(ExpressionFault::Malformed, CharacterAt(pos_));
    }
    static bool CarriesVariable(const Form& f) {
        return Arithmetic::Sign(f.a) != 0 || Arithmetic::Sign(f.b) != 0;
    }

    void Note(Outcome outcome) {
        if (outcome == Outcome::Failed) {
            failed_ = true;
            ArithmeticFault(ExpressionFault::OutOfRange);
        }
        else if (outcome == Outcome::TooBig)
            tooBig_ = true;
    }
    // Applies `op` to each coefficient while the arithmetic goes on.
    template <class Op> void EachCoefficient(Form& f, Op op) {
        for (Value* v : {&f.a, &f.b, &f.c})
            if (Computing())
                Note(op(*v));
    }

    // expression := term { ('+' | '-') term }
    Form Expression() {
        Form value = Term();
        while (!malformed_) {
            SkipBlanks();
            const char op = Peek();
            if (op != '+' && op != '-')
                break;
            ++pos_;
            const Form rhs = Term();
            if (!Computing())
                continue; // malformed_ ends the loop; otherwise only the syntax goes on
            const bool subtract = op == '-';
            Note(Arithmetic::Add(value.a, rhs.a, subtract));
            if (Computing())
                Note(Arithmetic::Add(value.b, rhs.b, subtract));
            if (Computing())
                Note(Arithmetic::Add(value.c, rhs.c, subtract));
        }
        return value;
    }

    // term := factor { ('*' | '/') factor }
    Form Term() {
        const std::size_t start = pos_;
        Form value = Factor();
        while (!malformed_) {
            SkipBlanks();
            const char op = Peek();
            if (op != '*' && op != '/')
                break;
            ++pos_;
            Form rhs = Factor();
            if (!Computing())
                continue;
            if (op == '*')
                Multiply(value, rhs);
            else
                Divide(value, rhs);
            if (notLinear_)
                ArithmeticFault(ExpressionFault::NotLinear, Span(start));
        }
        return value;
    }

    void Multiply(Form& value, Form& rhs) {
        const bool left = CarriesVariable(value), right = CarriesVariable(rhs);
        if (left && right) {
            notLinear_ = true;
            return;
        }
        if (right) // constant times form: scale the right-hand form
            std::swap(value, rhs);
        const Value& factor = rhs.c;
        EachCoefficient(value, [&](Value& v) { return Arithmetic::Multiply(v, factor); });
    }

    void Divide(Form& value, const Form& rhs) {
        if (CarriesVariable(rhs)) {
            notLinear_ = true;
            return;
        }
        if (Arithmetic::Sign(rhs.c) == 0) {
            failed_ = true;
            ArithmeticFault(ExpressionFault::DivisionByZero);
            return;
        }
        EachCoefficient(value, [&](Value& v) { return Arithmetic::Divide(v, rhs.c); });
    }

    // factor := sign factor | number | variable | '(' expression ')'
    // Signs are counted in a loop rather than by recursion, so a long run of them is harmless.
    Form Factor() {
        bool negate = false;
        SkipBlanks();
        while (Peek() == '+' || Peek() == '-') {
            if (Peek() == '-')
                negate = !negate;
            ++pos_;
            SkipBlanks();
        }
        Form value;
        const char c = Peek();
        if (c == '(') {
            if (depth_ >= kMaxExpressionNesting) {
                SyntaxFault(ExpressionFault::Malformed, "(");
                return value;
            }
            ++depth_;
            ++pos_;
            value = Expression();
            --depth_;
            if (malformed_)
                return value;
            SkipBlanks();
            if (Peek() != ')') {
                if (AtEnd())
                    SyntaxFault(ExpressionFault::UnbalancedBrackets);
                else
                    Leftover();
                return value;
            }
            ++pos_;
        } else if (IsDigit(c) || c == '.') {
            Number(value.c);
        } else if (c == 'x' || c == 'X') {
            ++pos_;
            value.a = Value{1};
        } else if (c == 'y' || c == 'Y') {
            ++pos_;
            value.b = Value{1};
        } else {
            NotAnOperand();
            return value;
        }
        if (negate)
            EachCoefficient(value, [](Value& v) { return Arithmetic::Negate(v); });
        return value;
    }

    // number := digits with at most one '.', at least one digit, then optionally
    // ('E' | 'e') [sign] digits. Read as the exact decimal it writes.
    void Number(Value& out) {
        const std::size_t start = pos_;
        std::size_t integerDigits = 0, digits = 0;
        while (IsDigit(Peek())) {
            ++pos_;
            ++integerDigits;
        }
        digits = integerDigits;
        if (Peek() == '.') {
            ++pos_;
            while (IsDigit(Peek())) {
                ++pos_;
                ++digits;
            }
        }
        const std::size_t mantissaEnd = pos_;
        if (digits == 0) {
            SyntaxFault(ExpressionFault::Malformed, ".");
            return;
        }
        std::int64_t exponent = 0;
        if (Peek() == 'e' || Peek() == 'E') {
            ++pos_;
            const bool negative = Peek() == '-';
            if (Peek() == '+' || Peek() == '-')
                ++pos_;
            if (!IsDigit(Peek())) {
                SyntaxFault(ExpressionFault::Malformed, Span(start));
                return;
            }
            while (IsDigit(Peek())) {
                if (exponent < kExponentSaturation)
                    exponent = exponent * 10 + (Peek() - '0');
                ++pos_;
            }
            if (negative)
                exponent = -exponent;
        }
        if (Computing())
            Literal(out, text_.substr(start, mantissaEnd - start), integerDigits, exponent,
                    text_.substr(start, pos_ - start));
    }

    // The exact value of `mantissa` (with its '.', if any; `integerDigits` before it) times
    // 10^exponent, decided from the digit count and the exponent before any large number is
    // built.
    void Literal(Value& out, std::string_view mantissa, std::size_t integerDigits,
                 std::int64_t exponent, std::string_view written) {
        std::int64_t first = -1, last = -1, index = 0;
        for (char ch : mantissa) {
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
            return; // zero
        // Value = int(digits first..last) · 10^(integerDigits − 1 − last + exponent).
        const std::int64_t leading =
            static_cast<std::int64_t>(integerDigits) - 1 - first + exponent;
        const std::int64_t count = last - first + 1;
        const std::int64_t scale = leading - (count - 1);
        if (leading > kLeadingExponentAbove || count > kMaxLiteralDigits ||
            scale < -kMaxLiteralDigits) {
            failed_ = true;
            ArithmeticFault(ExpressionFault::OutOfRange, written);
            return;
        }
        Note(Arithmetic::FromDecimal(out, Decimal{mantissa, first, count, scale}));
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    int depth_ = 0;
    bool malformed_ = false;
    bool notLinear_ = false;
    bool failed_ = false;
    bool tooBig_ = false;
    ExpressionFault syntaxFault_ = ExpressionFault::None;
    std::string_view syntaxDetail_;
    ExpressionFault arithmeticFault_ = ExpressionFault::None;
    std::string_view arithmeticDetail_;
};

} // namespace
AffineParse ParseAffineForm(std::string_view expression) {
    bool tooBig = false;
    AffineParse fast = AffineReader<SmallArithmetic>(expression).Run(tooBig);
    if (!tooBig)
        return fast;
    return AffineReader<ExactArithmetic>(expression).Run(tooBig);
}
} // namespace affine
} // namespace reference
