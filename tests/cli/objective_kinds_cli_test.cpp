// The tool on slope, distance and absolute-value objectives: a problem file's objective text
// is read back as typed, the batch mode answers each kind with its JSON kind, and --steps
// gives the kind's own steps.

#include "batch.h"
#include "run_tool.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// The problem file spells its rows with ≤ and ≥ and the command line with <= and >=, so equal
// output shows that both spellings reach the same problem.
TEST(CliObjectiveKinds, ProblemFileKeepsTheObjectiveText) {
    TempFolder folder;
    ASSERT_TRUE(folder.ok());
    const std::string file = folder.Write(
        "distance.lumeqa",
        R"j({"format":"lumeqa","version":1,"constraints":[{"text":"x+y≤4"},{"text":"x≥1"},)j"
        R"j({"text":"y≥1"}],"objective":{"text":"√((x-3)²+y²)","on":true},"fractions":true})j");
    const CliRun run = RunTool({"--file", file});
    ASSERT_EQ(run.status, 0) << run.err;
    // The value is the distance from (3,0). Over the corners (1,1), (3,1) and (1,3) it is √5, 1
    // and √13, so the maximum lies at (1,3).
    EXPECT_NE(run.out.find("最大值 Zmax=√13\n通过点:(1,3)\n"), std::string::npos) << run.out;
    EXPECT_EQ(run.out, RunTool({"--fractions", "-z", "√((x-3)²+y²)", "x+y<=4", "x>=1", "y>=1"}).out);
}

TEST(CliObjectiveKinds, BatchNamesTheKindOfEachAnswer) {
    TempFolder folder;
    ASSERT_TRUE(folder.ok());
    const std::string rows = R"j("constraints":["x+y<=4","x>=0","y>=0"])j";
    std::string lines;
    for (const char* objective : {"(y+1)/(x+1)", "x^2+y^2-2x", "abs(x-y)", "2x+y"})
        lines += "{" + rows + ",\"objective\":\"" + objective + "\"}\n";
    const std::string in = folder.Write("kinds.jsonl", lines);
    const std::string outName = folder.File("answers.jsonl");
    std::FILE* inFile = std::fopen(in.c_str(), "rb");
    std::FILE* outFile = std::fopen(outName.c_str(), "wb");
    // The assertion leaves the test when either file failed to open, so RunBatch is not given a
    // null stream.
    ASSERT_TRUE(inFile && outFile);
    EXPECT_EQ(RunBatch(inFile, outFile), 0);
    // Closing flushes the buffered answers, which must be on disk before Read opens the file by
    // name.
    std::fclose(inFile);
    std::fclose(outFile);
    CliRun run;
    run.out = TempFolder::Read(outName);
    // Each search starts where the last match was found, so the kinds must appear in the order of
    // the objectives and not merely somewhere in the output.
    std::size_t at = 0;
    for (const char* kind : {"slope", "distance", "abs", "linear"}) {
        const std::size_t found = run.out.find(std::string("\"kind\":\"") + kind + "\"", at);
        ASSERT_NE(found, std::string::npos) << kind << "\n" << run.out;
        at = found;
    }
}

TEST(CliObjectiveKinds, StepsAreTheKindsOwn) {
    const CliRun run = RunTool({"--steps", "-z", "|x+y-6|", "x+y<=4", "x>=0", "y>=0"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("二、目标函数的几何意义"), std::string::npos) << run.out;
    // On this triangle x+y runs from 0 to 4, so |x+y-6| runs from 6 down to 2.
    EXPECT_NE(run.out.find("z的最小值为2"), std::string::npos) << run.out;
}

} // namespace
