// lumeqa-cli --rows-of: the rows of a typed polygon, one a line, which the tool itself takes
// back as constraints and finds the polygon again; a refused list and every other option
// beside it exit 2.

#include "run_tool.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// getline drops the newline, and one at the very end starts no further line, so no empty row is
// passed on.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TEST(CliRowsOf, PrintsRowsThatGiveThePolygonBack) {
    // Rows follow the edges in the order typed, starting with the one from the first to the second
    // corner. A ~ after a corner makes the edge that leaves it strict: in the second case
    // (3,-1)~(3,2) gives x<3, and the ~ at the end marks the closing edge, y>-1.
    const struct {
        const char* corners;
        const char* rows;
        const char* region; // the first sentence of --region for those rows
    } cases[] = {
        {"(0,0),(4,0),(0,3)", "y≥0\n3x+4y≤12\nx≥0\n",
         "可行域是三角形，顶点 A(0,0)，B(4,0)，C(0,3)，面积为 6。"},
        {"(3,-1)~(3,2),(-1,2),(-1,-1)~", "x<3\ny≤2\nx≥-1\ny>-1\n",
         "可行域是四边形，顶点 A(-1,-1)，B(3,-1)，C(3,2)，D(-1,2)，面积为 12。"},
        {"(1/2,0),(2,0.5),(1,2)", "2x-6y≤1\n3x+2y≤7\n4x-y≥2\n",
         "可行域是三角形，顶点 A(1/2,0)，B(2,1/2)，C(1,2)，面积为 11/8。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.corners);
        const CliRun run = RunTool({"--rows-of", c.corners});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, c.rows);
        EXPECT_EQ(run.err, "");
        // After -- an argument that starts with a minus sign is read as a row and not as an
        // option.
        std::vector<std::string> again{"--region", "--fractions", "--"};
        for (const std::string& row : Lines(run.out))
            again.push_back(row);
        const CliRun region = RunTool(again);
        EXPECT_EQ(region.status, 0) << region.err;
        // The region is described from its own first corner, not the typed one: the second case
        // was typed from (3,-1) and comes back from (-1,-1).
        EXPECT_NE(region.out.find(std::string("\n区域信息\n") + c.region + "\n"), std::string::npos)
            << region.out;
    }
}

TEST(CliRowsOf, RefusedListExitsTwoWithTheReason) {
    // The corner (1,1) lies inside the triangle of the other three, so the outline turns right
    // there while it turns left at the others.
    const CliRun run = RunTool({"--rows-of=(0,0),(4,0),(1,1),(0,4)"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "顶点列表(0,0),(4,0),(1,1),(0,4)错误!多边形在第3个顶点(1,1)处向内凹，"
                       "不是凸多边形。\n");
}

TEST(CliRowsOf, TakesNoOtherOptionOrConstraint) {
    // Each entry is added to a list of corners that is accepted on its own, so the extra argument
    // alone causes the refusal.
    const std::vector<std::vector<std::string>> cases = {
        {"x>=0"},        {"-z", "x+y"},         {"--region"},     {"--json"},
        {"--integer"},   {"--decimals", "2"},   {"--batch", "-"}, {"--file", "a.lumeqa"},
        {"--fractions"}, {"--export", "a.png"},
    };
    for (const auto& extra : cases) {
        std::vector<std::string> arguments{"--rows-of", "(0,0),(4,0),(0,3)"};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        SCOPED_TRACE(extra.front());
        const CliRun run = RunTool(arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        // Only the option's name is looked for, because the rest of the message may differ with
        // the extra argument.
        EXPECT_NE(run.err.find("--rows-of"), std::string::npos) << run.err;
    }
}

} // namespace
