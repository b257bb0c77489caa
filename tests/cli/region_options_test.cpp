// lumeqa-cli --region and the batch mode's "region": the region's numbers in the text report
// and in JSON, with and without an objective.

#include "batch.h"
#include "run_tool.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
using Json = nlohmann::json;

// A right triangle with both legs 3, so its area is 9/2. The columns x=1 to x=4 hold 4, 3, 2 and 1
// whole-number points, 10 in all.
const std::vector<std::string> kTriangle{"x+y<=4", "x>=1", "y>=0"};

// Passing other rows replaces the triangle; the default suits the tests that only vary the
// options.
std::vector<std::string> With(std::vector<std::string> options,
                              const std::vector<std::string>& rows = kTriangle) {
    options.insert(options.end(), rows.begin(), rows.end());
    return options;
}

// Adjacent literals join, so the sentence with the point count is one line of output although it
// is split here.
const char* const kTriangleLines =
    "\n区域信息\n"
    "可行域是三角形，顶点 A(1,0)，B(4,0)，C(1,3)，面积为 9/2。\n"
    "可行域内共有 10 "
    "个整点：(1,0)，(1,1)，(1,2)，(1,3)，(2,0)，(2,1)，(2,2)，(3,0)，(3,1)，(4,0)。\n";

TEST(CliRegion, TextFollowsTheRowsOrTheAnswer) {
    // Without an objective the rows are listed first, with one the answer; the region's
    // sentences come last either way.
    EXPECT_EQ(ToolOutput(With({"--region"})), std::string("x+y≤4\nx≥1\ny≥0\n") + kTriangleLines);
    const std::string solved = ToolOutput(With({"--region", "-z", "2x+y"}));
    // rfind with position 0 can match only at the start, so this is a test of how the text begins;
    // the next check compares its end.
    EXPECT_EQ(solved.rfind("有最小值和最大值\n", 0), 0u) << solved;
    EXPECT_EQ(solved.substr(solved.size() - std::string(kTriangleLines).size()), kTriangleLines);
    EXPECT_EQ(ToolOutput(With({"-z", "2x+y"})).find("区域信息"), std::string::npos);
}

TEST(CliRegion, JsonCarriesTheNumbers) {
    const Json answer = Json::parse(ToolOutput(With({"--json", "--region"})));
    const Json& region = answer["region"];
    EXPECT_EQ(region["shape"], "triangle");
    EXPECT_EQ(region["name"], "三角形");
    EXPECT_EQ(region["area"], "9/2");
    EXPECT_EQ(region["bounded"], true);
    // Coordinates are strings, so a fraction such as 9/2 keeps its exact form. The corners run
    // anticlockwise from (1,0).
    EXPECT_EQ(region["corners"], Json::parse(R"([["1","0"],["4","0"],["1","3"]])"));
    EXPECT_EQ(region["lattice"]["count"], 10);
    EXPECT_EQ(region["lattice"]["natural"], false);
    EXPECT_EQ(region["lattice"]["truncated"], false);
    EXPECT_EQ(region["lattice"]["points"].size(), 10u);
    // Points are listed by x and then by y, so index 3 is the last one with x=1.
    EXPECT_EQ(region["lattice"]["points"][3], Json::parse(R"(["1","3"])"));
    EXPECT_EQ(region["text"][0], "可行域是三角形，顶点 A(1,0)，B(4,0)，C(1,3)，面积为 9/2。");
    EXPECT_TRUE(answer["result"].is_null());

    // Infinite numbers are null; a count past any double is written in full.
    const Json open = Json::parse(ToolOutput({"--json", "--region", "x>=0", "y>=0", "x+y>=2"}));
    // The quadrant beyond x+y=2 has no end, so neither its area nor its number of points is
    // finite.
    EXPECT_TRUE(open["region"]["area"].is_null());
    EXPECT_TRUE(open["region"]["lattice"]["count"].is_null());
    EXPECT_EQ(open["region"]["bounded"], false);
    const std::string huge =
        ToolOutput({"--json", "--region", "--", "x>=0", "y>=0", "x<=10000000000", "y<=10000000000"});
    // The count is (10^10+1)², which is 10^20+2·10^10+1. It is too large for a 64-bit integer, so
    // the raw text is searched: parsing it would round it to a double and lose the last digits.
    EXPECT_NE(huge.find("\"count\":100000000020000000001,"), std::string::npos) << huge;
    EXPECT_NE(huge.find("\"truncated\":true"), std::string::npos);
}

TEST(CliRegion, NaturalNumbersCountOnlyTheQuadrant) {
    // The membership row limits the points and not the shape: the region is still the half-plane,
    // while the points with x, y≥0 number 5+4+3+2+1=15.
    const Json answer = Json::parse(ToolOutput({"--json", "--region", "x+y<=4", "x,y(-n"}));
    EXPECT_EQ(answer["region"]["shape"], "half-plane");
    EXPECT_EQ(answer["region"]["lattice"]["count"], 15);
    EXPECT_EQ(answer["region"]["lattice"]["natural"], true);
}

TEST(CliRegion, BatchTakesRegion) {
    for (
        const char* line :
        {R"({"constraints":["x+y<=4","x>=1","y>=0"],"region":true})",
         R"({"constraints":["x+y<=4","x>=1","y>=0"],"objective":"x","region":true,"accuracy":1})"}) {
        std::string out;
        EXPECT_TRUE(AnswerBatchLine(line, 1, out)) << line;
        const Json answer = Json::parse(out);
        EXPECT_EQ(answer["region"]["lattice"]["count"], 10) << line;
    }
    std::string refused;
    // The value must be a JSON boolean; the string "yes" is refused, and the answer carries the
    // reason.
    EXPECT_FALSE(AnswerBatchLine(R"({"constraints":["x>=0"],"region":"yes"})", 1, refused));
    // The message is itself inside a JSON string, so its quotes are escaped and the search text
    // needs the backslashes.
    EXPECT_NE(refused.find(R"(\"region\" takes true or false)"), std::string::npos) << refused;
}

} // namespace
