// The one solve of a problem without a window: the add path's rule for each typed row, the
// solve commands' membership rows, and the report as text and JSON.

#include "model/constraint_entry.h"
#include "optimise/answer_writer.h"
#include "optimise/solve_problem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
using Rows = std::vector<std::string>;

// Leaving the objective out gives a problem whose rows are only stored, with nothing solved and no
// objective error. An empty string is different, since it arrives as an objective that was given
// but has no text.
Problem Make(Rows rows, std::optional<std::string> objective = std::nullopt) {
    Problem problem;
    problem.constraints = std::move(rows);
    problem.objective = std::move(objective);
    return problem;
}

// The writer appends to the string it is handed, so a fresh one holds exactly the report and the
// tests can compare it whole.
std::string Text(const ProblemOutcome& outcome) {
    std::string out;
    AppendAnswerText(out, outcome.answer);
    return out;
}
} // namespace

TEST(SolveProblem, RowsAreStoredAsTheAddCommandStoresThem) {
    // Cleaned and normalised; the same text twice is one row; a membership row is kept as
    // typed after the clean-up.
    const ProblemOutcome o = SolveProblem(Make({"2X+3Y <= 1 ", "2x+3y<=1", "x,y(-n", "-x+y>=-2",
                                                "\uFF12\uFF58\uFF0B\uFF13\uFF59\uFF1C\uFF11"}));
    ASSERT_TRUE(o.ok()) << o.FirstError();
    // Five typed rows leave four stored ones. The first two become the same text and merge; the
    // escaped row is the full-width form of 2x+3y<1 and stays, because < and ≤ make different
    // rows.
    EXPECT_EQ(o.answer.constraints,
              Rows({"2x+3y\u22641", "x,y\u2208N", "-x+y\u2265-2", "2x+3y<1"}));
    // Without an objective the outcome is still ok, but only the rows are reported.
    EXPECT_FALSE(o.answer.solved);
    EXPECT_EQ(Text(o), "2x+3y\u22641\nx,y\u2208N\n-x+y\u2265-2\n2x+3y<1\n");
}

TEST(SolveProblem, ALongListKeepsOneOfEachRowAsTheAddCommandDoes) {
    // Repeats typed differently and through the shorthand, before and after the list grows
    // long; the add command's own rule, row by row, is the reference.
    const Rows kinds{"x+y<=4", "X + Y <= 4", "x,y>=0", "y>=0", "0<=x<=3", "x<=3", "x,y(-n"};
    // Every third entry comes from the seven kinds, so 40 of the 120 entries go round that list
    // more than five times and must collapse. The others all differ in text, since the pair k%50
    // and k%7 first repeats after 350 steps.
    Rows typed;
    for (int k = 0; k < 120; ++k)
        typed.push_back(k % 3 == 0 ? kinds[static_cast<std::size_t>(k / 3) % kinds.size()]
                                   : std::to_string(k % 50) + "x+y<=" + std::to_string(k % 7));
    // One typed text can yield several rows, hence the inner loop. Each row is stored against the
    // list built so far, so the comparison covers the order of the rows as well as which repeats
    // are dropped.
    Rows expected;
    for (const std::string& text : typed)
        for (const EntryRow& row : CheckConstraintEntry(text, 1).rows)
            StoreConstraintRow(expected, row.text);
    EXPECT_EQ(SolveProblem(Make(typed)).answer.constraints, expected);
}

TEST(SolveProblem, EveryRefusedRowHasTheWindowsMessageAndNothingIsSolved) {
    // The objective and two of the rows are good, so it is the refused rows alone that keep the
    // problem from being solved.
    const ProblemOutcome o =
        SolveProblem(Make({"x>=0", "x+y", "y>=0", "x<y>3", "0x+0y<=1", "2x+<1"}, "x+y"));
    ASSERT_EQ(o.refused.size(), 4u);
    // The index counts from 0 in the list as typed, accepted rows included: x+y is the second
    // entry, so it has index 1.
    EXPECT_EQ(o.refused[0].index, 1u);
    const std::string noSign = "二元一次不等式x+y错误!缺少不等号（<、>、≤、≥）或等号。";
    EXPECT_EQ(o.refused[0].message, noSign);
    EXPECT_EQ(o.refused[1].message,
              "二元一次不等式x<y>3错误!含有两个关系符号，又不是连写的不等式（如0≤x≤3）。");
    EXPECT_EQ(o.refused[2].message, "二元一次不等式0x+0y<=1错误!不含x和y。");
    EXPECT_EQ(o.refused[3].message, "二元一次不等式2x+<1错误!运算符号或括号后缺少数或字母。");
    EXPECT_EQ(o.FirstError(), noSign);
    EXPECT_FALSE(o.answer.solved);
}

TEST(SolveProblem, ObjectivesTheSetUpRefuses) {
    const std::string relation = "目标函数错误!目标函数中不能有不等号或等号（可写作z=2x+y）。";
    const std::string kForms = "目标函数可以是ax+by+c、(y-b)/(x-a)、(x-a)²+(y-b)²、√((x-a)²+(y-b)²)或|ax+by+c|。";
    // An objective of "" or blanks still counts as given, so it is refused with the bare message
    // instead of being treated as absent.
    const struct {
        const char* objective;
        std::string message;
    } cases[] = {
        {"x+y<=3", relation},
        {"x+y=5", relation},
        {"z=x+y=5", relation},
        {"7", "目标函数错误!不含x和y。"},
        {"", "目标函数错误!"}, // nothing typed: nothing to explain
        {"  ", "目标函数错误!"},
        // Read as an expression in x and y: the forms that are solved are named.
        {"x*y", "目标函数错误!含有不是一次的项“x*y”。" + kForms},
        // One letter besides x and y is a parameter; a second one is not read.
        {"2x+a+b", "目标函数错误!含有不认识的字母或符号“a”，只能用x和y。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.objective);
        // Both rows are acceptable, so the objective is the only source of error and FirstError
        // has to fall through to its message.
        const ProblemOutcome o = SolveProblem(Make({"x+y<=4", "x>=0"}, c.objective));
        EXPECT_EQ(o.objectiveError, c.message);
        EXPECT_EQ(o.FirstError(), c.message);
        EXPECT_FALSE(o.answer.solved);
    }
}

TEST(SolveProblem, SolveCommandsChangeTheMembershipRows) {
    Problem integer = Make({"x+y<=3.5", "x>=0", "y>=0"}, "X+Y");
    // The flag makes the solve append its membership row after the typed rows, which is why back()
    // finds it below.
    integer.integer = true;
    const ProblemOutcome added = SolveProblem(integer);
    ASSERT_TRUE(added.ok());
    // All whole numbers: the command's answers do not depend on the signs of x and y.
    EXPECT_EQ(added.answer.constraints.back(), "x,y\u2208Z");
    EXPECT_TRUE(added.answer.integer);

    // Without a window a typed membership row is kept and asks for its number set.
    const ProblemOutcome kept =
        SolveProblem(Make({"x,y(-n", "x+y<=3.5", "x>=0", "y>=0"}, "x+y"));
    ASSERT_TRUE(kept.ok());
    EXPECT_EQ(kept.answer.constraints,
              Rows({"x,y\u2208N", "x+y\u22643.5", "x\u22650", "y\u22650"}));
    // The problem's own flag was left unset here; the typed row alone turns on whole numbers. The
    // effect shows in the maximum, which is 3, while over the reals x+y≤3.5 would give 3.5.
    EXPECT_TRUE(kept.answer.integer);
    ASSERT_TRUE(kept.answer.maximum);
    EXPECT_EQ(kept.answer.maximum->exact, "3");
}

TEST(SolveProblem, ReportTextsOfTheWorkedExamples) {
    struct Case {
        const char* name;
        Problem problem;
        const char* text;
    };
    Problem integer = Make({"x+y<=3.5", "x>=0", "y>=0"}, "x+y");
    integer.integer = true;
    Problem tenths = Make({"x+y<=0.25", "x>=0", "y>=0"}, "x+y");
    // The coordinates are held to tenths. Under x+y≤0.25 the largest reachable sum is 0.2, met at
    // x=0, 0.1 and 0.2, hence three points in the report.
    tenths.precisionFactor = 10;
    Problem noDecimals = Make({"x+y<=2.5", "x>=0", "y>=0"}, "x+y");
    // This changes only how numbers are written. The solve is still over the reals, with a maximum
    // of 2.5 on the edge from (0,2.5) to (2.5,0), and each 2.5 is printed as 2.
    noDecimals.decimalPlaces = 0;
    // In the one-point case the closure of 3y<0, x+2y≥2 and 2x-3y<4 is just (2,0): at y=0 the last
    // two force x=2, and a negative y asks for x above 2 and below 2 at once. The strict rows
    // exclude that point, so nothing is left.
    const Case cases[] = {
        {"both optima at corners", Make({"x+y<=4", "x>=0", "y>=0"}, "2x+y"),
         "有最小值和最大值\n最小值 Zmin=0\n通过点:(0,0)\n(0,0)\n"
         "最大值 Zmax=8\n通过点:(4,0)\n(4,0)\n"},
        {"minimum on an edge, no maximum", Make({"x>=0", "y>=0", "x+y>=2"}, "x+y"),
         "有最小值,没有最大值\n最小值 Zmin=2\n通过点:(0,2)\n(0,2) (2,0)\n"
         "其解为连接点(0,2)和点(2,0)之间线段上的所有点\n"},
        {"whole numbers list every tie and count them", integer,
         "有最小值和最大值\n最小值 Zmin=0\n通过点:(0,0)\n(0,0)\n"
         "最大值 Zmax=3\n通过点:(0,3)\n(0,3) (1,2) (2,1) (3,0)\n"
         "共4个最优整数解：(0,3)，(1,2)，(2,1)，(3,0)\n"},
        {"tenths", tenths,
         "有最小值和最大值\n最小值 Zmin=0\n通过点:(0,0)\n(0,0)\n"
         "最大值 Zmax=0.2\n通过点:(0,0.2)\n(0,0.2) (0.1,0.1) (0.2,0)\n"
         "共3个最优解：(0,0.2)，(0.1,0.1)，(0.2,0)\n"},
        {"no decimals: halves to even", noDecimals,
         "有最小值和最大值\n最小值 Zmin=0\n通过点:(0,0)\n(0,0)\n"
         "最大值 Zmax=2\n通过点:(0,2)\n(0,2) (2,0)\n"
         "其解为连接点(0,2)和点(2,0)之间线段上的所有点\n"},
        {"empty region", Make({"x+y<=-1", "x>=0", "y>=0"}, "x+y"),
         "没有最小值和最大值\n可行域是空集\n"},
        {"strict rows leave nothing of a one-point closure",
         Make({"3y<0", "x+2y>=2", "2x-3y<4"}, "x+y"), "没有最小值和最大值\n可行域是空集\n"},
        {"a strict row along a segment closure", Make({"x+y<=2", "x+y>2", "x>=0", "y>=0"}, "x"),
         "没有最小值和最大值\n可行域是空集\n"},
        {"constant of the objective", Make({"x+y<=4", "x>=0", "y>=0"}, "2x+y+3"),
         "有最小值和最大值\n最小值 Zmin=3\n通过点:(0,0)\n(0,0)\n"
         "最大值 Zmax=11\n通过点:(4,0)\n(4,0)\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProblemOutcome o = SolveProblem(c.problem);
        // An empty region is an answer and not an error, so ok() must hold for those cases too.
        ASSERT_TRUE(o.ok()) << o.FirstError();
        EXPECT_EQ(Text(o), c.text);
    }
}

TEST(SolveProblem, JsonCarriesTheExactAnswerBesideTheDouble) {
    const ProblemOutcome o = SolveProblem(Make({"x+y<=4", "x>=0", "y>=0", "x-y<=1"}, "2x+y"));
    ASSERT_TRUE(o.ok());
    std::string json;
    AppendAnswerJson(json, o.answer);
    // The rows x+y≤4 and x-y≤1 meet at (2.5,1.5), where 2x+y is 6.5, or 13/2. The keys stand in
    // alphabetical order and the whole text is compared, so a new or moved key fails here.
    EXPECT_EQ(json,
              "{\"accuracy\":1,\"constraints\":[\"x+y\u22644\",\"x\u22650\",\"y\u22650\","
              "\"x-y\u22641\"],\"kind\":\"linear\",\"maximum\":{\"exact\":\"13/2\",\"face\":\"point\","
              "\"infinite\":false,\"points\":[[2.5,1.5]],"
              "\"points_exact\":[[\"5/2\",\"3/2\"]],\"text\":\"6.5\",\"value\":6.5},"
              "\"minimum\":{\"exact\":\"0\",\"face\":\"point\",\"infinite\":false,"
              "\"points\":[[0,0]],\"points_exact\":[[\"0\",\"0\"]],"
              "\"text\":\"0\",\"value\":0},\"mode\":\"real\",\"result\":\"有最小值和最大值\"}\n");

    std::string batch;
    // The id is inserted as finished JSON, so the caller supplies the quotes. It goes ahead of the
    // alphabetical keys, and rfind from position 0 tests only the start of the text.
    AppendAnswerJson(batch, o.answer, "\"p1\"");
    EXPECT_EQ(batch.rfind("{\"id\":\"p1\",\"accuracy\":1,", 0), 0u) << batch;
}

TEST(SolveProblem, DecimalPlacesFollowTheAccuracyUnlessGiven) {
    // With no places given, accuracy 1 yields factor 100, that is two decimals, while 10 and 100
    // keep their own factor. Given places win over the accuracy: 3 makes 10^3 = 1000 and 0 makes
    // 10^0 = 1.
    EXPECT_EQ(DecimalFactorAfter(1, std::nullopt), 100);
    EXPECT_EQ(DecimalFactorAfter(10, std::nullopt), 10);
    EXPECT_EQ(DecimalFactorAfter(100, std::nullopt), 100);
    EXPECT_EQ(DecimalFactorAfter(10, 3), 1000);
    EXPECT_EQ(DecimalFactorAfter(1, 0), 1);
}
