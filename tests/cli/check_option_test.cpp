// lumeqa-cli --check: a student's answer judged, in text and in JSON, exit status 0 right or
// wrong; an answer it cannot read, or a combination with nothing to judge, exits 2 with why.

#include "run_tool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The two sloping rows meet at (3/2,13/4), where z=19/4. The other corners give 4 at (0,4), 11/3
// at (11/3,0) and 0 at the origin, so the maximum is 19/4 and the minimum 0. The expected verdicts
// below rest on these numbers.
const std::vector<std::string> kTextbook = {"-z", "x+y", "x+2y<=8", "3x+2y<=11", "x>=0", "y>=0"};

// The problem goes after the options, and it begins with -z. An option left without its value at
// the end of the list would take -z as that value, so the "no value" case below spells out its own
// arguments.
std::vector<std::string> With(std::vector<std::string> options) {
    options.insert(options.end(), kTextbook.begin(), kTextbook.end());
    return options;
}

TEST(CheckOption, TextReportEndsWithTheVerdictAndItsReasons) {
    const CliRun right = RunTool(With({"--fractions", "--check", "max=19/4 at (3/2,13/4)"}));
    ASSERT_EQ(right.status, kCliExitDone) << right.err;
    EXPECT_TRUE(right.out.ends_with("(3/2,13/4)\n\n答案检查\n答案正确。\n")) << right.out;

    // (5,0) keeps x+2y<=8 but gives 15 in 3x+2y<=11, so the point is outside. The value 5 fits
    // that point yet is not 19/4, hence a second reason.
    const CliRun wrong = RunTool(With({"--check", "max=5 at (5,0)"}));
    ASSERT_EQ(wrong.status, kCliExitDone) << wrong.err;
    EXPECT_TRUE(wrong.out.ends_with("\n答案检查\n答案不正确。\n"
                                    "最大值：点(5,0)不在可行域内，不满足 3x+2y≤11。\n"
                                    "最大值：所给的值不是 z 的最大值。\n"))
        << wrong.out;
}

TEST(CheckOption, JsonCarriesTheVerdictAndEachReasonByName) {
    const CliRun run =
        RunTool(With({"--json", "--check", "max=4 at (0,4)", "--check", "min=none"}));
    ASSERT_EQ(run.status, kCliExitDone) << run.err;
    // One search over the whole stretch also pins the order: the reasons for max before those for
    // min, and "check" between "accuracy" and "constraints".
    EXPECT_NE(
        run.out.find("{\"accuracy\":1,\"check\":{\"right\":false,\"reasons\":["
                     "{\"name\":\"not_optimal\",\"point\":[\"0\",\"4\"],\"side\":\"max\",\"text\":"
                     "\"最大值：点(0,4)不是最优解，可行域内还有使 z 更大的点。\"},"
                     "{\"name\":\"wrong_value\",\"side\":\"max\",\"text\":\"最大值：所给的值不是 z "
                     "的最大值。\"},"
                     "{\"name\":\"has_optimum\",\"side\":\"min\",\"text\":\"最小值：z "
                     "有最小值，不能说没有。\"}]},"
                     "\"constraints\":"),
        std::string::npos)
        << run.out;

    // A broken row is named with its place in the list; a hint adds a better point.
    const CliRun outside = RunTool(With({"--json", "--check", "max=5 at (5,0)"}));
    // The index counts from zero, so 1 is the second constraint.
    EXPECT_NE(outside.out.find("\"row\":{\"index\":1,\"text\":\"3x+2y≤11\"}"), std::string::npos)
        << outside.out;
    // The better point offered is the optimum itself, and its key comes ahead of "name".
    const CliRun hinted = RunTool(With({"--json", "--check-hint", "--check", "max=4 at (0,4)"}));
    EXPECT_NE(hinted.out.find("{\"better\":[\"3/2\",\"13/4\"],\"name\":\"not_optimal\""),
              std::string::npos)
        << hinted.out;
    EXPECT_NE(hinted.out.find("例如点(3/2,13/4)。"), std::string::npos) << hinted.out;
}

TEST(CheckOption, RepeatedOptionsAreOneAnswer) {
    // The same as one text with ";" between, so a side stated in both is stated twice.
    const CliRun joined = RunTool(With({"--json", "--check", "max=19/4;min=0"}));
    const CliRun repeated = RunTool(With({"--json", "--check", "max=19/4", "--check", "min=0"}));
    // Comparing the entire output lets the search below look at one run for both.
    EXPECT_EQ(joined.out, repeated.out);
    EXPECT_NE(joined.out.find("\"check\":{\"right\":true,\"reasons\":[]}"), std::string::npos);
}

TEST(CheckOption, RefusalsExitTwoWithTheReason) {
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        // Each text runs up to its line feed, so the whole message is pinned although the usage
        // after it is not.
        const char* err; ///< the start of the error text, which the usage follows
    } kCases[] = {
        {"unreadable point", With({"--check", "max=1 at (1,2"}),
         "lumeqa-cli: --check cannot read 'max=1 at (1,2': a point is written (X,Y), a segment "
         "(X1,Y1)-(X2,Y2): '(1,2'\n"},
        {"no side", With({"--check", "19/4"}),
         "lumeqa-cli: --check cannot read '19/4': each part starts with max= or min=: '19/4'\n"},
        {"a side twice over two options", With({"--check", "max=1", "--check", "max=2"}),
         "lumeqa-cli: --check: stated more than once: 'max'\n"},
        {"no objective",
         {"--check", "max=1", "x>=0"},
         "lumeqa-cli: --check needs an objective (-z)\n"},
        {"hint alone", With({"--check-hint"}), "lumeqa-cli: --check-hint needs --check\n"},
        {"parameter without a value",
         {"--check", "max=1", "-z", "ax+y", "x+y<=1", "x>=0", "y>=0"},
         "lumeqa-cli: --check of a problem with a parameter needs --param\n"},
        {"no value", {"-z", "x+y", "x>=0", "--check"}, "lumeqa-cli: --check needs a value\n"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        const CliRun run = RunTool(c.arguments);
        EXPECT_EQ(run.status, kCliExitBadInput);
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(run.err.starts_with(c.err)) << run.err;
    }
}

TEST(CheckOption, AParameterWithAValueIsJudgedAsThatObjective) {
    // With a=2 the objective is 2x+y, which gives 4 at (2,0), 2 at (0,2) and 0 at the origin, so
    // the stated answer is right.
    const CliRun run = RunTool({"--json", "--param", "a=2", "--check", "max=4 at (2,0)", "-z",
                                "ax+y", "x+y<=2", "x>=0", "y>=0"});
    ASSERT_EQ(run.status, kCliExitDone) << run.err;
    EXPECT_NE(run.out.find("\"check\":{\"right\":true"), std::string::npos) << run.out;
}

} // namespace
