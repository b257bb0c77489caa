#include "model/affine_form.h"

#include "model/evaluate_expression.h"
#include "model/model_limits.h"
#include "model/nearest_double.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

namespace {

std::string Repeat(std::string_view part, std::size_t times) {
    std::string out;
    for (std::size_t i = 0; i < times; ++i)
        out += part;
    return out;
}

} // namespace

TEST(ParseAffineForm, LinearTextsGiveExactCoefficients) {
    const struct {
        std::string text;
        std::string a, b, c; // exact rationals, "p/q"
    } cases[] = {
        {"2*x+3*y", "2", "3", "0"},
        {"X+Y", "1", "1", "0"},
        {"0.1*x+0.2*y+0.3", "1/10", "1/5", "3/10"}, // no binary rounding
        {"3*x-2.9*x", "1/10", "0", "0"},
        {"-(x-2*y)/4+1.5", "-1/4", "1/2", "3/2"},
        {"(x+y)/3", "1/3", "1/3", "0"},
        {"1/3*3*x", "1", "0", "0"},
        {"x/2/(1/2)", "1", "0", "0"},
        {"2*(x+1)*3", "6", "0", "6"},
        {"8/4/2", "0", "0", "1"},
        {"2-3-4", "0", "0", "-5"},
        {"2*-x", "-2", "0", "0"},
        {"+-+x--y", "-1", "1", "0"},
        {" x + 1 ", "1", "0", "1"},
        {"\tx\t*\t2", "2", "0", "0"},
        {"1e-5*x", "1/100000", "0", "0"},
        {"1.5E+2+.5+5.+007", "0", "0", "325/2"},
        {"5.e1*y", "0", "50", "0"},
        {"2.5e-1", "0", "0", "1/4"},
        {"123456789012345678901234567890", "0", "0", "123456789012345678901234567890"},
        // The product is decided on the coefficients, not on the letters written.
        {"x*(y-y+1)", "1", "0", "0"},
        {"x*0*y", "0", "0", "0"},
        {"1e-400*x", "1/1" + std::string(400, '0'), "0", "0"}, // tiny, but not zero
        {std::string(256, '(') + "x" + std::string(256, ')'), "1", "0", "0"},
        {std::string(1'000'001, '-') + "x", "-1", "0", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 60));
        const AffineParse parse = ParseAffineForm(c.text);
        ASSERT_EQ(parse.code, kEvalOk);
        EXPECT_FALSE(parse.notLinear);
        EXPECT_EQ(parse.form.a, mpq_class(c.a));
        EXPECT_EQ(parse.form.b, mpq_class(c.b));
        EXPECT_EQ(parse.form.c, mpq_class(c.c));
    }
}

TEST(ParseAffineForm, RefusedTexts) {
    const mpq_class one(1);
    const struct {
        const char* name;
        std::string text;
        int code;
        bool notLinear;
    } cases[] = {
        // Not linear: well formed, but a product or quotient of forms with variables.
        {"square", "x*x", kEvalMalformed, true},
        {"square plus y", "x*x+y", kEvalMalformed, true},
        {"product of the variables", "x*y", kEvalMalformed, true},
        {"product of sums", "(x+1)*(y-1)", kEvalMalformed, true},
        {"reciprocal", "1/x", kEvalMalformed, true},
        {"division by a sum with a variable", "1/(x-1)", kEvalMalformed, true},
        {"quotient of forms", "x/(x+1)", kEvalMalformed, true},
        {"not linear, then a division by zero", "x*x+1/0", kEvalMalformed, true},
        // Syntax decides first, whatever the arithmetic would have done.
        {"not linear, then malformed", "x*x+)", kEvalMalformed, false},
        {"division by zero, then malformed", "1/0+)", kEvalMalformed, false},
        {"empty", "", kEvalMalformed, false},
        {"blanks only", "  ", kEvalMalformed, false},
        {"implicit product", "2x", kEvalMalformed, false},
        {"bracket product (the parse makes it explicit)", "2(x+y)", kEvalMalformed, false},
        {"tiny, yet not linear", "1e-400*x*x", kEvalMalformed, true},
        {"two points", "1.2.3", kEvalMalformed, false},
        {"exponent without digits", "1e+", kEvalMalformed, false},
        {"relation sign", "x<2", kEvalMalformed, false},
        {"unclosed", "(x+1", kEvalMalformed, false},
        {"nesting one too deep",
         std::string(kMaxExpressionNesting + 1, '(') + "x" +
             std::string(kMaxExpressionNesting + 1, ')'),
         kEvalMalformed, false},
        {"full-width digit", "\xEF\xBC\x92*x", kEvalMalformed, false},
        {"embedded NUL", std::string("x\0+1", 4), kEvalMalformed, false},
        {"control bytes", "\x01x\x7f", kEvalMalformed, false},
        {"malformed UTF-8", "x+\xC0\xAF", kEvalMalformed, false},
        // Failed: a division by a zero constant, or a value beyond the double range.
        {"division by zero", "x/0", kEvalFailed, false},
        {"division by a form that is zero", "1/(x-x)", kEvalFailed, false},
        {"division by a zero sum", "y/(2-2)", kEvalFailed, false},
        {"literal beyond the range", "1e309", kEvalFailed, false},
        {"literal just past the rounding threshold", "1.7976931348623159e308", kEvalFailed, false},
        {"product beyond the range", "1e308*x*10", kEvalFailed, false},
        {"sum beyond the range", "1e308*y+1e308*y", kEvalFailed, false},
        {"huge exponent", "1e99999999999999999999", kEvalFailed, false},
        {"tiny exponent beyond the exact cap", "1e-99999999999999999999", kEvalFailed, false},
        {"long fraction then a tiny exponent", "0." + std::string(5000, '0') + "1e-400",
         kEvalFailed, false},
        {"a megabyte of digits", std::string(1 << 20, '9'), kEvalFailed, false},
        {"a literal longer than the exact cap", "0." + std::string(3000, '7'), kEvalFailed, false},
        {"a product whose numerator outgrows the cap", Repeat("1.0000001*", 400) + "x", kEvalFailed,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const AffineParse parse = ParseAffineForm(c.text);
        EXPECT_EQ(parse.code, c.code);
        EXPECT_EQ(parse.notLinear, c.notLinear);
    }
}

TEST(ParseAffineForm, LiteralsAtTheEdgesOfTheDoubleRange) {
    const struct {
        std::string text;
        double nearest; // of the constant
    } cases[] = {
        {"1.7976931348623157e308", 1.7976931348623157e308},
        {"1.7976931348623158e308", 1.7976931348623157e308}, // below the threshold: DBL_MAX
        {"4.9e-324", 0x1p-1074},
        {"2.5e-324", 0x1p-1074}, // just above half the smallest subnormal
        {"2.4e-324", 0.0},       // below it: a zero double, yet exact and not zero
        {"1e-2400", 0.0},
        {std::string(1 << 20, '0') + "1", 1.0},
        {"1e-200*1e-200", 0.0}, // an intermediate below the double range stays exact
        {"0." + std::string(2000, '3'), 1.0 / 3},
        {Repeat("2*", 1000) + "1", 0x1p1000},
        {Repeat("0.5*", 1074) + "1", 0x1p-1074}, // a denominator of 1,074 bits
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 60));
        const AffineParse parse = ParseAffineForm(c.text);
        ASSERT_EQ(parse.code, kEvalOk);
        EXPECT_DOUBLE_EQ(NearestDouble(parse.form.c), c.nearest);
        // No literal here is zero, whatever its nearest double.
        EXPECT_NE(sgn(parse.form.c), 0);
    }
}

namespace {

// Random linear texts of the evaluator's language, with a bound on the magnitude of every
// intermediate value at the probe points, so that the evaluator's rounding can be bounded.
class LinearTextMaker {
  public:
    explicit LinearTextMaker(unsigned seed) : random_(seed) {}

    struct Made {
        std::string text;
        double bound; ///< no intermediate value exceeds this at |x|, |y| <= kMaxCoordinate
    };
    static constexpr double kMaxCoordinate = 1000;

    Made Expression(int depth) {
        switch (depth <= 0 ? Pick(3) : Pick(9)) {
        case 0:
        case 1:
            return Number();
        case 2:
            return Variable();
        case 3: {
            Made l = Expression(depth - 1), r = Expression(depth - 1);
            return {l.text + Blank() + (Pick(2) ? "+" : "-") + Blank() + r.text, l.bound + r.bound};
        }
        case 4:
        case 5: { // constant times form, either way round
            Made k = Number(), f = Expression(depth - 1);
            const bool kFirst = Pick(2);
            return {(kFirst ? k.text : Wrap(f.text)) + "*" + (kFirst ? Wrap(f.text) : k.text),
                    k.bound * f.bound};
        }
        case 6: { // form divided by a non-zero constant
            Made f = Expression(depth - 1);
            const int divisor = 1 + Pick(9);
            return {Wrap(f.text) + "/" + std::to_string(divisor), f.bound};
        }
        case 7: {
            Made f = Expression(depth - 1);
            return {"-" + Wrap(f.text), f.bound};
        }
        default: {
            Made f = Expression(depth - 1);
            return {"(" + Blank() + f.text + Blank() + ")", f.bound};
        }
        }
    }

  private:
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    std::string Blank() { return Pick(4) == 0 ? " " : ""; }
    static std::string Wrap(const std::string& text) { return "(" + text + ")"; }

    Made Number() {
        static const char* const kNumbers[] = {"0",   "1",     "2",    "3",   "0.1",    "0.3",
                                               "2.5", "1.25",  "7.75", "1e2", "2.5e-1", "1E-3",
                                               "10",  "0.125", "100",  ".5",  "3.",     "12.34"};
        const char* n = kNumbers[Pick(std::size(kNumbers))];
        return {n, std::fabs(std::strtod(n, nullptr))};
    }
    Made Variable() {
        static const char* const kVariables[] = {"x", "y", "X", "Y"};
        return {kVariables[Pick(4)], kMaxCoordinate};
    }

    std::mt19937 random_;
};

} // namespace

TEST(ParseAffineForm, AgreesWithTheEvaluatorOnGeneratedLinearTexts) {
    LinearTextMaker maker(11);
    const double points[][2] = {{0, 0}, {1, 0}, {0, 1}, {-2.5, 3.25}, {1000, -7}, {0.1, 0.7}};
    for (int i = 0; i < 1000; ++i) {
        const LinearTextMaker::Made made = maker.Expression(4);
        SCOPED_TRACE(made.text);
        const AffineParse parse = ParseAffineForm(made.text);
        ASSERT_EQ(parse.code, kEvalOk);
        // Small values are read with 64-bit rationals; a literal beyond them in front sends
        // the whole text through GMP. Both are exact, so they must agree.
        const AffineParse wide = ParseAffineForm("0*1e30+" + made.text);
        ASSERT_EQ(wide.code, kEvalOk);
        EXPECT_EQ(wide.form.a, parse.form.a);
        EXPECT_EQ(wide.form.b, parse.form.b);
        EXPECT_EQ(wide.form.c, parse.form.c);
        for (const auto& p : points) {
            int code = 99;
            const double evaluated = EvaluateExpression(made.text, code, p[0], p[1]);
            ASSERT_EQ(code, kEvalOk);
            const mpq_class exact = parse.form.a * p[0] + parse.form.b * p[1] + parse.form.c;
            // Each of the few dozen operations rounds by at most 2^-53 of the bound.
            EXPECT_NEAR(NearestDouble(exact), evaluated, 1e-13 * made.bound + 1e-300)
                << "at (" << p[0] << ", " << p[1] << ")";
        }
    }
}
