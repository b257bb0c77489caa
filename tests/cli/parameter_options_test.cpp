// lumeqa-cli with a parameter in the rows: --param solves one value, without it the
// discussion, --when the values where a condition holds; the same in a batch line.

#include "batch.h"
#include "run_tool.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
using Json = nlohmann::json;

// The first row is y≤kx+1, a line through (0,1) that turns with k; the other rows are a fixed
// triangle.
const std::vector<std::string> kRows{"kx-y+1>=0", "x>=0", "y>=0", "x+y<=4"};

// Rows go after the options, so a case can end in an option with its value and still be complete.
std::vector<std::string> With(std::vector<std::string> options) {
    options.insert(options.end(), kRows.begin(), kRows.end());
    return options;
}

TEST(CliParameter, AValueAnswersThatProblem) {
    // At k = 2 the line y = 2x + 1 cuts x + y = 4 at (1, 3): the maximum of x + y is the
    // whole edge from (1, 3) to (4, 0), as with the value written in.
    EXPECT_EQ(ToolOutput(With({"-z", "x+y", "--param", "k=2"})),
              ToolOutput({"-z", "x+y", "2x-y+1>=0", "x>=0", "y>=0", "x+y<=4"}));
}

TEST(CliParameter, WithoutAValueTheDiscussionAndTheConditions) {
    const Json answer = Json::parse(
        ToolOutput(With({"--json", "-z", "x+y", "--when", "max=3", "--when", "max-infinite"})));
    ASSERT_EQ(answer["discussion"].size(), 4u);
    const Json& third = answer["discussion"][2];
    // For these k the line meets the x axis at -1/k, which lies above 1 and reaches 4 at k=-1/4.
    // The region is the triangle (0,0), (-1/k,0), (0,1) with area -1/(2k), and x+y is largest at
    // (-1/k,0).
    EXPECT_EQ(third["range"], "-1<k≤-1/4");
    EXPECT_EQ(third["shape"], "triangle");
    EXPECT_EQ(third["corners"], Json::parse(R"([["0","0"],["-1/k","0"],["0","1"]])"));
    EXPECT_EQ(third["area"], "-1/(2k)");
    EXPECT_EQ(third["maximum"]["value"], "-1/k");
    EXPECT_EQ(third["closed"], Json::parse("[false,true]"));
    // max=3 solves -1/k=3. The maximum is reached at infinitely many points when k=-1, where the
    // line is parallel to x+y, and when k>-1/4, where a whole piece of x+y=4 bounds the region. At
    // k=-1/4 only (4,0) is left of that piece, so this end is open; a null end means no bound.
    EXPECT_EQ(answer["when"], Json::parse(R"([
        {"condition":"max=3","values":[{"from":"-1/3","to":"-1/3","closed":[true,true]}],
         "text":"k=-1/3"},
        {"condition":"max-infinite","values":[{"from":"-1","to":"-1","closed":[true,true]},
                                              {"from":"-1/4","to":null,"closed":[false,false]}],
         "text":"k=-1或k>-1/4"}])"));
    const std::string text = ToolOutput(With({"-z", "x+y", "--when", "max=3"}));
    EXPECT_NE(text.find("\n条件 max=3：k=-1/3\n"), std::string::npos) << text;
}

TEST(CliParameter, RefusesWhatItCannotAnswer) {
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    // The last two cases are about the letters themselves: a and m together are one too many, and
    // a=0 turns ax>=1 into 0≥1, which no point meets.
    const Case cases[] = {
        {{"--when", "max=3", "x+y<=4"}, "--when needs a parameter in a row or in the objective"},
        {With({"--when", "nonempty", "--param", "k=1"}),
         "--when asks for the parameter's values: it cannot be combined with --param"},
        {With({"--when", "max=(1,2)"}), "--when cannot read 'max=(1,2)'"},
        {{"-z", "mx+y", "y>=a", "x>=0"}, "含两个不同的参数 a 和 m：一个问题只能含一个参数"},
        {{"--param", "a=0", "ax>=1", "y>=0"},
         "当 a=0 时，不等式 ax>=1 化为 0≥1，不成立，可行域是空集"},
    };
    for (const Case& c : cases) {
        const CliRun run = RunTool(c.arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
}

TEST(CliParameter, ABatchLineAsksTheSame) {
    std::string out;
    ASSERT_TRUE(AnswerBatchLine(
        R"({"id":1,"constraints":["x+y<=4","x>=1","y>=a"],"when":["nonempty","area=2"]})", 1,
        out));
    // The region is a right triangle with corners (1,a), (4-a,a) and (1,3) and legs 3-a, so its
    // area is (3-a)²/2 and it exists for a≤3. Area 2 gives a=1 or a=5, and a=5 drops out because
    // the region is empty there.
    const Json answer = Json::parse(out);
    EXPECT_EQ(answer["when"][0]["text"], "a≤3");
    EXPECT_EQ(answer["when"][1]["text"], "a=1");
    EXPECT_EQ(answer["discussion"][0]["area"], "a²/2-3a+9/2");
}

} // namespace
