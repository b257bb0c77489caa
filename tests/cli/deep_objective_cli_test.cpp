// An objective of 100,000 brackets (200 KB) refused by lumeqa-cli with the message a row
// nested too deeply gets, from -z, from a problem file and from a batch line, without the
// stack running out on the way.

#include "batch.h"

#include "batch_files.h"
#include "run_tool.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string kDeep = std::string(100000, '(') + "x^2+y^2" + std::string(100000, ')');
const std::string kNestingMessage = "目标函数错误!符号“(”用法有误。";

TEST(DeepObjective, RefusedFromTheCommandLineAndAProblemFile) {
    const CliRun typed = RunTool({"-z", kDeep, "x+y<=4", "x>=0", "y>=0"});
    EXPECT_EQ(typed.status, 2);
    EXPECT_EQ(typed.err, kNestingMessage + "\n");
    EXPECT_EQ(typed.out, "");

    TempFolder folder;
    ASSERT_TRUE(folder.ok());
    const std::string file = folder.Write(
        "deep.lumeqa", R"({"format":"lumeqa","version":1,"constraints":[{"text":"x+y≤4"},)"
                       R"({"text":"x≥0"},{"text":"y≥0"}],"objective":{"text":")" +
                           kDeep + R"(","on":true}})");
    const CliRun fromFile = RunTool({"--file", file});
    EXPECT_EQ(fromFile.status, 2);
    EXPECT_EQ(fromFile.err, kNestingMessage + "\n");
}

TEST(DeepObjective, RefusedOnItsBatchLineWhileTheNextIsAnswered) {
    const BatchRun run = OverFiles(
        R"({"id":1,"constraints":["x+y<=4","x>=0","y>=0"],"objective":")" + kDeep + "\"}\n" +
            R"({"id":2,"constraints":["x+y<=4","x>=0","y>=0"],"objective":"x^2+y^2"})" + "\n",
        [](std::FILE* in, std::FILE* out) { return RunBatch(in, out); });
    const std::string firstLine = run.out.substr(0, run.out.find('\n') + 1);
    EXPECT_EQ(firstLine, R"({"id":1,"line":1,"error":")" + kNestingMessage + "\"}\n");
    EXPECT_NE(run.out.find(R"({"id":2)", firstLine.size()), std::string::npos) << run.out;
}

} // namespace
