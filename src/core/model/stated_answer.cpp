/*
 * Turns the typed answer into a list of stated optima, or into one fault with the piece of text
 * that caused it. The text is checked as UTF-8, cleaned to lower-case text without spare blanks,
 * and cut at ";". A fresh cursor then reads each part by recursive descent: side, value, place.
 * The first failure stops the whole reading and drops the parts already read. Values are exact
 * fractions throughout, a value being kept as its square and a sign, and the fault is worded in
 * two languages by the functions at the end.
 */
#include "model/stated_answer.h"

#include "model/affine_form.h"
#include "model/expression_reader.h"
#include "model/parse_normalisation.h"
#include "model/text_replace.h"
#include "model/utf8.h"

#include <array>
#include <utility>

namespace {

using expression_grammar::IsDigit;

constexpr std::string_view kRootSign = "\u221A"; // √

// What the answer reads beyond the constraint parse's clean-up: the full-width separators
// a Chinese input method types, and full-width letters (the parse knows only x, y and z).
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kSeparators{{
    {"\uFF0C", ","}, // ，
    {"\uFF1B", ";"}, // ；
    {"\u3001", ","}, // 、
}};

// Stands for a run of blanks through the parse clean-up, which drops blanks: a blank between
// two digits is kept, so that "1 9/4" is refused instead of read as 19/4.
constexpr char kBlankRun = '\x1F';

// `length` is the blank's size in bytes and counts only when the result is true. Near the end of
// the text substr returns fewer than three bytes, which simply compare unequal.
bool IsBlank(std::string_view text, std::size_t at, std::size_t& length) {
    const unsigned char c = static_cast<unsigned char>(text[at]);
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
        length = 1;
        return true;
    }
    length = 3;
    return text.substr(at, 3) == "\u3000"; // ideographic space
}

// The point counts as part of a number, so the blank in "1 .5" is kept just as the one in "1 9"
// is.
bool InNumber(char c) {
    return IsDigit(c) || c == '.';
}

// Works in three steps whose order matters: blanks become markers, the shared normalisation and
// the separator table run over the marked text, and only then is each marker dropped or turned
// into a space. By that time full-width digits and signs have their final form, so the neighbours
// of a marker can be judged as single bytes.
std::string CleanAnswerText(std::string_view text) {
    std::string marked;
    marked.reserve(text.size());
    for (std::size_t i = 0, length = 0; i < text.size();) {
        if (!IsBlank(text, i, length)) {
            marked.push_back(text[i++]);
            continue;
        }
        // A run of blanks leaves one marker, so the byte after a marker is the next real character
        // and the test below need look only one byte ahead.
        if (marked.empty() || marked.back() != kBlankRun)
            marked.push_back(kBlankRun);
        i += length;
    }
    std::string cleaned = NormaliseForParse(marked);
    for (const auto& [pattern, replacement] : kSeparators)
        ReplaceAllInPlace(cleaned, pattern, replacement);
    std::string out;
    out.reserve(cleaned.size());
    for (std::size_t i = 0; i < cleaned.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(cleaned[i]);
        // This test has to come before the one for control bytes, since the marker is itself below
        // 32. The space survives only between two number characters: "max = 3" becomes "max=3",
        // while "1 9/4" keeps its space, which no rule of the grammar accepts.
        if (c == kBlankRun) {
            if (!out.empty() && InNumber(out.back()) && i + 1 < cleaned.size() &&
                InNumber(cleaned[i + 1]))
                out.push_back(' ');
            continue;
        }
        if (c < 32)
            continue; // other control bytes
        if (c >= 'A' && c <= 'Z') {
            out.push_back(static_cast<char>(c - 'A' + 'a'));
            continue;
        }
        // U+FF21..U+FF3A and U+FF41..U+FF5A are EF BC A1..BA and EF BD 81..9A.
        if (c == 0xEF && i + 2 < cleaned.size()) {
            const unsigned char b1 = static_cast<unsigned char>(cleaned[i + 1]);
            const unsigned char b2 = static_cast<unsigned char>(cleaned[i + 2]);
            if ((b1 == 0xBC && b2 >= 0xA1 && b2 <= 0xBA) ||
                (b1 == 0xBD && b2 >= 0x81 && b2 <= 0x9A)) {
                // Both alphabets land on lower case: full-width "Ｍ" is EF BC AD, and AD - A1 = 12
                // gives 'm'. The loop's own ++i steps over the third byte.
                out.push_back(static_cast<char>('a' + (b1 == 0xBC ? b2 - 0xA1 : b2 - 0x81)));
                i += 2;
                continue;
            }
        }
        out.push_back(static_cast<char>(c));
    }
    return out;
}

/// At most kMaxDetailBytes of `text`, cut where a character starts: what a message quotes.
std::string_view Clipped(std::string_view text) {
    constexpr std::size_t kMaxDetailBytes = 40;
    if (text.size() <= kMaxDetailBytes)
        return text;
    // text[end] can be read because the text is longer than the limit here. A byte of the form
    // 10xxxxxx continues a character, so with a three-byte character at bytes 39 to 41 the cut
    // moves from 40 back to 39.
    std::size_t end = kMaxDetailBytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end);
}

struct Fault {
    AnswerTextFault fault;
    std::string detail;
};

/// A cursor over the cleaned text of one part; every reader returns false and records the
/// first fault.
class PartReader {
  public:
    explicit PartReader(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ == text_.size(); }
    std::string_view Rest() const { return text_.substr(pos_); }
    const Fault& fault() const { return fault_; }

    // Moves the cursor only on a match, so alternatives can be tried one after another from the
    // same place.
    bool Take(std::string_view word) {
        if (!Rest().starts_with(word))
            return false;
        pos_ += word.size();
        return true;
    }

    // Returns false in every case so that a reader can end with `return Fail(...)`. The detail is
    // copied, because the fault is read after the text view has moved on.
    bool Fail(AnswerTextFault fault, std::string_view detail) {
        if (fault_.fault == AnswerTextFault::None)
            fault_ = {fault, std::string(Clipped(detail))};
        return false;
    }

    /// literal: the expression grammar's number, exact.
    bool Literal(mpq_class& out) {
        // No sign is accepted here; callers read it first and apply it themselves. The cursor
        // moves past the scanned text even when the number is bad, so that the message can quote
        // all of it.
        const std::size_t start = pos_;
        if (AtEnd() || !(IsDigit(text_[pos_]) || text_[pos_] == '.'))
            return Fail(AnswerTextFault::BadNumber, Rest());
        const expression_grammar::ScannedNumber scanned =
            expression_grammar::ScanNumber(text_, pos_);
        pos_ = scanned.end;
        const std::string_view written = text_.substr(start, pos_ - start);
        if (scanned.fault != expression_grammar::NumberFault::None)
            return Fail(AnswerTextFault::BadNumber, written);
        std::optional<mpq_class> value = ExactLiteral(scanned.token);
        if (!value)
            return Fail(AnswerTextFault::BadNumber, written);
        out = std::move(*value);
        return true;
    }

    /// "/ literal" after a value, dividing it; nothing to do without "/".
    bool Divisor(mpq_class& value, std::size_t start) {
        if (!Take("/"))
            return true;
        mpq_class divisor;
        if (!Literal(divisor))
            return false;
        // Has to be tested before dividing, as GMP traps on a zero divisor. `start` is where the
        // whole value began, so the message shows "3/0" and not just "0".
        if (divisor == 0)
            return Fail(AnswerTextFault::ZeroDivisor, text_.substr(start, pos_ - start));
        value /= divisor;
        return true;
    }

    // Takes any run of signs, each minus flipping the result: "--3" is 3 and "-+3" is -3. No sign
    // at all is fine too, so this cannot fail.
    bool Sign(bool& negative) {
        negative = false;
        while (!AtEnd() && (text_[pos_] == '+' || text_[pos_] == '-')) {
            negative ^= text_[pos_] == '-';
            ++pos_;
        }
        return true;
    }

    bool StartsRoot() const { return Rest().starts_with(kRootSign) || Rest().starts_with("sqrt"); }

    /// rational := literal [ '/' literal ]
    bool Rational(mpq_class& out) {
        const std::size_t start = pos_;
        return Literal(out) && Divisor(out, start);
    }

    /// value := [sign] ( rational | [literal] root [ '/' literal ] ), as ±√square.
    bool Value(StatedValue& out) {
        const std::size_t start = pos_;
        bool negative = false;
        Sign(negative);
        if (AtEnd() || !(IsDigit(text_[pos_]) || text_[pos_] == '.' || StartsRoot()))
            return Fail(AnswerTextFault::NoValue, text_.substr(start));
        // Stays 1 when the root has no number in front, as in "√13".
        mpq_class factor = 1;
        if (!StartsRoot() && !Literal(factor))
            return false;
        // Without a root the value ends here: "-19/4" is held as negative with square 361/16. A
        // root after the fraction is not part of the value, so "3/4√2" stops at "√" and is refused
        // by Place.
        if (!StartsRoot()) {
            if (!Divisor(factor, start))
                return false;
            // Zero never carries a sign, so "-0" equals "0" in the comparisons, which look at sign
            // and square separately.
            out.negative = negative && factor != 0;
            out.square = factor * factor;
            return true;
        }
        if (!Take(kRootSign))
            Take("sqrt");
        mpq_class radicand;
        // A fraction under the root needs brackets. "√(13/4)" is the root of 13/4, but in "√13/4"
        // the bare radicand is one literal and the 4 divides the root.
        if (Take("(")) {
            bool radicandNegative = false;
            Sign(radicandNegative);
            if (!Rational(radicand))
                return false;
            if (!Take(")"))
                return Fail(AnswerTextFault::BadNumber, text_.substr(start, pos_ - start));
            // Checked after the ")" so that the quoted text is complete. "√(-0)" passes, being
            // zero.
            if (radicandNegative && radicand != 0)
                return Fail(AnswerTextFault::NegativeRoot, text_.substr(start, pos_ - start));
        } else if (!Literal(radicand)) {
            return false;
        }
        mpq_class scale = 1; // 1 / the divisor written after the root
        if (!Divisor(scale, start))
            return false;
        // Everything outside the root is squared to go under it: "9√13/13" has factor 9, radicand
        // 13 and scale 1/13, so the square is 81·13/169 = 81/13.
        mpq_class square = factor * factor * radicand * scale * scale;
        out.negative = negative && square != 0;
        out.square = std::move(square);
        return true;
    }

    /// point := '(' [sign] rational ',' [sign] rational ')'
    bool Point(StatedPoint& out) {
        const std::size_t start = pos_;
        // Quotes the point from its "(" to the next ")" after the cursor, or to the end of the
        // text if there is none: "(1,2,3)" fails at the second comma but is shown whole.
        const auto bad = [&] {
            std::size_t end = Rest().find(')');
            end = end == std::string_view::npos ? text_.size() : pos_ + end + 1;
            return Fail(AnswerTextFault::BadPoint, text_.substr(start, end - start));
        };
        if (!Take("("))
            return bad();
        // Both coordinates share one body; only the second expects a comma before it.
        for (mpq_class* coordinate : {&out.x, &out.y}) {
            if (coordinate == &out.y && !Take(","))
                return bad();
            bool negative = false;
            Sign(negative);
            if (StartsRoot())
                return Fail(AnswerTextFault::RootInPoint, text_.substr(start));
            if (AtEnd() || !(IsDigit(text_[pos_]) || text_[pos_] == '.'))
                return bad();
            if (!Rational(*coordinate))
                return false;
            if (negative)
                *coordinate = -*coordinate;
        }
        // Catches a root right after the second number, as in "(1,2√3)", which would otherwise be
        // reported as a badly written point.
        if (StartsRoot())
            return Fail(AnswerTextFault::RootInPoint, text_.substr(start));
        if (!Take(")"))
            return bad();
        return true;
    }

    // The part ending after the value is valid and leaves the place as Part set it. Otherwise "at"
    // or "on" must follow, and nothing may be left over afterwards.
    bool Place(StatedOptimum& out) {
        if (AtEnd())
            return true;
        if (Take("at")) {
            out.place = StatedPlace::Points;
            do {
                // Tested before the point is added, so exactly kMaxStatedPoints points are still
                // accepted. The detail stays empty, since quoting a long list would not help.
                if (out.points.size() == kMaxStatedPoints)
                    return Fail(AnswerTextFault::TooManyPoints, {});
                out.points.emplace_back();
                if (!Point(out.points.back()))
                    return false;
            } while (Take(","));
        } else if (Take("on")) {
            // The conditions run in order and Take consumes the word it matches; with neither word
            // present the cursor stays at the "(" and the place is a segment.
            out.place = Take("ray")    ? StatedPlace::Ray
                        : Take("line") ? StatedPlace::Line
                                       : StatedPlace::Segment;
            const std::size_t start = pos_;
            out.points.resize(2);
            if (!Point(out.points[0]))
                return false;
            if (!Take("-"))
                return Fail(AnswerTextFault::BadPoint, Rest());
            if (!Point(out.points[1]))
                return false;
            // Compares values, not spelling, so "(1/2,0)-(0.5,0)" is refused as well: one point
            // fixes no direction.
            if (out.points[0] == out.points[1])
                return Fail(AnswerTextFault::SamePoints, text_.substr(start, pos_ - start));
        } else {
            return Fail(AnswerTextFault::BadPlace, Rest());
        }
        if (!AtEnd())
            return Fail(AnswerTextFault::BadPlace, Rest());
        return true;
    }

    // Expects the whole part with the cursor at its start. "none" is tried before a value and
    // allows no place after it.
    bool Part(StatedOptimum& out) {
        const std::string_view whole = text_;
        if (Take("zmax=") || Take("max=")) {
            out.side = StatedSide::Maximum;
        } else if (Take("zmin=") || Take("min=")) {
            out.side = StatedSide::Minimum;
        } else {
            return Fail(AnswerTextFault::NoSide, whole);
        }
        if (Take("none")) {
            out.place = StatedPlace::NoOptimum;
            if (!AtEnd())
                return Fail(AnswerTextFault::BadPlace, Rest());
            return true;
        }
        // Set before Place runs, which changes it only when a place is written.
        out.place = StatedPlace::Anywhere;
        return Value(out.value) && Place(out);
    }

  private:
    std::string_view text_;
    std::size_t pos_ = 0;
    Fault fault_{AnswerTextFault::None, {}};
};

} // namespace

// A fraction in lowest terms is the square of a rational exactly when numerator and denominator
// are both perfect squares: 361/16 gives 19/4, while 81/13 gives nothing because 13 is no square.
std::optional<mpq_class> StatedValue::Rational() const {
    mpz_class num, den;
    if (!mpz_perfect_square_p(square.get_num_mpz_t()) ||
        !mpz_perfect_square_p(square.get_den_mpz_t()))
        return std::nullopt;
    mpz_sqrt(num.get_mpz_t(), square.get_num_mpz_t());
    mpz_sqrt(den.get_mpz_t(), square.get_den_mpz_t());
    mpq_class root(num, den);
    root.canonicalize();
    return negative ? mpq_class(-root) : root;
}

// Compares squares, so no root is ever approximated: "sqrt(10)" matches the value 10 with `root`
// set. A square alone cannot tell 3 from -3, hence the separate sign test; it works for zero
// because the reader never marks zero negative.
bool StatedValue::Equals(const mpq_class& value, bool root) const {
    if (root)
        return !negative && square == value;
    return square == value * value && negative == (value < 0);
}

AnswerTextReading ReadStatedAnswer(std::string_view text) {
    AnswerTextReading reading;
    // Comes first because the clean-up and the clipping of messages work on bytes and count on
    // whole characters.
    if (!IsWellFormedUtf8(text)) {
        reading.fault = AnswerTextFault::NotText;
        return reading;
    }
    const std::string cleaned = CleanAnswerText(text);
    std::size_t start = 0;
    bool sides[2] = {false, false};
    // The "<=" lets a text ending in ";" yield one last empty part, which is skipped like any
    // other. After the final part start is size + 1 and the loop ends.
    while (start <= cleaned.size()) {
        std::size_t end = cleaned.find(';', start);
        if (end == std::string::npos)
            end = cleaned.size();
        const std::string_view part = std::string_view(cleaned).substr(start, end - start);
        start = end + 1;
        if (part.empty())
            continue;
        PartReader reader(part);
        StatedOptimum optimum;
        if (!reader.Part(optimum)) {
            reading.fault = reader.fault().fault;
            reading.detail = reader.fault().detail;
            reading.optima.clear();
            return reading;
        }
        // Index 1 is the maximum, 0 the minimum. "zmax=" and "max=" share a slot, so giving both
        // is a repetition.
        bool& seen = sides[optimum.side == StatedSide::Maximum];
        if (seen) {
            reading.fault = AnswerTextFault::RepeatedSide;
            reading.detail = optimum.side == StatedSide::Maximum ? "max" : "min";
            reading.optima.clear();
            return reading;
        }
        seen = true;
        reading.optima.push_back(std::move(optimum));
    }
    if (reading.optima.empty())
        reading.fault = AnswerTextFault::Empty;
    return reading;
}

namespace {
struct FaultTexts {
    std::string_view english;
    std::string_view chinese;
};

// Keeps both languages of a fault side by side. With no default case, a compiler can warn when a
// new fault has no text here.
FaultTexts TextsOf(AnswerTextFault fault) {
    switch (fault) {
    case AnswerTextFault::None:
        return {"", ""};
    case AnswerTextFault::Empty:
        return {"the answer is empty", "答案是空的"};
    case AnswerTextFault::NoSide:
        return {"each part starts with max= or min=", "每一部分应以 max= 或 min= 开头"};
    case AnswerTextFault::NoValue:
        return {"max= and min= take a value or none", "max= 和 min= 后面应是数值或 none"};
    case AnswerTextFault::BadNumber:
        return {"not a number", "不是数"};
    case AnswerTextFault::ZeroDivisor:
        return {"division by zero", "除数为 0"};
    case AnswerTextFault::NegativeRoot:
        return {"the root of a negative number", "负数不能开平方"};
    case AnswerTextFault::RootInPoint:
        return {"a point's coordinates are integers, fractions or decimals",
                "点的坐标应是整数、分数或小数"};
    case AnswerTextFault::BadPoint:
        return {"a point is written (X,Y), a segment (X1,Y1)-(X2,Y2)",
                "点应写成(x,y)，线段应写成(x1,y1)-(x2,y2)"};
    case AnswerTextFault::BadPlace:
        return {"after the value comes 'at (X,Y)', 'on (X1,Y1)-(X2,Y2)' or ';'",
                "数值后面应是 at (x,y)、on (x1,y1)-(x2,y2) 或 ;"};
    case AnswerTextFault::SamePoints:
        return {"a segment, ray or line needs two different points",
                "线段、射线或直线需要两个不同的点"};
    // The 1000 in both texts is typed by hand and has to follow kMaxStatedPoints.
    case AnswerTextFault::TooManyPoints:
        return {"more points than one answer may list (1000)", "点太多（最多 1000 个）"};
    case AnswerTextFault::RepeatedSide:
        return {"stated more than once", "给出了不止一次"};
    case AnswerTextFault::NotText:
        return {"not UTF-8 text", "不是 UTF-8 文本"};
    }
    return {"", ""};
}
} // namespace

// A reading of "max=3/0" gives "division by zero: '3/0'"; one without a fault gives an empty text.
std::string AnswerFaultText(const AnswerTextReading& reading) {
    std::string text(TextsOf(reading.fault).english);
    if (!reading.detail.empty())
        text += ": '" + reading.detail + "'";
    return text;
}

// The opening words and the full stop are added whatever the fault, so call this only for a
// refused reading.
std::string AnswerFaultTextChinese(const AnswerTextReading& reading) {
    std::string text = "答案无法识别!";
    text += TextsOf(reading.fault).chinese;
    if (!reading.detail.empty())
        text += "：“" + reading.detail + "”";
    text += "。";
    return text;
}
