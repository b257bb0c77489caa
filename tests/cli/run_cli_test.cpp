// lumeqa-cli in-process, without Qt: the add path, the reports and the error exits.

#include "run_tool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(RunCli, StoresRowsAsTheAddCommandDoes) {
    // Once spaces are dropped and letters lowered, the first two arguments are the same row and
    // are stored once. The -- is needed for the last row, which starts with a minus sign.
    const CliRun run = RunTool({"2X+3Y <= 1 ", "2x+3y<=1", "x,y(-n", "--", "-x+y>=-2"});
    EXPECT_EQ(run.status, kCliExitDone);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, "2x+3y\u22641\nx,y\u2208N\n-x+y\u2265-2\n");
}

TEST(RunCli, ReportsBothOptimaAsText) {
    const CliRun run = RunTool({"-z", "2x+y", "x+y<=4", "x>=0", "y>=0"});
    ASSERT_EQ(run.status, kCliExitDone) << run.err;
    // Each optimum prints its value, the points it passes through and then the solutions. On this
    // triangle 2x+y is 0 at (0,0), 4 at (0,4) and 8 at (4,0).
    EXPECT_EQ(run.out, "有最小值和最大值\n最小值 Zmin=0\n通过点:(0,0)\n(0,0)\n"
                       "最大值 Zmax=8\n通过点:(4,0)\n(4,0)\n");
}

TEST(RunCli, ErrorsLeaveStandardOutputEmpty) {
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        int status;
        std::string err; ///< whole text, or its start when it ends in the usage
    };
    // The first case puts a bad row between good ones and asks for JSON, so it also shows that no
    // partial answer is printed before the refusal.
    const Case cases[] = {
        {"bad row",
         {"--json", "x>=0", "x+y", "y>=0"},
         kCliExitBadInput,
         "二元一次不等式x+y错误!缺少不等号（<、>、≤、≥）或等号。\n"},
        {"bad objective",
         {"--json", "-z", "x+y<=3", "x+y<=4"},
         kCliExitBadInput,
         "目标函数错误!目标函数中不能有不等号或等号（可写作z=2x+y）。\n"},
        {"blank objective", {"-z", "  ", "x+y<=4"}, kCliExitBadInput, "目标函数错误!\n"},
        {"objective not linear",
         {"-z", "1/x+y", "x+y<=4"},
         kCliExitBadInput,
         "目标函数错误!含有不是一次的项“1/x”。目标函数可以是ax+by+c、(y-b)/(x-a)、(x-a)²+(y-b)²、√((x-a)²+(y-b)²)或|ax+by+c|。\n"},
        {"objective with an equation",
         {"-z", "x+y=5", "x+y<=4"},
         kCliExitBadInput,
         "目标函数错误!目标函数中不能有不等号或等号（可写作z=2x+y）。\n"},
        {"row not linear",
         {"-z", "x+y", "x*x+y<=4", "x>=0", "y>=0"},
         kCliExitBadInput,
         "二元一次不等式x*x+y<=4错误!含有不是一次的项“x*x”。\n"},
        {"option Qt would claim",
         {"x>=0", "--", "-style"},
         kCliExitBadInput,
         "二元一次不等式-style错误!缺少不等号（<、>、≤、≥）或等号。\n"},
        {"leading minus without --",
         {"x>=0", "-x+y<=2"},
         kCliExitBadInput,
         "lumeqa-cli: unknown option '-x+y<=2'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CliRun run = RunTool(c.arguments);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.out, "");
        // Matching at position 0 accepts both a complete message and one that goes on with the
        // usage text.
        EXPECT_EQ(run.err.rfind(c.err, 0), 0u) << run.err;
    }
}

TEST(RunCli, ExactAnswersOfRowsTheDoubleSearchGotWrong) {
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        const char* out;
    };
    // In the first case 1e307 is near the top of the double range but still finite, and adding 1
    // does not change the printed value. In the second the row means x≤3+y, so y=1 allows x=4 and
    // the maximum is 5; its "(-" looks like the typed sign in x,y(-n. In the third the region has
    // no corner, so (0,3) stands for the whole line y=3.
    const Case cases[] = {
        {"huge finite optimum prints as a number",
         {"-z", "x+y", "x<=1e307", "x>=0", "y>=0", "y<=1"},
         "有最小值和最大值\n最小值 Zmin=0\n通过点:(0,0)\n(0,0)\n"
         "最大值 Zmax=1E307\n通过点:(1E307,1)\n(1E307,1)\n"},
        {"bracketed negative is a row, not a membership sign",
         {"-z", "x+y", "x+(-y)<=3", "x>=0", "y>=0", "y<=1"},
         "有最小值和最大值\n最小值 Zmin=0\n通过点:(0,0)\n(0,0)\n"
         "最大值 Zmax=5\n通过点:(4,1)\n(4,1)\n"},
        {"objective along a boundary without corners",
         {"-z", "y", "y<=3"},
         "有最大值,没有最小值\n最大值 Zmax=3\n通过点:(0,3)\n(0,3)\n"
         "其解为直线 y=3 上的所有点\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CliRun run = RunTool(c.arguments);
        EXPECT_EQ(run.status, kCliExitDone) << run.err;
        EXPECT_EQ(run.out, c.out);
    }
}

TEST(RunCli, HelpGoesToStandardOutput) {
    const CliRun run = RunTool({"--help"});
    EXPECT_EQ(run.status, kCliExitDone);
    // Only the beginning is fixed, so the list of options can grow without touching this test.
    EXPECT_EQ(run.out.rfind("usage: lumeqa-cli", 0), 0u);
    EXPECT_EQ(run.err, "");
}

TEST(RunCli, JsonWithoutObjectiveHasTheStoredRowsAndNoResult) {
    // An accuracy typed as 0.1 appears as 10 in the answer. With no objective there is nothing to
    // optimise, so both optima and the result are null while the rows are still listed.
    const CliRun run = RunTool({"--json", "--accuracy", "0.1", "x+y<=4", "x>=0"});
    ASSERT_EQ(run.status, kCliExitDone) << run.err;
    EXPECT_EQ(run.out, "{\"accuracy\":10,\"constraints\":[\"x+y\u22644\",\"x\u22650\"],"
                       "\"maximum\":null,\"minimum\":null,\"mode\":\"real\",\"result\":null}\n");
}

TEST(RunCli, APictureThatCannotBeDrawnExitsOne) {
    // RunTool hands the tool the name no-window-program, so the export fails; the message has to
    // name that program, and standard output stays empty.
    const CliRun run = RunTool({"--export", "p.png", "x>=0"});
    EXPECT_EQ(run.status, kCliExitWriteFailed);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("no-window-program"), std::string::npos) << run.err;
}

TEST(RunCli, TypedFormsAndShorthandAreStoredRowByRow) {
    const CliRun run = RunTool({"x\uFF0Cy\u22650", "x\uFF0B2y\uFF1C\uFF1D8", "--",
                                "\u2212x+2(y\u22121)\u22643", "1<=x<=6"});
    ASSERT_EQ(run.status, kCliExitDone) << run.err;
    // The row x，y≥0 splits into one row per letter and 1<=x<=6 into one per bound, so four
    // arguments give six stored rows.
    EXPECT_EQ(run.out, "x\u22650\ny\u22650\nx+2y\u22648\n-x+2(y-1)\u22643\nx\u22651\nx\u22646\n");
}

// A membership row is never dropped: it asks for its number set as --integer does.
TEST(RunCli, MembershipRowsAskForTheirNumberSet) {
    // The lower bound -3.2 separates the number sets: the minimum of y is -3.2 for real numbers,
    // -3 for whole numbers and 0 for natural numbers.
    const std::vector<std::string> strip{"-z", "y", "--", "y<=2.5", "y>=-3.2", "-1<=x<=1"};
    const struct {
        const char* name;
        std::vector<std::string> extra;
        const char* minimum; // the line that names the minimum
    } cases[] = {
        {"real", {}, "最小值 Zmin=-3.2\n"},
        {"typed N", {"x,y(-n"}, "最小值 Zmin=0\n"},
        {"typed Z", {"x,y(-z"}, "最小值 Zmin=-3\n"},
        {"full-width N", {"x,y\u2208\uFF2E"}, "最小值 Zmin=0\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> arguments = strip;
        // The rows already contain --, so whatever is appended here is read as a row.
        arguments.insert(arguments.end(), c.extra.begin(), c.extra.end());
        const CliRun run = RunTool(arguments);
        ASSERT_EQ(run.status, kCliExitDone) << run.err;
        EXPECT_NE(run.out.find(c.minimum), std::string::npos) << run.out;
    }
    // --integer searches all whole numbers and says so with its row.
    std::vector<std::string> integer = strip;
    // The option has to go in front: placed after the -- it would be read as a row.
    integer.insert(integer.begin(), "--integer");
    const CliRun run = RunTool(integer);
    ASSERT_EQ(run.status, kCliExitDone) << run.err;
    EXPECT_NE(run.out.find("最小值 Zmin=-3\n"), std::string::npos) << run.out;
}
