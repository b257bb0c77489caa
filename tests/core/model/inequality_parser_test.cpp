#include "model/inequality_parser.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr Relation kLe = Relation::LessEqual;
constexpr Relation kGe = Relation::GreaterEqual;

// Values the caller had in its variables before a parse; a test of an early return checks
// that they survive.
InequalityParse Sentinel() {
    InequalityParse io;
    io.A = 7;
    io.B = 8;
    io.C = 9;
    io.relation = Relation::Greater;
    io.status = 42;
    io.normalised = "old";
    return io;
}

} // namespace

TEST(ParseInequality, AcceptedAndRejectedTexts) {
    const struct {
        const char* text;
        int precisionFactor;
        const char* normalised;
        double A, B, C;
        Relation relation;
        int status;
    } cases[] = {
        {"2x+3y<=1", 1, "2x+3y\u22641", 2, 3, 1, kLe, kParseAccepted},
        {"\uFF12\uFF58\uFF0B\uFF13\uFF59\uFF1C\uFF11", 1, "2x+3y<1", 2, 3, 1, Relation::Less,
         kParseAccepted}, // ２ｘ＋３ｙ＜１
        {"2x+1\u2265x-y", 1, "2x+1\u2265x-y", 1, 1, -1, kGe, kParseAccepted},
        {"x = y", 1, "x=y", 1, -1, 0, Relation::Equal, kParseAccepted},
        {"x\u3000+ y\uFF1D\uFF12", 1, "x+y=2", 1, 1, 2, Relation::Equal, kParseAccepted},
        {"3\u2264x", 1, "3\u2264x", -1, 0, -3, kLe, kParseAccepted}, // written direction kept
        {"x>=0", 1, "x\u22650", 1, 0, 0, kGe, kParseAccepted},
        {"x=>1", 1, "x\u22651", 1, 0, 1, kGe, kParseAccepted},
        {"x=<1", 1, "x\u22641", 1, 0, 1, kLe, kParseAccepted},
        {"y>x", 1, "y>x", -1, 1, 0, Relation::Greater, kParseAccepted},
        {"0.5x+y\u22641.5", 1, "0.5x+y\u22641.5", 0.5, 1, 1.5, kLe, kParseAccepted},
        {"\uFF38-\uFF59\uFF1E\uFF10", 1, "x-y>0", 1, -1, 0, Relation::Greater, kParseAccepted},
        {"x+y\u22641", 10, "x+y\u22641", 1, 1, 10, kLe, kParseAccepted},
        {"x+y\u22642.5", 100, "x+y\u22642.5", 1, 1, 250, kLe, kParseAccepted},
        {"0x+0y\u22641", 1, "0x+0y\u22641", 0, 0, 1, kLe, kParseNoVariable},
        {"x-x\u22641", 1, "x-x\u22641", 0, 0, 1, kLe, kParseNoVariable},
        // A number times a bracket is a product.
        {"2(x+y)\u2264x", 1, "2(x+y)\u2264x", 1, 2, 0, kLe, kParseAccepted},
        // Split at the first "<": the right side "x<2" never compiles, so A = B = 0.
        {"1<x<2", 1, "1<x<2", 0, 0, -1, Relation::Less, kParseNoVariable},
        // The same sign twice is not an error of the sign search, but of the right side.
        {"x<y<3", 1, "x<y<3", 1, 0, 0, Relation::Less, kParseMalformedSide},
        // A side that is not linear is refused and contributes nothing; its status stands
        // even though no variable is left.
        {"x*x+y<=4", 1, "x*x+y\u22644", 0, 0, 4, kLe, kParseMalformedSide},
        {"x*x\u22644", 1, "x*x\u22644", 0, 0, 4, kLe, kParseMalformedSide},
        {"1/(x-1)\u22642", 1, "1/(x-1)\u22642", 0, 0, 2, kLe, kParseMalformedSide},
        // So does a side that fails.
        {"x+1/0\u22641", 1, "x+1/0\u22641", 0, 0, 1, kLe, kParseNoRelationOrFailed},
        {"-1e308+1e308*x+1e308*x\u22640", 1, "-1e308+1e308*x+1e308*x\u22640", 0, 0, 0, kLe,
         kParseNoRelationOrFailed},
        // Coefficients beyond the double range make no line: A, or C times the factor.
        {"1e308x\u2264-1e308x", 1, "1e308x\u2264-1e308x", INFINITY, 0, 0, kLe,
         kParseNoRelationOrFailed},
        {"x\u22641e307", 100, "x\u22641e307", 1, 0, INFINITY, kLe, kParseNoRelationOrFailed},
        {"x\u22641e307", 10, "x\u22641e307", 1, 0, 1e308, kLe, kParseAccepted},
        // The coefficients are the nearest doubles of the exact values.
        {"3x-2.9x\u22641", 1, "3x-2.9x\u22641", 0.1, 0, 1, kLe, kParseAccepted},
        {"x=0.1+0.2", 1, "x=0.1+0.2", 1, 0, 0.3, Relation::Equal, kParseAccepted},
        {"0.1x+0.7y\u22640.3", 100, "0.1x+0.7y\u22640.3", 0.1, 0.7, 30, kLe, kParseAccepted},
        {"x/3\u22641", 1, "x/3\u22641", 1.0 / 3, 0, 1, kLe, kParseAccepted},
        // A bracketed negative is an expression like any other.
        {"x+(-y)\u22643", 1, "x+(-y)\u22643", 1, -1, 3, kLe, kParseAccepted},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        InequalityParse io;
        ParseInequality(c.text, c.precisionFactor, io);
        EXPECT_EQ(io.status, c.status);
        EXPECT_EQ(io.normalised, c.normalised);
        EXPECT_EQ(io.A, c.A);
        EXPECT_EQ(io.B, c.B);
        EXPECT_EQ(io.C, c.C);
        EXPECT_EQ(io.relation, c.relation);
    }
}

TEST(ParseInequality, EarlyReturnsKeepTheCallersValues) {
    const struct {
        const char* text;
        int status;             // 42: unchanged
        const char* normalised; // "old": unchanged
    } cases[] = {
        {"x,y\u2208N", 42, "old"},                          // membership text: nothing assigned
        {"x+y", kParseNoRelationOrFailed, "x+y"},           // no sign
        {"x<y\u22643", kParseMixedRelations, "x<y\u22643"}, // two different signs
        {"x<\xFF", kParseNotUtf8, "old"},
        {"x\xE2\x89", kParseNotUtf8, "old"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        InequalityParse io = Sentinel();
        ParseInequality(c.text, 1, io);
        EXPECT_EQ(io.status, c.status);
        EXPECT_EQ(io.normalised, c.normalised);
        EXPECT_EQ(io.A, 7);
        EXPECT_EQ(io.B, 8);
        EXPECT_EQ(io.C, 9);
        EXPECT_EQ(io.relation, Relation::Greater);
    }
}

TEST(ParseInequality, CapitalVariablesStillCountAsVariables) {
    // The evaluator reads X as x, so a side naming X depends on x and must be probed there;
    // otherwise an objective typed "X+y" would silently lose its x term.
    InequalityParse io;
    ParseInequality("X+Y<1", 1, io);
    EXPECT_EQ(io.status, kParseAccepted);
    EXPECT_EQ(io.A, 1);
    EXPECT_EQ(io.B, 1);
}

TEST(LinearFormText, SignsOnesAndNumbers) {
    const struct {
        double a, b;
        const char* text;
    } cases[] = {
        {2, 1, "2*x+y"},
        {-1, -3, "-x-3*y"},
        {0, 0.5, "0.5*y"},
        {1, 0, "x"},
        {0, 0, ""},
        {0, -1, "-y"},
        {1.5e20, 1, "1.5E20*x+y"},
        {1.0 / 3, 2, "0.333333333333333*x+2*y"},
        {-2, 0, "-2*x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(LinearFormText(c.a, c.b), c.text);
    }
}
