// lumeqa-cli --fractions and --corners: the textbook's answer and its corner-point table.

#include "run_tool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// The slanted lines meet where 2x = 3, at (3/2, 13/4). The region's other corners are (0,0),
// (11/3,0) and (0,4), so x+y runs from 0 at the origin to 19/4 at that crossing.
const std::vector<std::string> kRows{"x+2y<=8", "3x+2y<=11", "x>=0", "y>=0"};

std::vector<std::string> With(std::vector<std::string> options) {
    options.insert(options.end(), kRows.begin(), kRows.end());
    return options;
}

TEST(CliTextbook, FractionsWriteExactValues) {
    EXPECT_EQ(ToolOutput(With({"--fractions", "-z", "x+y"})),
              "有最小值和最大值\n最小值 Zmin=0\n通过点:(0,0)\n(0,0)\n"
              "最大值 Zmax=19/4\n通过点:(3/2,13/4)\n(3/2,13/4)\n");
    // Without the option the decimals stay.
    EXPECT_NE(ToolOutput(With({"-z", "x+y"})).find("Zmax=4.75"), std::string::npos);
}

TEST(CliTextbook, CornersAsTableAndAsJson) {
    const std::string text = ToolOutput(With({"--fractions", "--corners", "-z", "x+y"}));
    // Only the rows with the least and greatest z carry a label; the others still end in a tab
    // before the line break.
    EXPECT_NE(text.find("0\t0\t0\t最小\n11/3\t0\t11/3\t\n3/2\t13/4\t19/4\t最大\n0\t4\t4\t\n"),
              std::string::npos)
        << text;
    // The exact strings are expected here although --fractions is not given; the decimals stand
    // beside them.
    const std::string json = ToolOutput(With({"--json", "--corners", "-z", "x+y"}));
    EXPECT_NE(json.find(R"("corners":[{"exact":["0","0"],"point":[0,0],"z":0,"z_exact":"0"},)"
                        R"({"exact":["11/3","0"],"point":[3.6666666666666665,0],)"
                        R"("z":3.6666666666666665,"z_exact":"11/3"},)"),
              std::string::npos)
        << json;
    EXPECT_EQ(ToolOutput(With({"--json", "-z", "x+y"})).find("corners"), std::string::npos);
}
} // namespace
