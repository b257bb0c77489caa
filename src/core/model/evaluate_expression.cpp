#include "model/evaluate_expression.h"

#include "model/expression_reader.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// Digits of a whole number below 2^53, which a double holds exactly.
constexpr std::size_t kExactWholeDigits = 15;

// The value of an expression at a point, in doubles, in the order the text writes it. A
// failed operation (division by zero, a value that is not finite) stops the arithmetic.
class PointSemantics {
  public:
    using Value = double;

    PointSemantics(double x, double y) : x_(x), y_(y) {}

    bool Computing() const { return !failed_; }
    bool Failed() const { return failed_; }

    double Variable(char name) { return Finite(name == 'x' ? x_ : y_); }
    void Negate(double& v) { v = -v; }
    void Add(double& left, double right, bool subtract) {
        left = Finite(subtract ? left - right : left + right);
    }
    void Multiply(double& left, double right, std::string_view) { left = Finite(left * right); }
    void Divide(double& left, double right, std::string_view) {
        if (right == 0.0) {
            failed_ = true;
            left = 0.0;
        } else {
            left = Finite(left / right);
        }
    }

    double Number(const NumberToken& token) {
        if (token.exponent == 0 && token.integerDigits == token.mantissa.size() &&
            token.mantissa.size() <= kExactWholeDigits) {
            // A whole number, as most coefficients are, is exactly a double: nothing to round.
            std::int64_t whole = 0;
            for (char ch : token.mantissa)
                whole = whole * 10 + (ch - '0');
            return static_cast<double>(whole);
        }
        const char* first = token.written.data();
        const char* last = first + token.written.size();
        double value = 0.0;
        const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
        if (error == std::errc::result_out_of_range)
            return Finite(OutOfRangeValue(token));
        if (error != std::errc() || end != last) {
            failed_ = true; // cannot happen for a literal of the grammar
            return 0.0;
        }
        return value;
    }

  private:
    double Finite(double v) {
        if (!std::isfinite(v))
            failed_ = true;
        return v;
    }

    // A literal beyond the double range: too large gives infinity (a failed evaluation), too
    // small gives zero. Which one follows from the decimal exponent of the leading digit.
    static double OutOfRangeValue(const NumberToken& token) {
        long long index = 0, first = -1;
        for (char ch : token.mantissa) {
            if (ch == '.')
                continue;
            if (ch != '0' && first < 0)
                first = index;
            ++index;
        }
        const long long leading =
            static_cast<long long>(token.integerDigits) - 1 - first + token.exponent;
        return first >= 0 && leading > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }

    double x_;
    double y_;
    bool failed_ = false;
};

} // namespace

double EvaluateExpression(std::string_view text, int& errorCode, double x, double y) {
    PointSemantics semantics(x, y);
    ExpressionReader<PointSemantics> reader(text, semantics);
    const double result = reader.Run();
    if (reader.Malformed())
        errorCode = kEvalMalformed;
    else if (semantics.Failed() || !std::isfinite(result))
        errorCode = kEvalFailed;
    else
        errorCode = kEvalOk;
    if (errorCode != kEvalOk)
        return 0.0;
    return result == 0.0 ? 0.0 : result; // no negative zero: callers print and compare it
}
