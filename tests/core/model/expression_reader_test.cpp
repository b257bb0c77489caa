// The shared reader of the expression grammar against independent readers: the separate
// hand-written readers in reference_readers.cpp (same verdicts, faults and values, doubles bit
// for bit), and the two meanings against each other (same syntax verdicts; the affine form,
// substituted, gives the value at the point).
#include "model/affine_form.h"
#include "model/evaluate_expression.h"
#include "model/reference_readers.h"

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

struct Point {
    double x, y;
};

// Points where the double reader's rounding, overflow and invalid inputs all show.
const std::vector<Point> kPoints{
    {0.0, 0.0},          {1.5, -2.0},     {-3.0, 7.25},
    {0.1, 0.7},          {1e308, -1e308}, {1e-310, -0.0},
    {kInf, 1.0},         {1.0, -kInf},    {std::numeric_limits<double>::quiet_NaN(), 0.0},
    {-123456.789, 3e-5},
};

// The depth must not be negative, since the cast would turn it into an enormous length.
std::string Nested(int depth, const std::string& inner) {
    return std::string(static_cast<std::size_t>(depth), '(') + inner +
           std::string(static_cast<std::size_t>(depth), ')');
}

// Many neighbours sit on either side of a limit: 1.7976931348623157e308 is the largest double and
// 1.8e308 overflows; 4.9e-324 rounds to the smallest subnormal and 2.4e-324 to zero;
// 9223372036854775807 is the largest signed 64-bit integer and the next entry is one more. Others,
// such as "1/0+)" and "1e400*x*x", hold two faults at once, so the readers must also agree on
// which one is reported.
std::vector<std::string> TrickyTexts() {
    std::vector<std::string> texts{
        "",
        " ",
        "\t",
        "x",
        "X+Y",
        "-x",
        "--x",
        "- - -y",
        "+ +x",
        "2*x+3*y-12",
        "0.5*x+1.25*y-(3.75-x)/4",
        "x y",
        "xy",
        "2x",
        "x2",
        "x(",
        "(x)(y)",
        "2 3",
        "1 .5",
        "(",
        ")",
        "()",
        "(x",
        "x)",
        "((x))",
        "(()",
        "x+",
        "+",
        "*x",
        "x*",
        "x**y",
        "x//2",
        "x+-y",
        "x*-y",
        "x/-2",
        "1/0",
        "x/0",
        "1/(x-x)",
        "1/(2-2)",
        "0/0",
        "x*x",
        "1/x",
        "x*y",
        "(x+1)*(x-1)",
        "(x-x)*(y-y)",
        "x*(y-y)",
        "(1+x-x)/x",
        "2*(x+1)/4",
        "a",
        "x+a",
        "\xEF\xBC\x8C",
        "x\xEF\xBC\x8C",
        "x\xE2\x89\xA4"
        "1",
        "\xFF",
        "x\xC3",
        "x+$",
        "x=1",
        "1e",
        "1e+",
        "1E-",
        "1ee2",
        "e",
        "1e2.5",
        ".",
        "..5",
        "1.2.3",
        ".5",
        "5.",
        "5.e1",
        ".e1",
        "1e400",
        "-1e400",
        "1e-400",
        "x*1e-400",
        "1e308*10",
        "1e308+1e308",
        "1.7976931348623157e308",
        "1.7976931348623159e308",
        "1.8e308",
        "4.9e-324",
        "2.4e-324",
        "1e999999999999999999",
        "1e-999999999999999999",
        "0e999999999999",
        "0.0000000000000000000001e-400",
        "000000000000000000000000012",
        "9223372036854775807",
        "9223372036854775808",
        "-9223372036854775808*x",
        "9223372036854775807*x+1",
        "1e18*1e18",
        "123456789012345678901234567890",
        "0.1+0.2",
        "0.1*3-0.3",
        "-0",
        "0*-1",
        "x-x",
        "-(x-x)",
        "1/3*x+2/3*y",
        "(1/3)/(1/7)",
        "3*(x/7)*5/(1/3)",
        "1/0+)",
        "x*x+)",
        "x*x+a",
        "1/0 2",
        "1e400 y",
        "1e400*x*x",
        "x*x*1e400",
        "1/x/0",
        "1/0/x",
        std::string(2000, '-') + "x",
        std::string(5000, ' ') + "x",
        Nested(256, "x+1"),
        Nested(257, "x"),
        Nested(300, "1/0") + ")",
        "(" + Nested(255, "x") + "+1)*2",
        std::string(8000, '9') + "*x",
        "0." + std::string(3000, '0') + "1",
        "1" + std::string(400, '0'),
        "1e2466*1e2466",
        "1e-2466/1e2466",
        // Where 64-bit rationals overflow or reach their minimum, and must be read again.
        "9223372036854775807+1",
        "-9223372036854775807-1",
        "0-9223372036854775807-1",
        "4611686018427387904*2",
        "-4611686018427387904*2",
        "-4611686018427387904*2*x",
        "3037000500*3037000500",
        "999999999999999999*9",
        "999999999999999999+x",
        "x*0+922337203685477580",
        "0*x",
        "(0-x)*0",
        "-(0*x)",
        "1/3+2/3",
        "x/3*3",
        "(1/3)*(3/1)",
        "9223372036854775807/9223372036854775806",
        "x/-1",
        "x/-3/-5",
        "999999999999999*x",
        "9007199254740993*y",
        "9007199254740992+1",
        "0000000000000001e0",
        "(x/7+y/11)*77",
        "1/4611686018427387904/2",
        "0.5*x+0.25*x",
        "x-0.5*x-0.5*x",
    };
    return texts;
}

// Comparing bits is stricter than ==, which would call 0.0 and -0.0 equal, and would call a NaN
// different from itself even when both readers returned the same one.
std::uint64_t Bits(double v) {
    return std::bit_cast<std::uint64_t>(v);
}

// Compares the affine reading once and the double reading at each of kPoints. The coefficients are
// compared for refused texts too, so both readers must leave the same form behind after a fault.
void ExpectSameAsReference(const std::string& text) {
    // The trace is cut to 80 characters because some texts run to thousands.
    SCOPED_TRACE("text: \"" + text.substr(0, 80) + "\"");
    const AffineParse now = ParseAffineForm(text);
    const AffineParse before = reference::affine::ParseAffineForm(text);
    EXPECT_EQ(now.code, before.code);
    EXPECT_EQ(now.notLinear, before.notLinear);
    EXPECT_EQ(now.fault, before.fault);
    EXPECT_EQ(now.faultDetail, before.faultDetail);
    EXPECT_EQ(now.form.a, before.form.a);
    EXPECT_EQ(now.form.b, before.form.b);
    EXPECT_EQ(now.form.c, before.form.c);
    for (const Point& p : kPoints) {
        // Both codes start from the same value, so if only one reader wrote its code the two would
        // differ, unless it wrote 7 itself.
        int codeNow = 7, codeBefore = 7;
        const double valueNow = EvaluateExpression(text, codeNow, p.x, p.y);
        const double valueBefore =
            reference::evaluate::EvaluateExpression(text, codeBefore, p.x, p.y);
        EXPECT_EQ(codeNow, codeBefore) << "at " << p.x << ", " << p.y;
        EXPECT_EQ(Bits(valueNow), Bits(valueBefore)) << "at " << p.x << ", " << p.y;
    }
}

// Both meanings read one grammar: a text is malformed for one exactly when it is for the other
// (a product of variables is well formed, only not linear).
void ExpectSameSyntax(const std::string& text) {
    SCOPED_TRACE("text: \"" + text.substr(0, 80) + "\"");
    const AffineParse affine = ParseAffineForm(text);
    int code = 7;
    EvaluateExpression(text, code, 1.0, 2.0);
    // ParseAffineForm also answers kEvalMalformed for a well-formed text that is not linear, and
    // notLinear tells the two apart. For "x*x" both sides of this comparison are false; for "x+"
    // both are true. The point 1, 2 is arbitrary, because a division by zero there gives
    // kEvalFailed, not kEvalMalformed.
    EXPECT_EQ(code == kEvalMalformed, affine.code == kEvalMalformed && !affine.notLinear);
}

TEST(ExpressionReader, TrickyTextsAsTheSeparateReadersReadThem) {
    // The checks inside are not fatal, so one run reports each text that differs.
    for (const std::string& text : TrickyTexts()) {
        ExpectSameAsReference(text);
        ExpectSameSyntax(text);
    }
}

// Random texts: well formed ones built from the grammar with numbers of every awkward shape,
// then some of them damaged by a deleted, inserted or repeated piece.
class TextMaker {
  public:
    // The seed fixes the engine's sequence, but the standard leaves the algorithm of
    // uniform_int_distribution open, so another standard library may produce other texts from the
    // same seed.
    explicit TextMaker(unsigned seed) : random_(seed) {}

    // About 40 in 100 texts are passed through Damage; the others stay as the grammar built them,
    // though they may still overflow, divide by zero or multiply variables.
    std::string Text() {
        std::string text = Expression(0);
        if (Chance(40))
            Damage(text);
        return text;
    }

  private:
    // Pick(100) gives 0 to 99, so Chance(40) holds for the 40 values 0 to 39.
    bool Chance(std::size_t percent) { return Pick(100) < percent; }
    // Gives 0 to n-1. n must be at least 1, since n - 1 would wrap round for zero.
    std::size_t Pick(std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_);
    }
    // Three draws in ten give white space, so most tokens touch and the readers have to split them
    // without help.
    std::string Blank() {
        const std::size_t k = Pick(10);
        return k == 0 ? " " : k == 1 ? "\t" : k == 2 ? "  " : "";
    }

    // The literals carry no sign of their own; Operand puts the signs in front, possibly several.
    std::string Number() {
        static const char* const kNumbers[] = {"0",
                                               "1",
                                               "2",
                                               "3",
                                               "7",
                                               "10",
                                               "0.5",
                                               ".25",
                                               "5.",
                                               "007",
                                               "3.25",
                                               "1e5",
                                               "2E-3",
                                               "1e+2",
                                               "0.1",
                                               "1e400",
                                               "1e-400",
                                               "9223372036854775807",
                                               "123456789012345678901",
                                               "0.000000000000000000001",
                                               "1e18",
                                               "1e-18",
                                               "1e308",
                                               "2.5e-320",
                                               "0e9999999999",
                                               "1.7976931348623157e308",
                                               "99999999999999999999e-5",
                                               "4.9e-324",
                                               "65536"};
        return kNumbers[Pick(std::size(kNumbers))];
    }

    // Recursion ends here. Below depth 6, three draws in ten open a parenthesis and go back to
    // Expression one level deeper; from depth 6 on, k stays under 7, so the operand is a number or
    // a variable.
    std::string Operand(int depth) {
        std::string sign;
        // Each further sign has a 15 percent chance, so about one operand in 44 gets two or more,
        // as in "-+x".
        while (Chance(15))
            sign += Chance(50) ? "-" : "+";
        const std::size_t k = Pick(depth < 6 ? 10 : 7);
        std::string core;
        if (k < 3)
            core = Number();
        else if (k < 7)
            core = std::string(1, "xXyY"[Pick(4)]);
        else
            core = "(" + Blank() + Expression(depth + 1) + Blank() + ")";
        return sign + Blank() + core;
    }

    // Joins operands without regard to precedence or linearity, so the text may come out as
    // "x*y/0+2" and the readers have to agree on the fault as well as on the value.
    std::string Expression(int depth) {
        std::string text = Operand(depth);
        // Up to four further operands in the outer three levels and at most one below them, which
        // keeps nested texts from growing out of hand.
        const std::size_t more = Pick(depth < 3 ? 5 : 2);
        for (std::size_t i = 0; i < more; ++i)
            text += Blank() + std::string(1, "+-*/"[Pick(4)]) + Blank() + Operand(depth);
        return text;
    }

    // Makes one change at a random place. The place may be the end of the text, where deleting or
    // repeating changes nothing, so a text can come through undamaged.
    void Damage(std::string& text) {
        static const char kStrays[] = "()+-*/.eExy 0a,=";
        const std::size_t at = Pick(text.size() + 1);
        switch (Pick(4)) {
        case 0:
            if (at < text.size())
                text.erase(at, 1);
            break;
        case 1:
            // The 1 taken from sizeof leaves out the terminating NUL, so it is not among the
            // characters inserted.
            text.insert(at, 1, kStrays[Pick(sizeof kStrays - 1)]);
            break;
        case 2:
            // The three bytes go in together, so the stray is a whole non-ASCII character and not
            // broken UTF-8.
            text.insert(at, "\xE2\x80\x93");
            break;
        default:
            // Repeats up to five characters in front of themselves: in "1+2", two characters from
            // place 1 give "1+2+2".
            text.insert(at, text.substr(at, Pick(6)));
            break;
        }
    }

    std::mt19937 random_;
};

TEST(ExpressionReader, RandomTextsAsTheSeparateReadersReadThem) {
    // One maker serves the whole loop, so each text depends on the draws before it; a failing text
    // is found from its trace, not by starting again at its index.
    TextMaker maker(20261217);
    for (int i = 0; i < 20000; ++i) {
        const std::string text = maker.Text();
        ExpectSameAsReference(text);
        ExpectSameSyntax(text);
        if (::testing::Test::HasFailure())
            return; // one text is enough to show a fault
    }
}

// Linear texts of small integers, halves and quarters: every double operation on them is exact,
// so at integer points the value read in doubles must equal a·x + b·y + c read exactly.
class ExactlyRepresentableText {
  public:
    explicit ExactlyRepresentableText(unsigned seed) : random_(seed) {}

    std::string Text() {
        // The operand budget is per text. Without the reset the count would stay at its limit and
        // the later texts would shrink to a single operand.
        operands_ = 0;
        return Expression(0);
    }

  private:
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    // Counts itself before choosing, so a parenthesis uses up budget as well as what it encloses.
    // The sixth choice, a parenthesis, exists only above depth 2 and while fewer than five
    // operands are counted.
    std::string Operand(int depth) {
        ++operands_;
        const int k = Pick(depth < 2 && operands_ < 5 ? 6 : 5);
        std::string sign = Pick(4) == 0 ? "-" : "";
        if (k < 2)
            return sign + std::to_string(Pick(10));
        if (k < 5)
            return sign + std::string(1, "xyXY"[Pick(4)]);
        return sign + "(" + Expression(depth + 1) + ")";
    }
    std::string Expression(int depth) {
        std::string text = Operand(depth);
        // Stops at six operands or, one time in three, earlier. Constant factors and divisors are
        // not counted, so only the draw limits how many follow each other.
        while (operands_ < 6 && Pick(3) != 0) {
            // Of five draws, two add or subtract an operand, two multiply by a digit and one
            // divides by 1 << Pick(3), which is 1, 2 or 4. Those divisors are never zero and their
            // quotients are finite binary fractions; a divisor of 3 would round in doubles and
            // break the exact comparison.
            const int op = Pick(5);
            if (op < 2)
                text += (op == 0 ? " + " : " - ") + Operand(depth);
            else if (op < 4)
                text += "*" + std::to_string(Pick(10)); // constant factors keep it linear
            else
                text += "/" + std::to_string(1 << Pick(3));
        }
        return text;
    }

    std::mt19937 random_;
    int operands_ = 0;
};

// Substitutes 12 points per text, x from -3, -1, 1, 3 and y from -4, 0, 4. For "x/4+1" at x=-3 the
// double reader gives 0.25, and the form with a=1/4 and c=1 gives -3/4+1=1/4.
TEST(ExpressionReader, AffineFormSubstitutedIsTheValueAtThePoint) {
    ExactlyRepresentableText maker(4242);
    for (int i = 0; i < 3000; ++i) {
        const std::string text = maker.Text();
        SCOPED_TRACE("text: \"" + text + "\"");
        const AffineParse affine = ParseAffineForm(text);
        // Fatal, because these texts are linear by construction and a refused one has no form
        // worth substituting.
        ASSERT_EQ(affine.code, kEvalOk) << affine.faultDetail;
        for (int x = -3; x <= 3; x += 2)
            for (int y = -4; y <= 4; y += 4) {
                int code = 7;
                const double value = EvaluateExpression(text, code, x, y);
                ASSERT_EQ(code, kEvalOk);
                const mpq_class exact = affine.form.a * x + affine.form.b * y + affine.form.c;
                // A double converts to mpq_class without rounding, so the comparison is exact;
                // converting the rational to a double instead could hide a small difference.
                EXPECT_EQ(mpq_class(value), exact) << "at " << x << ", " << y;
            }
    }
}

} // namespace
