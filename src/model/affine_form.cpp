#include "model/affine_form.h"

#include "model/model_limits.h"
#include "model/nearest_double.h"

#include <cstdint>
#include <string>

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

bool CarriesVariable(const AffineForm& f) {
    return sgn(f.a) != 0 || sgn(f.b) != 0;
}

// Decimal exponents of a literal's leading digit outside which no rational need be built: from
// 10^309 on the value is beyond DBL_MAX, below 10^-325 it is below half the smallest subnormal.
constexpr std::int64_t kLeadingExponentAbove = 308;
constexpr std::int64_t kLeadingExponentBelow = -325;
// Significant digits of a literal whose numerator and denominator both stay within
// kMaxExactBits: s digits and up to s + 325 digits of denominator, 3.33 bits per digit.
constexpr std::int64_t kMaxLiteralDigits =
    static_cast<std::int64_t>(kMaxExactBits) * 3 / 10 + kLeadingExponentBelow;
// Exponent digits beyond this much make no difference (the evaluator saturates as well).
constexpr std::int64_t kExponentSaturation = 1'000'000'000;

// Recursive descent over the evaluator's grammar that builds the affine form on the way. A
// syntax error stops the walk at once. A refusal of the arithmetic (not linear, failed) stops
// only the arithmetic: the rest of the text is still checked, so that malformed text reports
// kEvalMalformed whatever it would have computed, as the evaluator does.
class AffineReader {
  public:
    explicit AffineReader(std::string_view text) : text_(text) {}

    AffineParse Run() {
        AffineForm result = Expression();
        SkipBlanks();
        if (!malformed_ && pos_ != text_.size())
            malformed_ = true;
        AffineParse out;
        if (malformed_ || notLinear_) {
            out.code = kEvalMalformed;
            out.notLinear = !malformed_;
        } else if (failed_) {
            out.code = kEvalFailed;
        } else {
            out.code = kEvalOk;
            out.form = std::move(result);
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
    bool Computing() const { return !malformed_ && !notLinear_ && !failed_; }

    // Holds `v` to the range every value stays in (see the header).
    void Keep(mpq_class& v) {
        if (sgn(v) == 0)
            return;
        if (mpz_sizeinbase(v.get_num_mpz_t(), 2) > kMaxExactBits ||
            mpz_sizeinbase(v.get_den_mpz_t(), 2) > kMaxExactBits || BeyondDoubleRange(v)) {
            failed_ = true;
            return;
        }
        if (BelowDoubleRange(v))
            v = 0;
    }
    void Keep(AffineForm& f) {
        Keep(f.a);
        Keep(f.b);
        Keep(f.c);
    }

    // expression := term { ('+' | '-') term }
    AffineForm Expression() {
        AffineForm value = Term();
        while (!malformed_) {
            SkipBlanks();
            const char op = Peek();
            if (op != '+' && op != '-')
                break;
            ++pos_;
            const AffineForm rhs = Term();
            if (!Computing())
                continue; // malformed_ ends the loop; otherwise only the syntax goes on
            if (op == '+') {
                value.a += rhs.a;
                value.b += rhs.b;
                value.c += rhs.c;
            } else {
                value.a -= rhs.a;
                value.b -= rhs.b;
                value.c -= rhs.c;
            }
            Keep(value);
        }
        return value;
    }

    // term := factor { ('*' | '/') factor }
    AffineForm Term() {
        AffineForm value = Factor();
        while (!malformed_) {
            SkipBlanks();
            const char op = Peek();
            if (op != '*' && op != '/')
                break;
            ++pos_;
            AffineForm rhs = Factor();
            if (!Computing())
                continue;
            if (op == '*')
                Multiply(value, std::move(rhs));
            else
                Divide(value, rhs);
        }
        return value;
    }

    void Multiply(AffineForm& value, AffineForm rhs) {
        const bool left = CarriesVariable(value), right = CarriesVariable(rhs);
        if (left && right) {
            notLinear_ = true;
            return;
        }
        if (right) // constant times form: scale the right-hand form
            std::swap(value, rhs);
        const mpq_class factor = rhs.c;
        value.a *= factor;
        value.b *= factor;
        value.c *= factor;
        Keep(value);
    }

    void Divide(AffineForm& value, const AffineForm& rhs) {
        if (CarriesVariable(rhs)) {
            notLinear_ = true;
            return;
        }
        if (sgn(rhs.c) == 0) {
            failed_ = true;
            return;
        }
        value.a /= rhs.c;
        value.b /= rhs.c;
        value.c /= rhs.c;
        Keep(value);
    }

    // factor := sign factor | number | variable | '(' expression ')'
    // Signs are counted in a loop rather than by recursion, so a long run of them is harmless.
    AffineForm Factor() {
        bool negate = false;
        SkipBlanks();
        while (Peek() == '+' || Peek() == '-') {
            if (Peek() == '-')
                negate = !negate;
            ++pos_;
            SkipBlanks();
        }
        AffineForm value;
        const char c = Peek();
        if (c == '(') {
            if (depth_ >= kMaxExpressionNesting) {
                malformed_ = true;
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
                malformed_ = true;
                return value;
            }
            ++pos_;
        } else if (IsDigit(c) || c == '.') {
            value.c = Number();
        } else if (c == 'x' || c == 'X') {
            ++pos_;
            value.a = 1;
        } else if (c == 'y' || c == 'Y') {
            ++pos_;
            value.b = 1;
        } else {
            malformed_ = true;
            return value;
        }
        if (negate && Computing()) {
            value.a = -value.a;
            value.b = -value.b;
            value.c = -value.c;
        }
        return value;
    }

    // number := digits with at most one '.', at least one digit, then optionally
    // ('E' | 'e') [sign] digits. Read as the exact decimal it writes.
    mpq_class Number() {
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
            malformed_ = true;
            return 0;
        }
        std::int64_t exponent = 0;
        if (Peek() == 'e' || Peek() == 'E') {
            ++pos_;
            const bool negative = Peek() == '-';
            if (Peek() == '+' || Peek() == '-')
                ++pos_;
            if (!IsDigit(Peek())) {
                malformed_ = true;
                return 0;
            }
            while (IsDigit(Peek())) {
                if (exponent < kExponentSaturation)
                    exponent = exponent * 10 + (Peek() - '0');
                ++pos_;
            }
            if (negative)
                exponent = -exponent;
        }
        if (!Computing())
            return 0;
        return Literal(text_.substr(start, mantissaEnd - start), integerDigits, exponent);
    }

    // The exact value of the mantissa `digits` (with its '.', if any; `integerDigits` before
    // it) times 10^exponent, decided from the digit count and the exponent before any large
    // number is built.
    mpq_class Literal(std::string_view mantissa, std::size_t integerDigits, std::int64_t exponent) {
        std::string significant; // the digits from the first non-zero to the last non-zero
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
            return 0;
        // Value = int(digits first..last) · 10^(integerDigits − 1 − last + exponent).
        const std::int64_t leading =
            static_cast<std::int64_t>(integerDigits) - 1 - first + exponent;
        if (leading > kLeadingExponentAbove) {
            failed_ = true;
            return 0;
        }
        if (leading < kLeadingExponentBelow)
            return 0;
        const std::int64_t count = last - first + 1;
        if (count > kMaxLiteralDigits) {
            failed_ = true;
            return 0;
        }
        significant.reserve(static_cast<std::size_t>(count));
        index = 0;
        for (char ch : mantissa) {
            if (ch == '.')
                continue;
            if (index >= first && index <= last)
                significant.push_back(ch);
            ++index;
        }
        const std::int64_t scale = leading - (count - 1);
        mpz_class numerator(significant, 10), power;
        mpz_ui_pow_ui(power.get_mpz_t(), 10,
                      static_cast<unsigned long>(scale < 0 ? -scale : scale));
        mpq_class value;
        if (scale >= 0) {
            value = numerator * power;
        } else {
            value = mpq_class(numerator, power);
            value.canonicalize();
        }
        Keep(value);
        return value;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    int depth_ = 0;
    bool malformed_ = false;
    bool notLinear_ = false;
    bool failed_ = false;
};

} // namespace

AffineParse ParseAffineForm(std::string_view expression) {
    return AffineReader(expression).Run();
}
