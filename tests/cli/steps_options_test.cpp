// lumeqa-cli --steps and --param, and the batch mode's "steps" and "param".

#include "batch.h"
#include "run_tool.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
using Json = nlohmann::json;

// A triangle with corners (2,0), (0,2) and (-2,-2); the expected values below follow from these
// points.
const std::vector<std::string> kExamRows{"x+y-2<=0", "x-2y-2<=0", "2x-y+2>=0"};

std::vector<std::string> With(std::vector<std::string> options,
                              const std::vector<std::string>& rows = kExamRows) {
    options.insert(options.end(), rows.begin(), rows.end());
    return options;
}

// Returns every line after the one that consists of the heading, or nothing when the heading is
// missing. A newline is required before the heading, so it is not found on the very first line.
std::vector<std::string> LinesAfter(const std::string& text, const std::string& heading) {
    std::vector<std::string> lines;
    std::size_t at = text.find("\n" + heading + "\n");
    if (at == std::string::npos)
        return lines;
    // The 2 skips the newlines on both sides of the heading.
    at += heading.size() + 2;
    while (at < text.size()) {
        const std::size_t end = text.find('\n', at);
        lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return lines;
}

TEST(CliSteps, TextAndJsonCarryTheSameSteps) {
    const std::string text = ToolOutput(With({"--steps", "-z", "x+y"}));
    const std::vector<std::string> steps = LinesAfter(text, "解题步骤");
    ASSERT_FALSE(steps.empty()) << text;
    EXPECT_EQ(steps.front(), "一、作出可行域");
    const Json json = Json::parse(ToolOutput(With({"--json", "--steps", "-z", "x+y"})));
    // The text side holds everything up to the end of the output, so equality also means that
    // nothing is printed after the steps.
    EXPECT_EQ(json["steps"].get<std::vector<std::string>>(), steps);
    // Without the option nothing changes.
    EXPECT_EQ(ToolOutput(With({"-z", "x+y"})).find("解题步骤"), std::string::npos);
    EXPECT_FALSE(Json::parse(ToolOutput(With({"--json", "-z", "x+y"}))).contains("steps"));
}

TEST(CliSteps, AParameterValueSolvesThatInstance) {
    struct Case {
        std::string objective, parameter, instance;
    };
    // Each instance is the objective with the value put in: a=-1/2 turns y-ax into x/2+y, k=0.5
    // makes k+1 equal 3/2, and m=-3 also changes the constant, giving x-3y-3.
    const Case cases[] = {
        {"ax+y", "a=2", "2x+y"},
        {"y-ax", "a=-1/2", "x/2+y"},
        {"(k+1)x-2y", "k=0.5", "3x/2-2y"},
        {"x+my+m", "m=-3", "x-3y-3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.objective + " " + c.parameter);
        EXPECT_EQ(
            ToolOutput(With({"--fractions", "--corners", "--param", c.parameter, "-z", c.objective})),
            ToolOutput(With({"--fractions", "--corners", "-z", c.instance})));
    }
}

TEST(CliSteps, WithoutAValueTheAnswerIsTheParametersTable) {
    // At the corners (2,0), (0,2) and (-2,-2) the objective y-ax is -2a, 2 and 2a-2. The first two
    // are equal at a=-1 and the last two at a=2, which is where the maximum moves on to another
    // corner.
    const std::string text = ToolOutput(With({"-z", "y-ax"}));
    EXPECT_EQ(text.substr(0, text.find('\n')), "目标函数 z=y-ax 含参数 a，按 a 的取值分类讨论：");
    EXPECT_NE(
        text.find("最大值：\n  当 a<-1 时，在点(2,0)处取得，z=-2a。\n"
                  "  当 a=-1 时，在连接点(2,0)和点(0,2)的线段上取得（有无穷多个最优解），z=2。\n"
                  "  当 -1<a<2 时，在点(0,2)处取得，z=2。\n"),
        std::string::npos)
        << text;

    const Json json = Json::parse(ToolOutput(With({"--json", "-z", "y-ax"})));
    const Json& rows = json["parametric"];
    ASSERT_TRUE(rows.is_array());
    ASSERT_FALSE(rows.empty());
    // The first range has no lower end and the last no upper end, so the table covers every value
    // of a.
    EXPECT_TRUE(rows.front()["from"].is_null());
    EXPECT_TRUE(rows.back()["to"].is_null());
    EXPECT_TRUE(json["maximum"].is_null());
    std::vector<std::string> manyMaxima;
    for (const Json& row : rows)
        if (!row["maximum"].is_null() && row["maximum"]["kind"] == "segment") {
            // A maximum along a whole edge needs the objective parallel to that edge, which
            // happens at a single value, so the range starts and ends there with both ends
            // included.
            EXPECT_EQ(row["from"], row["to"]);
            EXPECT_EQ(row["closed"], Json::parse("[true,true]"));
            manyMaxima.push_back(row["from"].get<std::string>());
        }
    // At -1 the edge joins (2,0) and (0,2), at 2 it joins (0,2) and (-2,-2).
    EXPECT_EQ(manyMaxima, (std::vector<std::string>{"-1", "2"}));
}

TEST(CliSteps, RefusedCombinations) {
    struct Case {
        std::vector<std::string> arguments;
        std::string error;
    };
    // A parameter must have the form LETTER=VALUE, and its letter must occur in the problem: b=2
    // does not fit ax+y, and a=2 does not fit x+y. A product of two parameters such as a*a*x is
    // refused as an objective.
    const Case cases[] = {
        {With({"--steps"}), "--steps needs an objective (-z) or a row with a parameter"},
        {With({"--param", "a=2"}), "--param needs an objective (-z) or a row with a parameter"},
        {With({"--param", "a", "-z", "ax+y"}), "--param takes LETTER=VALUE"},
        {With({"--param", "b=2", "-z", "ax+y"}), "参数 b=2 与目标函数 ax+y 不符"},
        {With({"--param", "a=2", "-z", "x+y"}), "参数 a=2 与目标函数 x+y 不符"},
        {With({"--integer", "-z", "ax+y"}), "含参数的目标函数求整数解时，请先给出参数的值"},
        {With({"-z", "a*a*x+y"}), "目标函数错误!"},
        // Refused before anything is drawn or written.
        {With({"--export", "plot.png", "-z", "ax+y"}),
         "--export of a problem with a parameter needs --param"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        const CliRun run = RunTool(c.arguments);
        EXPECT_EQ(run.status, kCliExitBadInput);
        EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
    }
}

TEST(CliSteps, BatchTakesStepsAndParam) {
    std::string out;
    EXPECT_TRUE(AnswerBatchLine(
        R"({"constraints":["x+y<=4","x>=0","y>=0"],"objective":"ax+y","param":"a=2","steps":true})",
        1, out));
    const Json answer = Json::parse(out);
    // With a=2 the objective is 2x+y, which reaches 8 at (4,0). The exact value is a string, so it
    // is compared with "8".
    EXPECT_EQ(answer["maximum"]["exact"], "8");
    ASSERT_TRUE(answer["steps"].is_array());
    EXPECT_EQ(answer["steps"][0], "一、作出可行域");

    // The types are strict: steps must be a boolean, so 1 is refused, and param must be a string
    // such as "a=2", so the number 2 is refused.
    for (const char* bad : {R"({"constraints":["x>=0"],"objective":"x","steps":1})",
                            R"({"constraints":["x>=0"],"objective":"ax","param":2})"}) {
        std::string refused;
        // A refused line returns false but still fills the output with an object that holds the
        // error.
        EXPECT_FALSE(AnswerBatchLine(bad, 1, refused)) << bad;
        EXPECT_NE(refused.find("\"error\""), std::string::npos) << refused;
    }
}

} // namespace
