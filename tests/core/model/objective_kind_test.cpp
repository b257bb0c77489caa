// The objective reader: which kind each notation is read as, checked by substitution (the
// parsed form against the formula typed, at points off every fixed point), and what is
// refused and how the message says so.

#include "model/exact_inequality.h"
#include "model/model_limits.h"
#include "model/objective_kind.h"
#include "model/refusal.h"

#include "support/case_name.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace {

// One row of the table of accepted notations. `root` is kept apart from `kind`, since a distance
// and the square root of a distance share the kind `Distance`; `formula` is the whole text as
// typed, its root included.
struct KindCase {
    std::string text;
    ObjectiveKind kind;
    bool root;
    std::function<double(double, double)> formula; ///< the text as typed, in doubles
};

// Evaluates the parsed form exactly, and turns to doubles only at the end. `RationalValue` leaves
// an outer square root out, because a root is in general not rational, so it is taken here:
// "sqrt((x-1)^2+y^2)" at (7, 2) gives 36 + 4 = 40 from `RationalValue` and about 6.3246 from this
// function.
double ValueOf(const ParsedObjective& o, int x, int y) {
    const double v = o.RationalValue(x, y).get_d();
    return o.root ? std::sqrt(v) : v;
}

class ObjectiveKindTable : public ::testing::TestWithParam<KindCase> {};

// The kind and the root flag alone would not show a wrong coefficient or sign, so the parsed form
// is also evaluated at 15 grid points. The tolerance of 1e-9 covers the rounding of the formulas,
// which work in doubles; ObjectiveDecimalTable compares without one.
TEST_P(ObjectiveKindTable, ReadsTheKindAndAgreesWithTheFormula) {
    const KindCase& c = GetParam();
    const ParsedObjective o = ParseObjective(c.text);
    // A fatal check, so that a refused text stops here with its message and the fields of an
    // unread objective are not evaluated below.
    ASSERT_EQ(o.status, 0) << c.text << ": " << ObjectiveRefusalMessage(o.refusal);
    EXPECT_EQ(o.kind, c.kind) << c.text;
    EXPECT_EQ(o.root, c.root) << c.text;
    // Points with x = 7 … 9 stay clear of every denominator of the table.
    for (int x = 7; x <= 9; ++x)
        for (int y = -2; y <= 2; ++y)
            EXPECT_NEAR(ValueOf(o, x, y), c.formula(x, y), 1e-9) << c.text << " at " << x << "," << y;
}

double Sq(double v) { return v * v; }

// Several rows need rewriting before their kind shows. "(x+y)/x" is 1 + y/x, a slope plus a
// constant; "(y+1)/(3-x)" has a negative x coefficient below the line, so at (7, 1) it is 2/(-4) =
// -0.5; "√(x²+y²-4x+4)" completes to (x-2)²+y² with nothing left over, which is why it may stand
// under a root. The full-width rows must read as their plain counterparts do.
INSTANTIATE_TEST_SUITE_P(
    Notations, ObjectiveKindTable,
    ::testing::Values(
        KindCase{"2x+y", ObjectiveKind::Linear, false, [](double x, double y) { return 2 * x + y; }},
        KindCase{"z=x-3y+1", ObjectiveKind::Linear, false,
                 [](double x, double y) { return x - 3 * y + 1; }},
        KindCase{"(y-1)/(x-2)", ObjectiveKind::Slope, false,
                 [](double x, double y) { return (y - 1) / (x - 2); }},
        KindCase{"y/x", ObjectiveKind::Slope, false, [](double x, double y) { return y / x; }},
        KindCase{"(2y+1)/(x+1)", ObjectiveKind::Slope, false,
                 [](double x, double y) { return (2 * y + 1) / (x + 1); }},
        KindCase{"(y+1)/(3-x)", ObjectiveKind::Slope, false,
                 [](double x, double y) { return (y + 1) / (3 - x); }},
        KindCase{"(x+y)/x", ObjectiveKind::Slope, false,
                 [](double x, double y) { return (x + y) / x; }},
        KindCase{"Z＝（ｙ－１）／（ｘ＋１）", ObjectiveKind::Slope, false,
                 [](double x, double y) { return (y - 1) / (x + 1); }},
        KindCase{"(x-1)^2+(y+2)^2", ObjectiveKind::Distance, false,
                 [](double x, double y) { return Sq(x - 1) + Sq(y + 2); }},
        KindCase{"(x-1)²+(y+2)²", ObjectiveKind::Distance, false,
                 [](double x, double y) { return Sq(x - 1) + Sq(y + 2); }},
        KindCase{"x²+y²", ObjectiveKind::Distance, false,
                 [](double x, double y) { return x * x + y * y; }},
        KindCase{"x^2+y^2-2x+4y+1", ObjectiveKind::Distance, false,
                 [](double x, double y) { return x * x + y * y - 2 * x + 4 * y + 1; }},
        KindCase{"x*x+y*y+x", ObjectiveKind::Distance, false,
                 [](double x, double y) { return x * x + y * y + x; }},
        KindCase{"sqrt((x-1)^2+y^2)", ObjectiveKind::Distance, true,
                 [](double x, double y) { return std::sqrt(Sq(x - 1) + y * y); }},
        KindCase{"√((x+1)²+(y-3)²)", ObjectiveKind::Distance, true,
                 [](double x, double y) { return std::sqrt(Sq(x + 1) + Sq(y - 3)); }},
        KindCase{"√(x²+y²-4x+4)", ObjectiveKind::Distance, true,
                 [](double x, double y) { return std::sqrt(Sq(x - 2) + y * y); }},
        KindCase{"|x+y-1|", ObjectiveKind::Abs, false,
                 [](double x, double y) { return std::fabs(x + y - 1); }},
        KindCase{"abs(2x-y+3)", ObjectiveKind::Abs, false,
                 [](double x, double y) { return std::fabs(2 * x - y + 3); }},
        KindCase{"|3(x-y)/2|", ObjectiveKind::Abs, false,
                 [](double x, double y) { return std::fabs(1.5 * (x - y)); }},
        KindCase{"｜ｘ＋２ｙ｜", ObjectiveKind::Abs, false,
                 [](double x, double y) { return std::fabs(x + 2 * y); }}),
    ByCaseText());

// One text that must be refused, with the sort of message it must get.
struct RefusedCase {
    std::string text;
    // False where the text fails before any form is considered: a relation sign, an unknown
    // letter, an open bracket, a denominator that cancels to zero, or no text.
    bool namesForms; ///< read as an expression in x and y: the accepted forms are named
};

class ObjectiveRefusedTable : public ::testing::TestWithParam<RefusedCase> {};

// Runs the refused text through the reader and the message builder, and checks the message in both
// directions: the list of forms must appear when `namesForms` is set and must be absent otherwise.
TEST_P(ObjectiveRefusedTable, RefusesAndSaysWhy) {
    const RefusedCase& c = GetParam();
    const ParsedObjective o = ParseObjective(c.text);
    EXPECT_NE(o.status, 0) << c.text;
    const std::string message = ObjectiveRefusalMessage(o.refusal);
    // `rfind` with position 0 can match only at the very start, so this is a prefix test that does
    // not search the rest of the message.
    EXPECT_EQ(message.rfind("目标函数错误!", 0), 0u) << message;
    // The slope form stands in for the whole list of accepted forms: finding it in the message is
    // taken as the sign that the forms are named.
    EXPECT_EQ(message.find("(y-b)/(x-a)") != std::string::npos, c.namesForms) << c.text << ": " << message;
}

// Many of these are near misses of accepted notations. "x/y" is y/x turned over, "(x+1)/(x-1)" has
// no y, "2|x+y|" has its factor outside the bars where "|3(x-y)/2|" has it inside, and
// "√(x²+y²+1)" leaves 1 beside the squares under the root. In "y/(x-x)" the denominator is zero
// for every x, and its refusal does not name the forms.
INSTANTIATE_TEST_SUITE_P(
    Refusals, ObjectiveRefusedTable,
    ::testing::Values(RefusedCase{"x*y", true}, RefusedCase{"x^2+2y^2", true},
                      RefusedCase{"1/x+y", true}, RefusedCase{"x/y", true},
                      RefusedCase{"(x+1)/(x-1)", true}, RefusedCase{"x^3", true},
                      RefusedCase{"2|x+y|", true}, RefusedCase{"|x^2+y|", true},
                      RefusedCase{"√(x²+y²+1)", true}, RefusedCase{"|3|", true},
                      RefusedCase{"x+y=5", false}, RefusedCase{"2x+q", false},
                      RefusedCase{"(x+y", false}, RefusedCase{"y/(x-x)", false},
                      RefusedCase{"", false}),
    ByCaseText());

TEST(ObjectiveKindNames, AreTheJsonNames) {
    EXPECT_EQ(ObjectiveKindName(ObjectiveKind::Linear), "linear");
    EXPECT_EQ(ObjectiveKindName(ObjectiveKind::Slope), "slope");
    EXPECT_EQ(ObjectiveKindName(ObjectiveKind::Distance), "distance");
    EXPECT_EQ(ObjectiveKindName(ObjectiveKind::Abs), "abs");
}

TEST(ObjectiveKindFixedPoints, AreReadExactly) {
    // Taking the coefficients out gives 2(y + 1/2) / (3(x - 1/3)), so the fixed point is (1/3,
    // -1/2) and the factor is 2/3. The comparisons are between rationals, so 1/3 has to be exact
    // and not the nearest double.
    const ParsedObjective slope = ParseObjective("(2y+1)/(3x-1)");
    ASSERT_EQ(slope.kind, ObjectiveKind::Slope);
    EXPECT_EQ(slope.p, mpq_class(1, 3));
    EXPECT_EQ(slope.q, mpq_class(-1, 2));
    EXPECT_EQ(slope.factor, mpq_class(2, 3));
    // Completing the squares gives x² + 3x = (x + 3/2)² - 9/4 and y² - y = (y - 1/2)² - 1/4. The
    // centre is therefore (-3/2, 1/2), and the constant is -9/4 - 1/4 = -5/2.
    const ParsedObjective distance = ParseObjective("x^2+y^2+3x-y");
    ASSERT_EQ(distance.kind, ObjectiveKind::Distance);
    EXPECT_EQ(distance.p, mpq_class(-3, 2));
    EXPECT_EQ(distance.q, mpq_class(1, 2));
    EXPECT_EQ(distance.constant, mpq_class(-5, 2));
}

// Decimals below one as fixed points, constants and coefficients, checked exactly against the
// formula typed, written here with rationals: a number read in any base but ten, or rounded,
// differs at some point of the grid.
struct DecimalCase {
    std::string text;
    ObjectiveKind kind;
    std::function<mpq_class(const mpq_class&, const mpq_class&)> formula; ///< root kinds: squared
};

// The base is given because the default of `mpq_class` takes it from the prefix, where a leading
// zero means octal. The constructor does not reduce the fraction, and GMP's arithmetic and
// comparisons expect reduced ones, so pass lowest terms: "3/25", not "12/100".
mpq_class Q(const char* fraction) {
    return mpq_class(fraction, 10);
}

class ObjectiveDecimalTable : public ::testing::TestWithParam<DecimalCase> {};

TEST_P(ObjectiveDecimalTable, EveryDigitIsDecimal) {
    const DecimalCase& c = GetParam();
    const ParsedObjective o = ParseObjective(c.text);
    ASSERT_EQ(o.status, 0) << c.text << ": " << ObjectiveRefusalMessage(o.refusal);
    EXPECT_EQ(o.kind, c.kind) << c.text;
    // The grid is x = 7, 28/3, 35/3, 14 and y = -5/2, -5/4, 0, 5/4, 5/2. The nearest zero of a
    // denominator is at x = 18, in "(0.375y+0.25)/(0.5x-09)", so raising the upper bound of `i`
    // needs care.
    for (int i = 3; i <= 6; ++i)
        for (int j = -2; j <= 2; ++j) {
            mpq_class x(i * 7, 3), y(j * 5, 4); // clear of every fixed point of the table
            // A rational built from two integers is not reduced: the first x is 21/3 and the first
            // y is -10/4. GMP requires canonical operands, so both are reduced before any
            // arithmetic or comparison.
            x.canonicalize();
            y.canonicalize();
            EXPECT_EQ(o.RationalValue(x, y), c.formula(x, y)) << c.text << " at " << x << "," << y;
        }
}

INSTANTIATE_TEST_SUITE_P(
    BelowOne, ObjectiveDecimalTable,
    ::testing::Values(
        DecimalCase{"(x-0.12)^2+y^2", ObjectiveKind::Distance,
                    [](const mpq_class& x, const mpq_class& y) {
                        // The explicit `mpq_class` forces the sum to be computed inside the
                        // lambda. GMP's operators return expression objects that refer to their
                        // operands, and returning one would leave it pointing at the `Q`
                        // temporaries after they are gone.
                        return mpq_class((x - Q("3/25")) * (x - Q("3/25")) + y * y);
                    }},
        DecimalCase{"(x-0.08)^2+(y-0.09)^2", ObjectiveKind::Distance,
                    [](const mpq_class& x, const mpq_class& y) {
                        return mpq_class((x - Q("2/25")) * (x - Q("2/25")) +
                                         (y - Q("9/100")) * (y - Q("9/100")));
                    }},
        DecimalCase{"sqrt((x-0.25)^2+(y+0.375)^2)", ObjectiveKind::Distance,
                    [](const mpq_class& x, const mpq_class& y) {
                        // No root is taken here, to match `RationalValue`: at (7, 0) both sides
                        // are (27/4)² + (3/8)² = 2925/64.
                        return mpq_class((x - Q("1/4")) * (x - Q("1/4")) +
                                         (y + Q("3/8")) * (y + Q("3/8")));
                    }},
        DecimalCase{"x^2+y^2+0.05", ObjectiveKind::Distance,
                    [](const mpq_class& x, const mpq_class& y) {
                        return mpq_class(x * x + y * y + Q("1/20"));
                    }},
        DecimalCase{"x^2+y^2+1e3", ObjectiveKind::Distance,
                    [](const mpq_class& x, const mpq_class& y) {
                        return mpq_class(x * x + y * y + 1000);
                    }},
        DecimalCase{"(x-2.5E-1)^2+y^2", ObjectiveKind::Distance,
                    [](const mpq_class& x, const mpq_class& y) {
                        return mpq_class((x - Q("1/4")) * (x - Q("1/4")) + y * y);
                    }},
        DecimalCase{"(y-0.12)/(x+1)", ObjectiveKind::Slope,
                    [](const mpq_class& x, const mpq_class& y) {
                        return mpq_class((y - Q("3/25")) / (x + 1));
                    }},
        DecimalCase{"(y-0.9)/(x-0.08)+0.05", ObjectiveKind::Slope,
                    [](const mpq_class& x, const mpq_class& y) {
                        // The 0.05 stands outside the fraction, so the slope must carry an added
                        // constant as well as its fixed point (0.08, 0.9).
                        return mpq_class((y - Q("9/10")) / (x - Q("2/25")) + Q("1/20"));
                    }},
        DecimalCase{"(0.375y+0.25)/(0.5x-09)", ObjectiveKind::Slope,
                    [](const mpq_class& x, const mpq_class& y) {
                        // "09" must be nine: a leading zero on a whole number is no octal prefix,
                        // and 9 is not even an octal digit.
                        return mpq_class((Q("3/8") * y + Q("1/4")) / (Q("1/2") * x - 9));
                    }},
        DecimalCase{"|0.08x-0.9y+0.12|", ObjectiveKind::Abs,
                    [](const mpq_class& x, const mpq_class& y) {
                        return mpq_class(abs(mpq_class(Q("2/25") * x - Q("9/10") * y + Q("3/25"))));
                    }},
        DecimalCase{"|x+y-0.18|", ObjectiveKind::Abs,
                    [](const mpq_class& x, const mpq_class& y) {
                        return mpq_class(abs(mpq_class(x + y - Q("9/50"))));
                    }},
        DecimalCase{"0.08x+0.9y-0.05", ObjectiveKind::Linear,
                    [](const mpq_class& x, const mpq_class& y) {
                        return mpq_class(Q("2/25") * x + Q("9/10") * y - Q("1/20"));
                    }}),
    ByCaseText());

// Texts no exercise holds: each is refused with the objective's message, and none crashes.
TEST(ObjectiveHostileTexts, AreRefusedWithTheMessage) {
    const std::string deep = std::string(100000, '(') + "x^2+y^2" + std::string(100000, ')');
    const std::string deepBars = std::string(50000, '|') + "x" + std::string(50000, '|');
    const std::string deepRoots = [] {
        std::string t;
        for (int i = 0; i < 50000; ++i)
            t += "\u221A";
        return t + "x";
    }();
    const std::string signs = "x^2+y^2*" + std::string(200000, '-') + "1";
    const std::string longProduct = [] {
        // The factors multiply the y² term only, so its coefficient would be 10^600000 beside 1
        // for x². That is no distance, just as "x^2+2y^2" is none, and the reader has to come to a
        // refusal in spite of the size.
        std::string t = "x^2+y^2";
        for (int i = 0; i < 2000; ++i)
            t += "*1e300";
        return t;
    }();
    for (const std::string& text : {deep, deepBars, deepRoots, longProduct}) {
        const ParsedObjective o = ParseObjective(text);
        // The text is cut to 40 bytes, since a failure would otherwise print up to hundreds of
        // thousands of characters.
        EXPECT_NE(o.status, 0) << text.substr(0, 40);
        EXPECT_EQ(ObjectiveRefusalMessage(o.refusal).rfind("目标函数错误!", 0), 0u);
    }
    // An even run of minus signs is a plus: read, not refused, and without deep recursion.
    const ParsedObjective o = ParseObjective(signs);
    // 200,000 minus signs cancel in pairs, which leaves x² + y²·1: centre and constant are zero,
    // and the value at (2, 3) is 13.
    ASSERT_EQ(o.status, 0);
    EXPECT_EQ(o.kind, ObjectiveKind::Distance);
    EXPECT_EQ(o.constant, 0);
    EXPECT_EQ(o.RationalValue(2, 3), 4 + 9);
}

// Brackets, bars and roots nest as deep as brackets in a row may, and one level more is
// refused with the message a row gets for it, whatever the linear reading met first.
std::string Repeat(std::string_view part, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += part;
    return out;
}

// `depth` counts the openers. `close` may be empty, which suits the root sign, as it takes what
// follows without a closing sign.
std::string Nested(std::string_view open, std::string_view inner, std::string_view close,
                   int depth) {
    return Repeat(open, depth) + std::string(inner) + Repeat(close, depth);
}

/// What a row says of brackets nested `depth` deep, the objective's sentence in front.
std::string RowNestingMessage(int depth) {
    const ExactInequalityReading row = ReadExactInequality(Nested("(", "x", ")", depth) + "<=1");
    return ObjectiveRefusalMessage(row.refusal);
}

TEST(ObjectiveNesting, OneLevelBeyondTheRowsLimitIsRefusedAsInARow) {
    const int limit = kMaxExpressionNesting;
    // Shows that the row reader itself still accepts `limit` levels, so that the message taken
    // from `limit + 1` levels is due to the one extra bracket.
    ASSERT_EQ(ReadExactInequality(Nested("(", "x", ")", limit) + "<=1").status, 0);
    const std::string rowMessage = RowNestingMessage(limit + 1);
    EXPECT_EQ(rowMessage, "目标函数错误!符号“(”用法有误。");

    const ParsedObjective atLimit = ParseObjective(Nested("(", "x^2+y^2", ")", limit));
    ASSERT_EQ(atLimit.status, 0);
    EXPECT_EQ(atLimit.kind, ObjectiveKind::Distance);
    EXPECT_EQ(ObjectiveRefusalMessage(ParseObjective(Nested("(", "x^2+y^2", ")", limit + 1)).refusal),
              rowMessage);
    // Bars and roots count as brackets do: |…| of a bar is no form, so the limit shows as
    // the message changing from the forms to the nesting.
    const struct {
        const char* name;
        std::string open, close, nestingMessage;
    } openers[] = {
        {"bars", "|", "|", "目标函数错误!符号“|”用法有误。"},
        {"roots", "\u221A", "", "目标函数错误!符号“√”用法有误。"},
        {"sqrt", "sqrt(", ")", "目标函数错误!符号“sqrt(”用法有误。"},
        {"abs", "abs(", ")", "目标函数错误!符号“abs(”用法有误。"},
        {"roots of brackets", "\u221A(", ")", "目标函数错误!符号“√”用法有误。"},
    };
    for (const auto& o : openers) {
        SCOPED_TRACE(o.name);
        // A root followed by a bracket uses two levels, so the repeat count is halved. With a
        // limit of 100, say, 50 pairs fill it and 51 pairs make 102; with an odd limit the
        // division rounds down, and one more pair still goes past it.
        const int levels = o.open == "\u221A(" ? 2 : 1;
        const std::string within = Nested(o.open, "x", o.close, limit / levels);
        const std::string beyond = Nested(o.open, "x", o.close, limit / levels + 1);
        EXPECT_NE(ObjectiveRefusalMessage(ParseObjective(within).refusal), o.nestingMessage);
        EXPECT_EQ(ObjectiveRefusalMessage(ParseObjective(beyond).refusal), o.nestingMessage);
    }
}

TEST(ObjectiveNesting, DeepTextsAnywhereGetTheNestingMessage) {
    const std::string brackets = "目标函数错误!符号“(”用法有误。";
    // The deep part stands at the start, after a power, or after "z=", since the depth must be
    // noticed wherever it begins. The brackets left open must be reported for their depth and not
    // for the missing closers, and full-width brackets get the message with the plain one.
    const struct {
        const char* name;
        std::string text, message;
    } cases[] = {
        {"100,000 brackets about a distance", Nested("(", "x^2+y^2", ")", 100000), brackets},
        {"100,000 brackets after a power", "x^2+" + Nested("(", "y", ")", 100000) + "^2", brackets},
        {"100,000 brackets with a name in front", "z=" + Nested("(", "x", ")", 100000), brackets},
        {"100,000 brackets left open", Repeat("(", 100000), brackets},
        {"50,000 bars", Nested("|", "x", "|", 50000), "目标函数错误!符号“|”用法有误。"},
        {"50,000 roots", Repeat("\u221A", 50000) + "x", "目标函数错误!符号“√”用法有误。"},
        {"20,000 full-width brackets", Nested("\uFF08", "x", "\uFF09", 20000), brackets},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ParsedObjective o = ParseObjective(c.text);
        EXPECT_NE(o.status, 0);
        EXPECT_EQ(ObjectiveRefusalMessage(o.refusal), c.message);
    }
}

} // namespace
