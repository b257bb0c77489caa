#pragma once
// The grammar of expressions in x and y, read in one place for every meaning given to them.
//
//   expression := term { ('+' | '-') term }
//   term       := factor { ('*' | '/') factor }
//   factor     := { '+' | '-' } primary
//   primary    := number | 'x' | 'X' | 'y' | 'Y' | '(' expression ')'
//   number     := digits with at most one '.', at least one digit, then optionally
//                 ('E' | 'e') ['+' | '-'] digits
//
// The objective's grammar (ExpressionGrammar::Objective) is the same with more notation:
//
//   term       := factor { ('*' | '·' | '⋅' | '/' | nothing, before a primary) factor }
//   factor     := { '+' | '-' } primary { '²' | '³' | '^' exponent }
//   exponent   := digit | '(' digit ')'    one digit; anything else is read as a signed primary
//                                          and is a power the semantics does not take
//   primary    := ... | '|' expression '|' | 'abs(' expression ')'
//                     | 'sqrt(' expression ')' | '√' primary
//
// A product may be written without its sign when the second factor starts with a primary
// ("2x", "3(x-1)", "(x-1)(y+2)", "2√x"); inside bars a '|' closes them, outside it opens. The
// signs of a factor apply to it powers and all: "-x²" is −(x²).
//
// Blanks (space, tab) may stand between tokens. Brackets, bars and roots together nest at most
// kMaxExpressionNesting deep. ExpressionReader decides the syntax and names its first fault;
// what the text means is the business of a semantics it is instantiated with, which computes
// a value on the way:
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
//       // The objective's grammar only:
//       void Power(Value&, std::optional<int> exponent); // nothing: not one written digit
//       void Enclose(Value&, Enclosure);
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
#include <optional>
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

/// What the reader reads, by the meaning it is read for.
enum class ExpressionGrammar {
    Rows,      ///< the sides of rows and the linear objective
    Objective, ///< every objective: powers, bars, roots, products without a sign
};

/// What a bar or a root makes of the expression it holds.
enum class Enclosure {
    AbsoluteValue, ///< |…| or abs(…)
    SquareRoot,    ///< √… or sqrt(…)
};

template <class Semantics, ExpressionGrammar Grammar = ExpressionGrammar::Rows>
class ExpressionReader {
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
    /// The first fault is nesting deeper than kMaxExpressionNesting (Fault() is Malformed,
    /// FaultDetail() the bracket, bar or root that opens one level too many).
    bool TooDeep() const { return tooDeep_; }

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

    static constexpr bool kObjective = Grammar == ExpressionGrammar::Objective;

    bool At(std::string_view token) const { return text_.substr(pos_, token.size()) == token; }
    bool Take(std::string_view token) {
        if (!At(token))
            return false;
        pos_ += token.size();
        return true;
    }

    /// The objective's product without a sign: a primary follows. A '|' opens bars only
    /// outside bars; inside them it closes.
    bool AtPrimaryStart() const {
        const char c = Peek();
        if (c == '|')
            return bars_ == 0;
        return c == '(' || c == 'x' || c == 'X' || c == 'y' || c == 'Y' ||
               expression_grammar::IsDigit(c) || c == '.' || At("\u221A") || At("sqrt") ||
               At("abs");
    }

    /// '*', '/', or 0 when no product or quotient continues the term.
    char MultiplicativeOperator() {
        const char op = Peek();
        if (op == '*' || op == '/') {
            ++pos_;
            return op;
        }
        if constexpr (kObjective) {
            if (Take("\u00B7") || Take("\u22C5") || AtPrimaryStart())
                return '*';
        }
        return 0;
    }

    Value Term() {
        const std::size_t start = pos_;
        Value value = Factor();
        while (!malformed_) {
            SkipBlanks();
            const char op = MultiplicativeOperator();
            if (op == 0)
                break;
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
    // An exponent the objective does not take is read as a factor without powers.
    Value Factor(bool withPowers = true) {
        bool negate = false;
        SkipBlanks();
        while (Peek() == '+' || Peek() == '-') {
            if (Peek() == '-')
                negate = !negate;
            ++pos_;
            SkipBlanks();
        }
        Value value = Primary();
        if (malformed_)
            return value;
        if constexpr (kObjective) {
            if (withPowers)
                Powers(value);
            if (malformed_)
                return value;
        }
        if (negate && Computing())
            semantics_.Negate(value);
        return value;
    }

    void Powers(Value& value) {
        for (;;) {
            std::optional<int> exponent;
            if (Take("\u00B2")) {
                exponent = 2;
            } else if (Take("\u00B3")) {
                exponent = 3;
            } else if (Take("^")) {
                exponent = OneDigitExponent();
                if (!exponent) {
                    // The power is decided before the exponent is read: it is none the
                    // semantics takes, whatever the exponent holds.
                    if (Computing())
                        semantics_.Power(value, std::nullopt);
                    Factor(false);
                    if (malformed_)
                        return;
                    continue;
                }
            } else {
                return;
            }
            if (Computing())
                semantics_.Power(value, exponent);
        }
    }

    /// "2" or "(2)" after '^', consumed; nothing (and nothing consumed) for any other text.
    std::optional<int> OneDigitExponent() {
        const auto digitAt = [&](std::size_t at) {
            return at < text_.size() && expression_grammar::IsDigit(text_[at]);
        };
        if (digitAt(pos_) && !digitAt(pos_ + 1))
            return text_[pos_++] - '0';
        if (Peek() == '(' && digitAt(pos_ + 1) && pos_ + 2 < text_.size() && text_[pos_ + 2] == ')') {
            const int digit = text_[pos_ + 1] - '0';
            pos_ += 3;
            return digit;
        }
        return std::nullopt;
    }

    /// Every bracket, bar and root opens one level; deeper text is refused before the call
    /// stack is at risk.
    bool Open(std::string_view opener) {
        if (depth_ >= kMaxExpressionNesting) {
            SyntaxFault(ExpressionFault::Malformed, opener);
            tooDeep_ = true;
            return false;
        }
        ++depth_;
        pos_ += opener.size();
        return true;
    }

    /// The `closer` of an expression just read inside an opener.
    bool Close(char closer) {
        --depth_;
        if (malformed_)
            return false;
        SkipBlanks();
        if (Peek() == closer) {
            ++pos_;
            return true;
        }
        if (AtEnd())
            SyntaxFault(ExpressionFault::UnbalancedBrackets);
        else
            Leftover();
        return false;
    }

    Value Primary() {
        Value value{};
        const char c = Peek();
        if (c == '(') {
            if (!Open("("))
                return value;
            value = Expression();
            Close(')');
            return value;
        }
        if (expression_grammar::IsDigit(c) || c == '.') {
            Number(value);
            return value;
        }
        if (c == 'x' || c == 'X' || c == 'y' || c == 'Y') {
            ++pos_;
            return semantics_.Variable(c == 'x' || c == 'X' ? 'x' : 'y');
        }
        if constexpr (kObjective) {
            if (c == '|') {
                ++bars_;
                value = Enclosed("|", '|', Enclosure::AbsoluteValue);
                --bars_;
                return value;
            }
            if (At("abs("))
                return Enclosed("abs(", ')', Enclosure::AbsoluteValue);
            if (At("sqrt("))
                return Enclosed("sqrt(", ')', Enclosure::SquareRoot);
            if (At("\u221A")) {
                if (!Open("\u221A"))
                    return value;
                value = Primary();
                --depth_;
                if (!malformed_)
                    Enclose(value, Enclosure::SquareRoot);
                return value;
            }
        }
        NotAnOperand();
        return value;
    }

    /// `opener` expression `closer`, then what the enclosure makes of it.
    Value Enclosed(std::string_view opener, char closer, Enclosure enclosure) {
        Value value{};
        if (!Open(opener))
            return value;
        value = Expression();
        if (Close(closer))
            Enclose(value, enclosure);
        return value;
    }

    void Enclose(Value& value, Enclosure enclosure) {
        if (Computing())
            semantics_.Enclose(value, enclosure);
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
    int bars_ = 0; ///< bars opened and not yet closed
    bool malformed_ = false;
    bool tooDeep_ = false;
    ExpressionFault fault_ = ExpressionFault::None;
    std::string_view faultDetail_;
};
