#include "model/evaluate_expression.h"

#include "model/model_limits.h"

#include <charconv>
#include <cmath>
#include <limits>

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
