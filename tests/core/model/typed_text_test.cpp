// Texts as students type them: look-alike signs and dashes, bracket products, the textbook's
// shorthand for several rows, and the reason given when a text is refused.

#include "model/constraint_entry.h"
#include "model/exact_inequality.h"
#include "model/membership.h"
#include "model/normalise_entry.h"
#include "row_holds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

/// The one row an entry adds, read exactly; fails the test when there is not exactly one.
ExactInequality OnlyRow(const std::string& typed) {
    const ConstraintEntry entry = CheckConstraintEntry(typed, 1);
    EXPECT_TRUE(entry.accepted) << entry.Message();
    EXPECT_EQ(entry.rows.size(), 1u);
    if (!entry.accepted || entry.rows.size() != 1)
        return {};
    const ExactInequalityParse parse = ParseExactInequality(entry.rows.front().text);
    EXPECT_TRUE(parse.row.has_value());
    return parse.row.value_or(ExactInequality{});
}

std::vector<std::string> StoredRows(const std::string& typed) {
    std::vector<std::string> out;
    for (const EntryRow& row : CheckConstraintEntry(typed, 1).rows)
        out.push_back(row.text);
    return out;
}

} // namespace

// Each typed form means the same inequality as its plain ASCII form: both are read and their
// exact coefficients compared, so the expectation is the reader's own reading of plain text.
TEST(TypedText, LookAlikesReadAsTheirPlainForms) {
    const struct {
        const char* typed;
        const char* plain;
    } cases[] = {
        {"x\uFF1C\uFF1D1", "x<=1"},                                // ＜＝ as one sign
        {"\uFF12\uFF58\uFF0B\uFF59\uFF1E\uFF1D\uFF13", "2x+y>=3"}, // all full width
        {"x\uFF1D\uFF1C1", "x<=1"},                                // ＝＜
        {"x\u22664", "x<=4"},                                      // ≦
        {"y\u2267\u22121", "y>=-1"},                               // ≧ and − (U+2212)
        {"x\u2013y<=2", "x-y<=2"},                                 // – en dash
        {"x\u2014y<=2", "x-y<=2"},                                 // — em dash
        {"x\uFE63y<=2", "x-y<=2"},                                 // ﹣ small hyphen-minus
        {"x\u2010y<=2", "x-y<=2"},                                 // ‐ hyphen
        {"2(x+y)<=4", "2x+2y<=4"},                                 // number times bracket
        {"-3(x-2y)>=1", "-3x+6y>=1"},                              //
        {"0.5(x+y)<=1", "0.5x+0.5y<=1"},                           //
        {"2\uFF08x+y\uFF09\u22644", "2x+2y<=4"},                   // full-width brackets
        {"(x+1)(2)<=3", "2x+2<=3"},                                // ")(" while linear
        {"(2)(3)(x-y)<6", "6x-6y<6"},                              //
        {"x \uFF1C\uFF1D 1", "x<=1"},                              // blanks inside
        {"\u2212x\u2212y\u2265\u22124", "-x-y>=-4"},               //
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const ExactInequality typed = OnlyRow(c.typed);
        const ExactInequality plain = OnlyRow(c.plain);
        EXPECT_EQ(typed.A, plain.A);
        EXPECT_EQ(typed.B, plain.B);
        EXPECT_EQ(typed.C, plain.C);
        EXPECT_EQ(typed.relation, plain.relation);
    }
}

TEST(TypedText, ObjectiveWithItsNameInFront) {
    const char* cases[] = {"z=2x+y",    "Z=2x+y",      "Z\uFF1D2x+y",        "\uFF3A\uFF1D2x+y",
                           " z = 2x+y", "z=2(x+0.5y)", "z=2x\u2212(\u2212y)"};
    const ExactObjectiveParse plain = ParseExactObjective("2x+y");
    ASSERT_EQ(plain.status, 0);
    for (const char* typed : cases) {
        SCOPED_TRACE(typed);
        const ExactObjectiveParse parse = ParseExactObjective(typed);
        ASSERT_EQ(parse.status, 0) << ObjectiveRefusalMessage(parse.refusal);
        EXPECT_EQ(parse.a, plain.a);
        EXPECT_EQ(parse.b, plain.b);
        EXPECT_EQ(parse.constant, plain.constant);
    }
    // Only a leading name is dropped: a second sign still makes no objective.
    EXPECT_NE(ParseExactObjective("z=x+y=5").status, 0);
    EXPECT_NE(ParseExactObjective("x+y=z").status, 0);
}

// One message builder: the first sentence stays, the reason names what to mend.
TEST(TypedText, RefusalsSayWhy) {
    const struct {
        const char* kind;
        const char* typed;
        const char* message;
    } cases[] = {
        {"not linear", "x*x+y<=4", "二元一次不等式x*x+y<=4错误!含有不是一次的项“x*x”。"},
        {"not linear, a quotient", "1/x<=2", "二元一次不等式1/x<=2错误!含有不是一次的项“1/x”。"},
        {"not linear, a bracket product", "x(x+1)<=2",
         "二元一次不等式x(x+1)<=2错误!含有不是一次的项“x*(x+1)”。"},
        {"not linear, two brackets", "(x+1)(y-1)<=0",
         "二元一次不等式(x+1)(y-1)<=0错误!含有不是一次的项“(x+1)*(y-1)”。"},
        {"no relation sign", "x+y", "二元一次不等式x+y错误!缺少不等号（<、>、≤、≥）或等号。"},
        {"two relation signs, no chain", "x<y>3",
         "二元一次不等式x<y>3错误!含有两个关系符号，又不是连写的不等式（如0≤x≤3）。"},
        {"equals in a chain", "0=x=3",
         "二元一次不等式0=x=3错误!含有两个关系符号，又不是连写的不等式（如0≤x≤3）。"},
        {"unknown letter", "x+a<=1",
         "二元一次不等式x+a<=1错误!含有不认识的字母或符号“a”，只能用x和y。"},
        {"unknown character", "x+y<=4\u3002",
         "二元一次不等式x+y<=4。错误!含有不认识的字母或符号“。”，只能用x和y。"},
        {"number out of range", "x<=1e400", "二元一次不等式x<=1e400错误!数“1e400”超出范围。"},
        {"empty side", "<=4", "二元一次不等式<=4错误!不等号的一边是空的。"},
        {"unclosed bracket", "(x+y<=4", "二元一次不等式(x+y<=4错误!括号不配对。"},
        {"unopened bracket", "x+y)<=4", "二元一次不等式x+y)<=4错误!括号不配对。"},
        {"division by zero", "x/0<=1", "二元一次不等式x/0<=1错误!除数为零。"},
        {"no variable", "0x+0y<=1", "二元一次不等式0x+0y<=1错误!不含x和y。"},
        {"operator without operand", "x+<=1",
         "二元一次不等式x+<=1错误!运算符号或括号后缺少数或字母。"},
        {"operands side by side", "xy<=1",
         "二元一次不等式xy<=1错误!“xy”中两个数或字母之间缺少运算符号。"},
        {"a refused piece of shorthand", "x>=0,y*y<=1",
         "二元一次不等式x>=0,y*y<=1错误!含有不是一次的项“y*y”。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const ConstraintEntry entry = CheckConstraintEntry(c.typed, 1);
        EXPECT_FALSE(entry.accepted);
        EXPECT_TRUE(entry.rows.empty());
        EXPECT_EQ(entry.Message(), c.message);
        // The solve without a window carries the same message.
        EXPECT_EQ(EnterConstraint(c.typed).error, c.message);
    }
}

TEST(TypedText, ObjectiveRefusalsSayWhy) {
    const struct {
        const char* typed;
        const char* message;
    } cases[] = {
        {"x*y", "目标函数错误!含有不是一次的项“x*y”。"},
        {"x+y<=3", "目标函数错误!目标函数中不能有不等号或等号（可写作z=2x+y）。"},
        {"7", "目标函数错误!不含x和y。"},
        {"2x+k", "目标函数错误!含有不认识的字母或符号“k”，只能用x和y。"},
        {"x+1e999", "目标函数错误!数“1e999”超出范围。"},
        {"(x+y", "目标函数错误!括号不配对。"},
        {"z=", "目标函数错误!目标函数是空的。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const ExactObjectiveParse parse = ParseExactObjective(c.typed);
        EXPECT_NE(parse.status, 0);
        EXPECT_EQ(ObjectiveRefusalMessage(parse.refusal), c.message);
    }
}

TEST(TypedText, ShorthandAddsOneRowPerInequality) {
    const struct {
        const char* typed;
        std::vector<std::string> rows;
    } cases[] = {
        {"x,y\u22650", {"x\u22650", "y\u22650"}},
        {"x\uFF0Cy\u22650", {"x\u22650", "y\u22650"}}, // Chinese comma
        {"x\u3001y>=0", {"x\u22650", "y\u22650"}},     // enumeration comma
        {"x, y >= 0", {"x\u22650", "y\u22650"}},
        {"x\u22650,y\u22650", {"x\u22650", "y\u22650"}},
        {"x>=0,y>=0,x+y<=4", {"x\u22650", "y\u22650", "x+y\u22644"}},
        {"0\u2264x\u22643", {"x\u22650", "x\u22643"}}, // the first link turned round
        {"1<y<4", {"y>1", "y<4"}},
        {"-1<=x+y<=5", {"x+y\u2265-1", "x+y\u22645"}},
        {"5>x>=1", {"x<5", "x\u22651"}},
        {"x<y\u22643", {"x<y", "y\u22643"}},           // both ends hold a variable: kept as written
        {"3\u2264x\u22641", {"x\u22653", "x\u22641"}}, // contradicting ends: added as written
        {"0\uFF1C\uFF1Dx\uFF1C\uFF1D2", {"x\u22650", "x\u22642"}},
        {"x,y\u2208N", {"x,y\u2208N"}}, // a membership row's comma names variables
        {"x+y<=4,", {"x+y\u22644"}},    // a trailing comma
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(StoredRows(c.typed), c.rows);
        // Each stored row is a row the add command accepts on its own, unchanged.
        for (const std::string& row : c.rows)
            EXPECT_EQ(StoredRows(row), std::vector<std::string>{row});
    }
}

// A chain means the conjunction of its links: checked point by point against the two-sided
// condition evaluated directly.
TEST(TypedText, ChainMeansBothLinksAtEveryPoint) {
    const ConstraintEntry entry = CheckConstraintEntry("-1<x+2y<=3", 1);
    ASSERT_TRUE(entry.accepted);
    ASSERT_EQ(entry.rows.size(), 2u);
    std::vector<ExactInequality> links;
    for (const EntryRow& row : entry.rows)
        links.push_back(*ParseExactInequality(row.text).row);
    for (int i = -12; i <= 12; ++i)
        for (int j = -12; j <= 12; ++j) {
            const mpq_class x(i, 4), y(j, 4);
            const mpq_class s = x + 2 * y;
            const bool expected = -1 < s && s <= 3;
            EXPECT_EQ(RowHolds(links[0], x, y) && RowHolds(links[1], x, y), expected)
                << "at (" << x << ", " << y << ")";
        }
}

TEST(TypedText, TinyNumbersStayExact) {
    const mpq_class tiny("1/1" + std::string(400, '0'));
    const ExactInequality row = OnlyRow("x<=1e-400");
    EXPECT_EQ(row.C, tiny);
    EXPECT_EQ(OnlyRow("1e-400x+y<=1").A, tiny);
    // A row whose coefficients are all tiny keeps its line for drawing.
    const ConstraintEntry entry = CheckConstraintEntry("1e-400x<=2e-400", 1);
    ASSERT_TRUE(entry.accepted);
    const InequalityParse& drawn = entry.rows.front().parse;
    ASSERT_NE(drawn.A, 0.0);
    EXPECT_DOUBLE_EQ(drawn.C / drawn.A, 2.0);
    const ExactObjectiveParse objective = ParseExactObjective("x+1e-400");
    ASSERT_EQ(objective.status, 0);
    EXPECT_EQ(objective.constant, tiny);
}

TEST(NumberSets, EachRowNamesItsSet) {
    const struct {
        const char* typed;
        NumberSet set;
    } cases[] = {
        {"x,y\u2208N", NumberSet::Naturals},
        {"x,y(-n", NumberSet::Naturals},
        {"x,y(-N", NumberSet::Naturals},
        {"x,y\uFF08\uFF0D\uFF4E", NumberSet::Naturals}, // （－ｎ
        {"x,y\u2208Z", NumberSet::Integers},
        {"x,y(-z", NumberSet::Integers},
        {"x,y(-Z", NumberSet::Integers},
        {"x,y\u2208\uFF5A", NumberSet::Integers},  // ｚ
        {"x,y\u2208\uFF3A", NumberSet::Integers},  // Ｚ
        {"x,y\uFF23\u2212z", NumberSet::Integers}, // Ｃ and the minus sign
        {"x,y\u2208R", NumberSet::Reals},
        {"x+y<=4", NumberSet::Reals},
        {"x+(-y)<=3", NumberSet::Reals}, // a bracketed negative stays an expression
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(NumberSetOf(NormaliseEntry(c.typed)), c.set);
    }
    // The narrowest set asked for wins.
    const std::vector<std::string> both{"x,y\u2208Z", "x+y\u22644", "x,y\u2208N"};
    EXPECT_EQ(NumberSetOfRows(both), NumberSet::Naturals);
    const std::vector<std::string> none{"x+y\u22644", "x,y\u2208R"};
    EXPECT_EQ(NumberSetOfRows(none), NumberSet::Reals);
}

// The entry keeps the exact row it read from the typed text instead of reading the stored text
// again: both readings must agree, whatever look-alikes, blanks and shorthand the text holds.
TEST(TypedText, EnteredRowIsTheStoredTextsRow) {
    const char* const typed[] = {
        "2x+3y<=12",         "2 x + 3 y ≤ 12",   "２ｘ＋３ｙ＜＝１２", "x - y >= -4",
        "x−y≧−4",            "0≤x≤3",            "x,y≥0",              "0.5x+1.25y=3.75",
        "(x+1)/2 < y",       "2(x+y)>=1e-3",     "3x＞＝y",            "x=<y+1",
        "-x =>  -2y",        "1e300x+y<=1",      "  x　+　y  <  7 ",   "x+y=>=3",
    };
    for (const char* text : typed) {
        SCOPED_TRACE(text);
        const EnteredConstraint entered = EnterConstraint(text);
        for (const EnteredRow& row : entered.rows) {
            const ExactInequalityParse again = ParseExactInequality(row.stored);
            ASSERT_EQ(again.row.has_value(), row.row.has_value()) << row.stored;
            if (!row.row) continue;
            EXPECT_EQ(row.row->A, again.row->A);
            EXPECT_EQ(row.row->B, again.row->B);
            EXPECT_EQ(row.row->C, again.row->C);
            EXPECT_EQ(row.row->relation, again.row->relation);
        }
    }
}
