/*
 * Checks the value and the code that EvaluateExpression gives for a text at a point (x, y). Tables
 * of cases go through one shared checker and sort texts into three outcomes: evaluated, malformed,
 * or well formed but failed in the arithmetic. In the last two the value must be 0, so a caller
 * can tell a real zero from a refusal only by the code. Separate tests cover what a table
 * comparison would miss or express badly: non-finite arguments, the sign of zero and the nesting
 * limit.
 */
#include "model/evaluate_expression.h"
#include "model/model_limits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

struct EvalCase {
    const char* text;
    double x, y;
    int code;
    double value;
};

// Takes a pointer range so that arrays of different lengths share one checker. The trace names the
// text and the point, since a failure inside the loop would otherwise not say which case it was.
void ExpectCases(const EvalCase* begin, const EvalCase* end) {
    for (const EvalCase* c = begin; c != end; ++c) {
        SCOPED_TRACE(std::string("\"") + c->text + "\" at (" + std::to_string(c->x) + ", " +
                     std::to_string(c->y) + ")");
        // Preset to a definite value, so that a call which left the code unset would not be judged
        // on an indeterminate one.
        int code = 99;
        const double value = EvaluateExpression(c->text, code, c->x, c->y);
        EXPECT_EQ(code, c->code);
        // Allows a difference of 4 units in the last place, enough for sums such as 0.1 + 0.3. It
        // also takes -0.0 for 0.0, which is why the sign of zero has its own test.
        EXPECT_DOUBLE_EQ(value, c->value);
    }
}

} // namespace

TEST(EvaluateExpression, ValuesOfWellFormedText) {
    // The chained operators are chosen so that the grouping shows: taken from the right, 2-3-4
    // would give 3 instead of -5, and 8/4/2 would give 4 instead of 1.
    const EvalCase cases[] = {
        {"2*x+3*y", 0, 0, kEvalOk, 0},      {"2*x+3*y", 1, 0, kEvalOk, 2},
        {"2*x+3*y", 0, 1, kEvalOk, 3},      {"X+Y", 1, 0, kEvalOk, 1},
        {"x+Y", 2, 5, kEvalOk, 7},          {"1E-5*x", 1, 0, kEvalOk, 0.00001},
        {"1e-5*x", 1, 0, kEvalOk, 0.00001}, {"1.5E20", 0, 0, kEvalOk, 1.5e20},
        {"1.5E+2", 0, 0, kEvalOk, 150},     {"1/x", 1, 0, kEvalOk, 1},
        {"-x*-y", 2, 3, kEvalOk, 6},        {"-x+1", 3, 0, kEvalOk, -2},
        {"x-2.5*y", 1, 1, kEvalOk, -1.5},   {"2-3-4", 0, 0, kEvalOk, -5}, // left associative
        {"8/4/2", 0, 0, kEvalOk, 1},                                      // left associative
        {"2+3*4", 0, 0, kEvalOk, 14},                                     // * binds tighter
        {"(2+3)*4", 0, 0, kEvalOk, 20},     {"-(2+3)", 0, 0, kEvalOk, -5},
        {"--x", 4, 0, kEvalOk, 4},          {"+-+x", 4, 0, kEvalOk, -4},
        {"2*-x", 4, 0, kEvalOk, -8},        {"2--3", 0, 0, kEvalOk, 5},
        {" x + 1 ", 1, 0, kEvalOk, 2},   // blanks between tokens and at the ends
        {"\tx\t*\t2", 3, 0, kEvalOk, 6}, // tabs are blanks too
        {"- ( x )", 3, 0, kEvalOk, -3},     {".5", 0, 0, kEvalOk, 0.5},
        {"5.", 0, 0, kEvalOk, 5},           {"5.e1", 0, 0, kEvalOk, 50},
        {"007", 0, 0, kEvalOk, 7},          {"1/3", 0, 0, kEvalOk, 1.0 / 3},
        {"1e-400", 0, 0, kEvalOk, 0}, // underflows to zero, not a failure
        {"((((x))))", 9, 0, kEvalOk, 9},    {"0.1*x+0.2*y+0.3", 1, 0, kEvalOk, 0.1 + 0.3},
    };
    ExpectCases(std::begin(cases), std::end(cases));
}

// Products must be written out, so 2x and xy are refused. Blanks and tabs may separate tokens, but
// a carriage return or line break may not, and a number cannot be split by a blank.
TEST(EvaluateExpression, TextOutsideTheLanguageIsMalformed) {
    const EvalCase cases[] = {
        {"", 0, 0, kEvalMalformed, 0},
        {"   ", 0, 0, kEvalMalformed, 0},
        {"2x", 1, 0, kEvalMalformed, 0},
        {"xy", 1, 1, kEvalMalformed, 0},
        {")x", 1, 0, kEvalMalformed, 0},
        {"2*(x", 1, 0, kEvalMalformed, 0},
        {"x)", 1, 0, kEvalMalformed, 0},
        {"()", 0, 0, kEvalMalformed, 0},
        {"x<2", 1, 0, kEvalMalformed, 0},
        {"x=1", 1, 0, kEvalMalformed, 0},
        {"x,y", 1, 0, kEvalMalformed, 0},
        {"\"1\"", 0, 0, kEvalMalformed, 0},
        {"x:1", 0, 0, kEvalMalformed, 0},
        {"x\r\n", 0, 0, kEvalMalformed, 0},
        {"a", 0, 0, kEvalMalformed, 0},
        {"z+1", 0, 0, kEvalMalformed, 0},
        {"sin(x)", 0, 0, kEvalMalformed, 0},
        {"2^3", 0, 0, kEvalMalformed, 0},
        {"x**y", 0, 0, kEvalMalformed, 0},
        {"x*", 0, 0, kEvalMalformed, 0},
        {"-", 0, 0, kEvalMalformed, 0},
        {"1 2", 0, 0, kEvalMalformed, 0},
        {"1.2.3", 0, 0, kEvalMalformed, 0},
        {".", 0, 0, kEvalMalformed, 0},
        {"1e", 0, 0, kEvalMalformed, 0},
        {"1e+", 0, 0, kEvalMalformed, 0},
        {"1ex", 0, 0, kEvalMalformed, 0},
        {"x2", 0, 0, kEvalMalformed, 0},
        {"&H10", 0, 0, kEvalMalformed, 0},
        {"\xEF\xBC\x92", 0, 0, kEvalMalformed, 0}, // full-width 2
        {"x\xE2\x89\xA4"
         "1",
         0, 0, kEvalMalformed, 0},          // x≤1
        {"1/0+)", 0, 0, kEvalMalformed, 0}, // malformed wins over a failing division
    };
    ExpectCases(std::begin(cases), std::end(cases));
}

TEST(EvaluateExpression, FailedEvaluationGivesOneAndZero) {
    // One failing step fails the whole text, whatever follows: 1e400*0 is not rescued by the zero,
    // and 1/x+1/y at (1,0) fails although its first term is 1.
    const EvalCase cases[] = {
        {"1/x", 0, 0, kEvalFailed, 0},
        {"0/0", 0, 0, kEvalFailed, 0},
        {"x/(y-y)", 1, 1, kEvalFailed, 0},
        {"1e308*10", 0, 0, kEvalFailed, 0},
        {"1e308*10/10", 0, 0, kEvalFailed, 0}, // an intermediate overflow counts
        {"-1e308-1e308", 0, 0, kEvalFailed, 0},
        {"1e400", 0, 0, kEvalFailed, 0}, // a literal beyond the range
        {"1e400*0", 0, 0, kEvalFailed, 0},
        {"1/x+1/y", 1, 0, kEvalFailed, 0},
    };
    ExpectCases(std::begin(cases), std::end(cases));
}

TEST(EvaluateExpression, NonFiniteArgumentsFail) {
    int code = 0;
    EXPECT_EQ(EvaluateExpression("x", code, INFINITY, 0), 0.0);
    EXPECT_EQ(code, kEvalFailed);
    // A zero factor does not hide the NaN: 0 times NaN is NaN, so the result is not finite and the
    // evaluation fails.
    EXPECT_EQ(EvaluateExpression("0*y", code, 0, NAN), 0.0);
    EXPECT_EQ(code, kEvalFailed);
    EXPECT_EQ(EvaluateExpression("1", code, NAN, NAN), 1.0); // unused variables do not matter
    // The code still held kEvalFailed from the call before, so this also shows that a success
    // overwrites it.
    EXPECT_EQ(code, kEvalOk);
}

TEST(EvaluateExpression, ZeroHasNoSign) {
    int code = 1;
    const double value = EvaluateExpression("-x", code, 0, 0);
    EXPECT_EQ(code, kEvalOk);
    // Negating 0.0 gives -0.0 in IEEE arithmetic, and -0.0 == 0.0 holds, so only signbit can tell
    // the two apart.
    EXPECT_FALSE(std::signbit(value));
}

TEST(EvaluateExpression, NestingUpToTheLimit) {
    // Wraps x in the given number of bracket pairs: nested(2) is "((x))".
    auto nested = [](int depth) {
        return std::string(static_cast<std::size_t>(depth), '(') + "x" +
               std::string(static_cast<std::size_t>(depth), ')');
    };
    int code = 99;
    EXPECT_EQ(EvaluateExpression(nested(kMaxExpressionNesting), code, 5, 0), 5.0);
    EXPECT_EQ(code, kEvalOk);
    // One pair beyond the limit counts as malformed, not as a failed evaluation, and gives 0
    // instead of the 5 that x holds.
    EXPECT_EQ(EvaluateExpression(nested(kMaxExpressionNesting + 1), code, 5, 0), 0.0);
    EXPECT_EQ(code, kEvalMalformed);
}
