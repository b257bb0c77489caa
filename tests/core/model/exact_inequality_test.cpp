/*
 * Checks the exact rational reading of a typed constraint and of a typed objective against tables
 * of texts and expected results. ParseExactInequality has to bring both sides to one row, A x + B
 * y against C, with the variables gathered on the left and the constants on the right.
 * ParseExactObjective has to give a x + b y + constant. Expected numbers are fraction strings
 * compared as mpq_class, so there is no tolerance and 0.1 must arrive as 1/10. A refusal is
 * recognised by its status together with an absent row, or with zero coefficients for an
 * objective.
 */
#include "model/exact_inequality.h"

#include "model/inequality_parser.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr Relation kLe = Relation::LessEqual;
constexpr Relation kGe = Relation::GreaterEqual;

} // namespace

// For "2x+1≥x-y", taking x-y from both sides leaves x+y+1≥0, and moving the 1 across gives A=1,
// B=1, C=-1.
TEST(ParseExactInequality, AcceptedRowsInWorldUnits) {
    const struct {
        const char* text;
        // Owned strings, because the 1e307 case builds its 308-digit C at run time.
        std::string A, B, C;
        Relation relation;
    } cases[] = {
        {"2x+3y<=1", "2", "3", "1", kLe},
        {"\uFF12\uFF58\uFF0B\uFF13\uFF59\uFF1C\uFF11", "2", "3", "1",
         Relation::Less}, // ２ｘ＋３ｙ＜１
        {"2x+1\u2265x-y", "1", "1", "-1", kGe},
        {"x = y", "1", "-1", "0", Relation::Equal},
        {"3\u2264x", "-1", "0", "-3", kLe}, // the written direction is kept
        {"x+y\u22642.5", "1", "1", "5/2", kLe},
        {"0.1x+0.2y\u22640.3", "1/10", "1/5", "3/10", kLe},
        {"x=0.1+0.2", "1", "0", "3/10", Relation::Equal},
        {"3x-2.9x\u22641", "1/10", "0", "1", kLe},
        {"x/3+y/7>1/21", "1/3", "1/7", "1/21", Relation::Greater},
        {"x+(-y)\u22643", "1", "-1", "3", kLe},
        {"1e-11x\u22640", "1/100000000000", "0", "0", kLe},
        {"x\u22641e307", "1", "0", "1" + std::string(307, '0'), kLe},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const ExactInequalityParse parse = ParseExactInequality(c.text);
        EXPECT_EQ(parse.status, kParseAccepted);
        // Has to be fatal: the lines below dereference the optional, which is undefined when it is
        // empty.
        ASSERT_TRUE(parse.row.has_value());
        // mpq_class does not reduce a fraction it reads from a string, and equality expects
        // reduced operands, so table entries must be in lowest terms: 5/2, not 10/4.
        EXPECT_EQ(parse.row->A, mpq_class(c.A));
        EXPECT_EQ(parse.row->B, mpq_class(c.B));
        EXPECT_EQ(parse.row->C, mpq_class(c.C));
        EXPECT_EQ(parse.row->relation, c.relation);
    }
}

TEST(ParseExactInequality, RefusedRowsCarryTheDoubleParsersStatus) {
    const struct {
        const char* text;
        int status;
    } cases[] = {
        {"x+y", kParseNoRelationOrFailed},
        {"x<y\u22643", kParseMixedRelations},
        {"0x+0y\u22641", kParseNoVariable},
        {"x-x\u22641", kParseNoVariable},
        {"1<x<2", kParseNoVariable}, // the right side "x<2" is passed over
        {"x*x+y<=4", kParseMalformedSide},
        {"x*x\u22644", kParseMalformedSide},
        {"1/(x-1)\u22642", kParseMalformedSide},
        {"x+1/0\u22641", kParseNoRelationOrFailed},
        {"1e999x<1", kParseNoRelationOrFailed},
        {"1e308x\u2264-1e308x", kParseNoRelationOrFailed}, // A = 2e308
        {"x<\xFF", kParseNotUtf8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const ExactInequalityParse parse = ParseExactInequality(c.text);
        EXPECT_EQ(parse.status, c.status);
        EXPECT_FALSE(parse.row.has_value());
    }
}

// An accepted status alone does not promise a row, so callers have to test the optional before
// using it.
TEST(ParseExactInequality, MembershipTextsHaveNoRow) {
    const ExactInequalityParse parse = ParseExactInequality("x,y\u2208N");
    EXPECT_EQ(parse.status, kParseAccepted);
    EXPECT_FALSE(parse.row.has_value());
}

// The variable must survive cancellation: "x-x+1" is refused just as "3" is. A single relation
// sign is already enough for kParseMixedRelations here.
TEST(ParseExactObjective, AcceptsOnlyAffineFormsWithAVariable) {
    const struct {
        const char* text;
        int status;
        const char *a, *b, *constant;
    } cases[] = {
        {"2x+y", kParseAccepted, "2", "1", "0"},
        {"2x+y+3", kParseAccepted, "2", "1", "3"},
        {"0.1x+0.3y", kParseAccepted, "1/10", "3/10", "0"},
        {"\uFF38-\uFF12\uFF59", kParseAccepted, "1", "-2", "0"}, // Ｘ-２ｙ
        {" x + y ", kParseAccepted, "1", "1", "0"},
        {"1/x+y", kParseMalformedSide, "0", "0", "0"},
        {"x*y", kParseMalformedSide, "0", "0", "0"},
        {"x+y=5", kParseMixedRelations, "0", "0", "0"},
        {"x+y<=3", kParseMixedRelations, "0", "0", "0"},
        {"3", kParseNoVariable, "0", "0", "0"},
        {"x-x+1", kParseNoVariable, "0", "0", "0"},
        {"x+1/0", kParseNoRelationOrFailed, "0", "0", "0"},
        {"x\u2208N", kParseMalformedSide, "0", "0", "0"},
        {"", kParseMalformedSide, "0", "0", "0"},
        {"x\xC0\xAF", kParseNotUtf8, "0", "0", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const ExactObjectiveParse parse = ParseExactObjective(c.text);
        EXPECT_EQ(parse.status, c.status);
        EXPECT_EQ(parse.a, mpq_class(c.a));
        EXPECT_EQ(parse.b, mpq_class(c.b));
        EXPECT_EQ(parse.constant, mpq_class(c.constant));
    }
}
