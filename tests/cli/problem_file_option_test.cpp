// lumeqa-cli --file: the file's problem answered as the command line would answer it, options
// on the command line winning and its constraints following the file's rows; a bad file exits
// 2 with the reader's message.

#include "run_tool.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The text ends in the object's closing brace, which the fractions variant below relies on.
const char* kTriangle =
    R"({"format":"lumeqa","version":1,"constraints":[{"text":"x+y≤4"},{"text":"x≥0"},)"
    R"({"text":"y≥0"}],"objective":{"text":"2x+y","on":true},"decimals":1})";

TEST(CliProblemFile, AnswersAsTheSameCommandLine) {
    TempFolder folder;
    ASSERT_TRUE(folder.ok());
    const std::string file = folder.Write("triangle.lumeqa", kTriangle);
    std::string withFractions = kTriangle;
    // Inserting before the last character puts the new member inside the closing brace, so the
    // text stays valid JSON.
    withFractions.insert(withFractions.size() - 1, R"(,"fractions":true)");
    const std::string fractions = folder.Write("fractions.lumeqa", withFractions);
    struct Case {
        std::vector<std::string> withFile;
        std::vector<std::string> same;
    };
    // The second member of each case spells out what the file stands for. An option given beside
    // the file replaces the file's value: -z x-y replaces 2x+y, and --decimals 0 replaces 1. Rows
    // after -- come behind the file's rows, and the whole output is compared.
    const Case cases[] = {
        {{"--file", file}, {"--decimals", "1", "-z", "2x+y", "x+y<=4", "x>=0", "y>=0"}},
        {{"--file", file, "-z", "x-y"}, {"--decimals", "1", "-z", "x-y", "x+y<=4", "x>=0", "y>=0"}},
        {{"--json", "--file", file, "--", "x<=3"},
         {"--json", "--decimals", "1", "-z", "2x+y", "x+y<=4", "x>=0", "y>=0", "x<=3"}},
        {{"--file", file, "--integer", "--decimals", "0", "--", "x+2y<=5.5"},
         {"--integer", "--decimals", "0", "-z", "2x+y", "x+y<=4", "x>=0", "y>=0", "x+2y<=5.5"}},
        // The maximum at (3/2, 5/2): 11/2 as a fraction, 5.5 without.
        {{"--file", fractions, "--", "3x+y<=7"},
         {"--fractions", "--decimals", "1", "-z", "2x+y", "x+y<=4", "x>=0", "y>=0", "3x+y<=7"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.withFile.back());
        const CliRun viaFile = RunTool(c.withFile);
        const CliRun direct = RunTool(c.same);
        EXPECT_EQ(viaFile.status, 0) << viaFile.err;
        EXPECT_EQ(viaFile.out, direct.out);
    }
    // The pairs above would also match if fractions had no effect on either side. These two files
    // differ only in that member, so the output has to change.
    EXPECT_NE(RunTool({"--file", fractions, "--", "3x+y<=7"}).out,
              RunTool({"--file", file, "--", "3x+y<=7"}).out)
        << "the file's fractions made no difference";
}

TEST(CliProblemFile, BadFilesExitTwoWithTheReadersMessage) {
    TempFolder folder;
    ASSERT_TRUE(folder.ok());
    const std::string notJson = folder.Write("broken.lumeqa", "{\"format\": ");
    const std::string badRow = folder.Write(
        "badrow.lumeqa", R"({"format":"lumeqa","version":1,"constraints":[{"text":"x+y"}]})");
    // The last path is only built and no file is written there, which gives the case of a file
    // that cannot be opened.
    for (const std::string& file : {notJson, badRow, folder.File("missing.lumeqa")}) {
        SCOPED_TRACE(file);
        // The second file has no objective; passing one here leaves its row x+y, which lacks an
        // inequality sign, as the thing to refuse.
        const CliRun run = RunTool({"--file", file, "-z", "x+y"});
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.out.empty());
        // Only the file's base name is looked for, since the rest of the message differs between
        // the three faults.
        EXPECT_NE(run.err.find(file.substr(file.rfind('/') + 1)), std::string::npos) << run.err;
    }
}
TEST(CliProblemFile, NaturalNumberRowsAndShorthandInAFile) {
    TempFolder folder;
    ASSERT_TRUE(folder.ok());
    // A file that holds "x,y∈N" keeps it and is answered in natural numbers.
    const std::string file = folder.Write(
        "strip.lumeqa",
        R"({"format":"lumeqa","version":1,"constraints":[{"text":"y<=2.5"},{"text":"y>=-3.2"},)"
        R"({"text":"-2<=x<=2"},{"text":"x,y∈N"}],"objective":{"text":"z=x+y","on":true}})");
    const CliRun run = RunTool({"--file", file});
    ASSERT_EQ(run.status, 0) << run.err;
    // The chained row -2<=x<=2 counts as the two rows x>=-2 and x<=2, and the objective z=x+y as
    // x+y.
    EXPECT_EQ(run.out, RunTool({"-z", "x+y", "--", "y<=2.5", "y>=-3.2", "x>=-2", "x<=2",
                                "x,y\u2208N"})
                           .out);
    // Natural numbers start at 0, so the minimum is at (0,0). Whole numbers would give -2-3=-5 and
    // real numbers -5.2.
    EXPECT_NE(run.out.find("最小值 Zmin=0\n"), std::string::npos) << run.out;

    const std::string refused = folder.Write(
        "refused.lumeqa",
        R"({"format":"lumeqa","version":1,"constraints":[{"text":"x*x<=4"}]})");
    const CliRun bad = RunTool({"--file", refused, "-z", "x"});
    EXPECT_EQ(bad.status, 2);
    // The message quotes the row as typed and then the term that is not linear.
    EXPECT_NE(bad.err.find("二元一次不等式x*x<=4错误!含有不是一次的项“x*x”。"), std::string::npos)
        << bad.err;
}
} // namespace
