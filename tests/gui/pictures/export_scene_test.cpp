// The picture lumeqa-cli --export draws without a window, checked against the window itself:
// the same options run through the hidden window as a user would give them must give the
// same pixels, and a refused problem the same message.

#include "support/window_run.h"
#include "picture_scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Parses each case's arguments once and gives the same options to two routes: a run through the
// hidden window and a scene drawn without one. The error texts are compared first, and where both
// routes accept the problem the two pictures must agree in size and in each pixel's colour.
struct ExportCase {
    const char* name;
    std::vector<std::string> arguments;
};

std::vector<ExportCase> Cases() {
    const std::vector<std::string> textbook = {"x+2y<=8", "3x+2y<=11", "x>=0", "y>=0", "x-y<=2"};
    // Puts the options in front of the shared rows, in the order of a command line. The rows are
    // captured by reference, so the lambda may be used only inside this function.
    auto with = [&](std::vector<std::string> extra) {
        std::vector<std::string> all = std::move(extra);
        all.insert(all.end(), textbook.begin(), textbook.end());
        return all;
    };
    return {
        {"rows_only", with({"--export", "-"})},
        {"solved", with({"--export", "-", "-z", "x+y"})},
        {"maximum", with({"--export", "-", "-z", "x+y", "--show", "max"})},
        {"minimum", with({"--export", "-", "-z", "3x-y+1", "--show", "min"})},
        {"integer", {"--export", "-", "-z", "x+y", "--integer", "--show", "max", "2x+3y<=12",
                     "x>=0", "y>=0"}},
        {"membership_row", {"--export", "-", "x+y<=4.5", "x>=0", "y>=0", "x,y∈N"}},
        {"accuracy", {"--export", "-", "--accuracy", "0.1", "-z", "x+y", "--show", "max",
                      "0.5x+y<=2.3", "x>=0", "y>=0"}},
        {"strict_and_equal", {"--export", "-", "x+y<3", "x-y=1", "y>-2"}},
        {"unbounded", {"--export", "-", "-z", "x+y", "--show", "max", "x>=0", "y>=0"}},
        {"infeasible", {"--export", "-", "-z", "x+y", "--show", "min", "x+y<=1", "x+y>=3"}},
        {"small", with({"--export", "-", "--size", "300x200", "-z", "x+y", "--show", "max"})},
        {"wide", with({"--export", "-", "--size", "1100x500"})},
        {"wider_than_the_screen", with({"--export", "-", "--size", "2000x300", "-z", "x-y",
                                        "--show", "min"})},
        {"refused_row", {"--export", "-", "x+y<=1", "x+<=2"}},
        {"refused_objective", with({"--export", "-", "-z", "x*y"})},
    };
}

class ExportScene : public testing::TestWithParam<ExportCase> {};

TEST_P(ExportScene, DrawsWhatTheWindowDraws) {
    const CliParse parse = ParseCliArguments(GetParam().arguments);
    // Refused rows and objectives must get past this point as well: their text is judged by the
    // two routes below, not by the argument parser.
    ASSERT_TRUE(parse.options) << parse.error;
    const WindowRun window = RunInWindow(*parse.options);
    const PictureScene scene = SceneForOptions(*parse.options);
    // Covers both outcomes: two accepted problems, or two refusals with the same wording. A
    // refusal by one side alone fails here.
    ASSERT_EQ(scene.error, window.error);
    if (window.error) return;
    const QImage drawn = DrawScene(scene);
    // Brings the window's picture to the 32-bit format so that both are read alike; the mask in
    // the loop then leaves out the top byte, which holds no colour.
    const QImage expected = window.picture.convertToFormat(QImage::Format_RGB32);
    // Must stop the test on a mismatch, because the loop reads both pictures at the same
    // coordinates.
    ASSERT_EQ(drawn.size(), expected.size());
    int differing = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if ((drawn.pixel(x, y) & 0xFFFFFF) != (expected.pixel(x, y) & 0xFFFFFF)) ++differing;
    EXPECT_EQ(differing, 0);
}

// The name becomes part of the test's name, so it must be unique and made of letters, digits and
// underscores.
std::string CaseName(const testing::TestParamInfo<ExportCase>& tested) {
    return tested.param.name;
}

INSTANTIATE_TEST_SUITE_P(Options, ExportScene, testing::ValuesIn(Cases()), CaseName);

} // namespace
