#pragma once
// The grammar of expressions in x and y, read in one place for every meaning given to them.
//
//   expression := term { ('+' | '-') term }
//   term       := factor { ('*' | '/') factor }
//   factor     := { '+' | '-' } ( number | 'x' | 'X' | 'y' | 'Y' | '(' expression ')' )
//   number     := digits with at most one '.', at least one digit, then optionally
//                 ('E' | 'e') ['+' | '-'] digits
//
// Blanks (space, tab) may stand between tokens. Brackets nest at most kMaxExpressionNesting
// deep. ExpressionReader decides the syntax and names its first fault; what the text means is
// the business of a semantics it is instantiated with, which computes a value on the way:
//
//   struct Semantics {
//       using Value = ...;                 // default-constructed where no operand was read
//       bool Computing() const;            // false once the arithmetic has stopped
//       Value Variable(char name);         // 'x' or 'y'
//       Value Number(const NumberToken&);
//       void Negate(Value&);
//       void Add(Value& left, const Value& right, bool subtract);
//       void Multiply(Value& left, Value& right, std::string_view term);
//       void Divide(Value& left, const Value& right, std::string_view term);
//   };
//
// `term` is the text of the product or quotient read so far, for the semantics' own faults.
// A syntax fault stops the walk at once. A semantics that stops computing (a failure, a value
// it cannot hold) is called no more, but the rest of the text is still read, so that malformed
// text is reported as malformed whatever it would have computed.

#include "model/expression_fault.h"
#include "model/model_limits.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

/// A number as written, with what its value is decided from.
struct NumberToken {
    std::string_view written;      ///< the whole literal, exponent included: "1.50e3"
    std::string_view mantissa;     ///< its digits and point, without the exponent: "1.50"
    std::size_t integerDigits = 0; ///< digits before the point
    std::int64_t exponent = 0;     ///< the written exponent; beyond 10^9 its size is capped
};

namespace expression_grammar {

inline bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
inline bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
inline bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
/// Length of the UTF-8 character whose lead byte is `lead` (1 for a stray byte).
inline std::size_t CharacterLength(unsigned char lead) {
    return lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}
/// Exponent digits beyond this much make no difference to any meaning.
inline constexpr std::int64_t kExponentSaturation = 1'000'000'000;

enum class NumberFault {
    None,
    NoDigits,         ///< a point with no digit on either side
    NoExponentDigits, ///< "e", "e+" or "e-" with no digit after it
};

struct ScannedNumber {
    NumberToken token;           ///< meaningful when fault is None
    std::size_t end = 0;         ///< where reading stopped
    NumberFault fault = NumberFault::None;
};

/// Reads the number that starts at `start` (a digit or a point): the one reading of a
/// literal for every reader of expressions. Digits are decimal, whatever they start with.
inline ScannedNumber ScanNumber(std::string_view text, std::size_t start) {
    ScannedNumber out;
    std::size_t pos = start;
    const auto peek = [&] { return pos < text.size() ? text[pos] : '\0'; };
    std::size_t integerDigits = 0, digits = 0;
    while (IsDigit(peek())) {
        ++pos;
        ++integerDigits;
    }
    digits = integerDigits;
    if (peek() == '.') {
        ++pos;
        while (IsDigit(peek())) {
            ++pos;
            ++digits;
        }
    }
    const std::size_t mantissaEnd = pos;
    if (digits == 0) {
        out.end = pos;
        out.fault = NumberFault::NoDigits;
        return out;
    }
    std::int64_t exponent = 0;
    if (peek() == 'e' || peek() == 'E') {
        ++pos;
        const bool negative = peek() == '-';
        if (peek() == '+' || peek() == '-')
            ++pos;
        if (!IsDigit(peek())) {
            out.end = pos;
            out.fault = NumberFault::NoExponentDigits;
            return out;
        }
        while (IsDigit(peek())) {
            if (exponent < kExponentSaturation)
                exponent = exponent * 10 + (peek() - '0');
            ++pos;
        }
        if (negative)
            exponent = -exponent;
    }
    out.token = NumberToken{text.substr(start, pos - start),
                            text.substr(start, mantissaEnd - start), integerDigits, exponent};
    out.end = pos;
    return out;
}

} // namespace expression_grammar

template <class Semantics> class ExpressionReader {
  public:
    using Value = typename Semantics::Value;

    ExpressionReader(std::string_view text, Semantics& semantics)
        : text_(text), semantics_(semantics) {}

    /// Reads the whole text. The value means something only when the text is well formed and
    /// the semantics has not stopped.
    Value Run() {
        Value result = Expression();
        SkipBlanks();
        if (!malformed_ && pos_ != text_.size())
            Leftover();
        return result;
    }

    bool Malformed() const { return malformed_; }
    /// The first syntax fault and the text it names; meaningful when Malformed().
    ExpressionFault Fault() const { return fault_; }
    std::string_view FaultDetail() const { return faultDetail_; }

  private:
    bool AtEnd() const { return pos_ >= text_.size(); }
    char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
    void SkipBlanks() {
        while (!AtEnd() && expression_grammar::IsBlank(text_[pos_]))
            ++pos_;
    }
    bool Computing() const { return !malformed_ && semantics_.Computing(); }

    void SyntaxFault(ExpressionFault fault, std::string_view detail = {}) {
        malformed_ = true;
        fault_ = fault;
        faultDetail_ = detail;
    }
    std::string_view CharacterAt(std::size_t at) const {
        return text_.substr(
            at, expression_grammar::CharacterLength(static_cast<unsigned char>(text_[at])));
    }
    /// The text between `from` and `to` without blanks at either end.
    std::string_view Span(std::size_t from, std::size_t to) const {
        while (from < to && expression_grammar::IsBlank(text_[from]))
            ++from;
        while (to > from && expression_grammar::IsBlank(text_[to - 1]))
            --to;
        return text_.substr(from, to - from);
    }
    std::string_view Span(std::size_t from) const { return Span(from, pos_); }
    std::string_view Whole() const { return Span(0, text_.size()); }
    bool StrangeCharacter(char c) const {
        return expression_grammar::IsLetter(c) || static_cast<unsigned char>(c) >= 0x80;
    }

    /// What stands after a complete expression.
    void Leftover() {
        const char c = text_[pos_];
        if (c == ')')
            SyntaxFault(ExpressionFault::UnbalancedBrackets);
        else if (c == 'x' || c == 'X' || c == 'y' || c == 'Y' || expression_grammar::IsDigit(c) ||
                 c == '.' || c == '(')
            SyntaxFault(ExpressionFault::MissingOperator, Whole());
        else if (StrangeCharacter(c))
            SyntaxFault(ExpressionFault::UnknownSymbol, CharacterAt(pos_));
        else
            SyntaxFault(ExpressionFault::Malformed, CharacterAt(pos_));
    }
    /// What stands where an operand belongs and is none.
    void NotAnOperand() {
        if (AtEnd()) {
            SyntaxFault(Span(0).empty() ? ExpressionFault::Empty : ExpressionFault::MissingOperand);
            return;
        }
        const char c = text_[pos_];
        if (c == ')')
            SyntaxFault(depth_ > 0 ? ExpressionFault::MissingOperand
                                   : ExpressionFault::UnbalancedBrackets);
        else if (StrangeCharacter(c))
            SyntaxFault(ExpressionFault::UnknownSymbol, CharacterAt(pos_));
        else
            SyntaxFault(ExpressionFault::Malformed, CharacterAt(pos_));
    }

    Value Expression() {
        Value value = Term();
        while (!malformed_) {
            SkipBlanks();
            const char op = Peek();
            if (op != '+' && op != '-')
                break;
            ++pos_;
            const Value rhs = Term();
            if (Computing())
                semantics_.Add(value, rhs, op == '-');
        }
        return value;
    }

    Value Term() {
        const std::size_t start = pos_;
        Value value = Factor();
        while (!malformed_) {
            SkipBlanks();
            const char op = Peek();
            if (op != '*' && op != '/')
                break;
            ++pos_;
            Value rhs = Factor();
            if (!Computing())
                continue;
            if (op == '*')
                semantics_.Multiply(value, rhs, Span(start));
            else
                semantics_.Divide(value, rhs, Span(start));
        }
        return value;
    }

    // Signs are counted in a loop rather than by recursion, so a long run of them is harmless.
    Value Factor() {
        bool negate = false;
        SkipBlanks();
        while (Peek() == '+' || Peek() == '-') {
            if (Peek() == '-')
                negate = !negate;
            ++pos_;
            SkipBlanks();
        }
        Value value{};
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
        } else if (expression_grammar::IsDigit(c) || c == '.') {
            Number(value);
        } else if (c == 'x' || c == 'X' || c == 'y' || c == 'Y') {
            ++pos_;
            value = semantics_.Variable(c == 'x' || c == 'X' ? 'x' : 'y');
        } else {
            NotAnOperand();
            return value;
        }
        if (negate && Computing())
            semantics_.Negate(value);
        return value;
    }

    void Number(Value& out) {
        const std::size_t start = pos_;
        const expression_grammar::ScannedNumber number = expression_grammar::ScanNumber(text_, pos_);
        pos_ = number.end;
        switch (number.fault) {
        case expression_grammar::NumberFault::None:
            break;
        case expression_grammar::NumberFault::NoDigits:
            SyntaxFault(ExpressionFault::Malformed, ".");
            return;
        case expression_grammar::NumberFault::NoExponentDigits:
            SyntaxFault(ExpressionFault::Malformed, Span(start));
            return;
        }
        if (Computing())
            out = semantics_.Number(number.token);
    }

    std::string_view text_;
    Semantics& semantics_;
    std::size_t pos_ = 0;
    int depth_ = 0;
    bool malformed_ = false;
    ExpressionFault fault_ = ExpressionFault::None;
    std::string_view faultDetail_;
};
