// One table of problems through both paths: the hidden window driven as a user drives it, and
// the core solve the tool runs without a window. They must report the same, byte for byte.

#include "cli_problem.h"
#include "support/window_run.h"
#include "optimise/answer_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// A refused parse is recorded with the parser's message, but as a non-fatal expectation: value_or
// then supplies default options, so the caller goes on without reading an empty optional and the
// test still fails.
CliOptions OptionsFor(const std::vector<std::string>& arguments) {
    const CliParse parse = ParseCliArguments(arguments);
    EXPECT_TRUE(parse.options.has_value()) << parse.error;
    return parse.options.value_or(CliOptions{});
}

// The append function adds to the string it is given, so each rendering starts from an empty one
// and holds a single answer.
std::string Text(const ProblemAnswer& answer) {
    std::string out;
    AppendAnswerText(out, answer);
    return out;
}

std::string Json(const ProblemAnswer& answer) {
    std::string out;
    AppendAnswerJson(out, answer);
    return out;
}
} // namespace

// Both paths get the same parsed options object, so a difference can only arise after the
// arguments are read.
TEST(WindowAndCore, GiveTheSameAnswer) {
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
    };
    // Each row is a complete argument list, options first. In the first one, 2x+y over the
    // triangle (0,0), (4,0), (0,4) has its maximum 8 at (4,0) and its minimum 0 at the origin. The
    // table holds no expected values: it checks agreement between the two paths, not the answers
    // themselves.
    const Case cases[] = {
        {"both optima at corners", {"-z", "2x+y", "x+y<=4", "x>=0", "y>=0"}},
        {"minimum along an edge, no maximum", {"-z", "x+y", "x>=0", "y>=0", "x+y>=2"}},
        {"maximum only", {"-z", "x+y", "x<=3", "y<=2"}},
        {"neither on a half-plane", {"-z", "x+y", "x+y>=1"}},
        {"empty region", {"-z", "x+y", "x+y<=-1", "x>=0", "y>=0"}},
        {"objective parallel to a boundary", {"-z", "y", "y<=3", "y>=-1", "x>=0", "x<=2"}},
        {"equation row", {"-z", "x+y", "x+y=1", "x>=0", "y>=0"}},
        {"constant and capitals in the objective", {"-z", "2X+Y+3", "x+y<=4", "x>=0", "y>=0"}},
        {"fractions, one decimal",
         {"--decimals", "1", "-z", "x+y+1/3", "x>=0", "y>=0", "3x+3y>=2", "x<=5", "y<=5"}},
        {"no decimals, halves to even",
         {"--decimals", "0", "-z", "x+y", "x+y<=2.5", "x>=0", "y>=0"}},
        {"whole numbers", {"--integer", "-z", "x+y", "x+y<=3.5", "x>=0", "y>=0"}},
        {"whole numbers, strict rows", {"--integer", "-z", "x+y", "x+y<3.5", "x>0", "y>0"}},
        {"whole numbers typed as a row",
         {"--integer", "-z", "3x+2y", "x,y(-n", "x+y<=3.5", "x>=0", "y>=0", "--", "-x+y<=2"}},
        {"a typed membership row asks for natural numbers",
         {"-z", "x+y", "x,y(-n", "x+y<=3.5", "x>=0", "y>=0"}},
        {"tenths", {"--accuracy", "0.1", "-z", "x+y", "x+y<=0.25", "x>=0", "y>=0"}},
        {"hundredths, three decimals",
         {"--accuracy", "0.01", "--decimals", "3", "-z", "3x+2y", "x+y<=0.333", "x>=0", "y>=0"}},
        {"unending lattice optimum in the plotted window",
         {"--integer", "-z", "y", "y<=3", "y>=0"}},
        {"unending lattice optimum, smaller window",
         {"--integer", "--size", "300x200", "-z", "y", "y<=3", "y>=0"}},
        {"shown at the minimum",
         {"--show", "min", "--export", "unused.png", "-z", "x", "x+y<=4", "x>=0", "y>=0"}},
        {"rows only", {"2X+3Y <= 1 ", "2x+3y<=1", "x,y(-n"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CliOptions options = OptionsFor(c.arguments);
        const WindowRun window = RunInWindow(options);
        const ProblemOutcome core = SolveProblem(ProblemFromOptions(options));
        // These two must be fatal, since the answers compared below mean something only after both
        // solves succeeded. A fatal failure leaves the whole test, so the rows after the failing
        // one are not run.
        ASSERT_FALSE(window.error.has_value()) << *window.error;
        ASSERT_TRUE(core.ok()) << core.FirstError();
        EXPECT_EQ(Text(window.answer), Text(core.answer));
        EXPECT_EQ(Json(window.answer), Json(core.answer));
        // Two answers can print alike and still differ in a value that the rendering rounds, so
        // the objects are compared as well.
        EXPECT_TRUE(window.answer == core.answer);
    }
}

// Here the window has to report an error, and the core's first error must have exactly the same
// wording.
TEST(WindowAndCore, RefuseWithTheSameMessage) {
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
    };
    const Case cases[] = {
        {"no relation sign", {"x>=0", "x+y", "y>=0"}},
        {"two relation signs", {"x<y>3"}},
        {"not linear", {"x*x+y<=4"}},
        {"unknown letter", {"-z", "x+k+m", "x+y<=4"}},
        {"parameter without its value in whole numbers", {"--integer", "-z", "x+k", "x+y<=4"}},
        {"no variable", {"-z", "x", "0x+0y<=1"}},
        {"objective with its own relation", {"-z", "x+y<=3", "x+y<=4", "x>=0"}},
        {"objective without a variable", {"-z", "7", "x+y<=4"}},
        {"blank objective", {"-z", " ", "x+y<=4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The arguments themselves must parse, since OptionsFor fails the test otherwise. The
        // faulty rows and objectives therefore have to pass this step and be refused by the solve.
        const CliOptions options = OptionsFor(c.arguments);
        const WindowRun window = RunInWindow(options);
        const ProblemOutcome core = SolveProblem(ProblemFromOptions(options));
        // Fatal because the next line dereferences the optional.
        ASSERT_TRUE(window.error.has_value());
        EXPECT_EQ(*window.error, core.FirstError());
    }
}
