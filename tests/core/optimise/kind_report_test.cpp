// The reports of the slope, distance and absolute-value objectives: the same captions as a
// linear answer, exact roots written k√m or k√m/n, open bounds said so, the JSON kind, the
// corner table and the steps.

#include "optimise/answer_writer.h"
#include "optimise/root_text.h"
#include "optimise/solve_problem.h"

#include "support/case_name.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

namespace {

TEST(RootText, WritesRootsAsATextbookDoes) {
    // The denominator is made rational and the result reduced: 5/2 becomes √(5·2)/2 = √10/2, and
    // 1/8 becomes √8/8 = 2√2/8 = √2/4. The fractions listed are already in lowest terms, as GMP
    // expects of a two-argument mpq_class.
    const struct {
        mpq_class square;
        const char* text;
    } cases[] = {{0, "0"},          {2, "√2"},           {8, "2√2"},
                 {9, "3"},          {12, "2√3"},         {72, "6√2"},
                 {mpq_class(9, 4), "3/2"}, {mpq_class(5, 2), "√10/2"}, {13, "√13"},
                 {mpq_class(81, 13), "9√13/13"}, {mpq_class(145, 9), "√145/3"},
                 {mpq_class(109, 16), "√109/4"}, {mpq_class(8, 9), "2√2/3"},
                 {mpq_class(1, 2), "√2/2"}, {mpq_class(1, 8), "√2/4"}};
    for (const auto& c : cases)
        EXPECT_EQ(RootText(c.square), c.text) << c.square;
}

// Substitution: k√m read back squares to n, and m keeps no square factor.
TEST(RootText, SquaresBackToTheNumber) {
    for (long n = 1; n <= 3000; ++n) {
        const std::string text = RootText(n);
        const std::size_t root = text.find("√");
        long k = 1, m = 1;
        // Without a root sign the whole text is k and m stays 1, as for 9, written "3".
        if (root == std::string::npos) {
            k = std::stol(text);
        } else {
            // A factor of 1 is not written, so a sign at position 0 means k = 1; std::stol would
            // throw on the empty text before it. For 72 the text "6√2" gives k = 6, m = 2 and 36·2
            // = 72.
            k = root == 0 ? 1 : std::stol(text.substr(0, root));
            // The sign takes several bytes in UTF-8, so the skip uses its size and not 1.
            m = std::stol(text.substr(root + std::string("√").size()));
        }
        EXPECT_EQ(k * k * m, n) << text;
        // Trying p up to √m is enough, because a larger square cannot divide m.
        for (long p = 2; p * p <= m; ++p)
            EXPECT_NE(m % (p * p), 0) << text;
    }
}

// Substitution for fractions: k√m/d read back squares to p/q, m keeps no square factor and
// k/d is in lowest terms.
TEST(RootText, FractionsSquareBackWithTheDenominatorRationalised) {
    for (long p = 1; p <= 60; ++p)
        for (long q = 2; q <= 60; ++q) {
            mpq_class square(p, q);
            // Reduces pairs such as 4/2 to 2 before use; GMP compares numerators and denominators
            // as they stand, so the equality below needs lowest terms on both sides.
            square.canonicalize();
            const std::string text = RootText(square);
            const std::size_t root = text.find("√");
            if (root == std::string::npos)
                continue; // a rational root
            const std::size_t after = root + std::string("√").size();
            const std::size_t slash = text.find('/', after);
            const long k = root == 0 ? 1 : std::stol(text.substr(0, root));
            // With no slash the count is huge and substr stops at the end of the text, so m is
            // read the same way with or without a denominator.
            const long m = std::stol(text.substr(after, slash - after));
            const long d = slash == std::string::npos ? 1 : std::stol(text.substr(slash + 1));
            // For 5/2 the text "√10/2" gives k = 1, m = 10, d = 2, and 10/4 reduces back to 5/2.
            mpq_class back(k * k * m, d * d);
            back.canonicalize();
            EXPECT_EQ(back, square) << text;
            // Squaring back cannot notice an unreduced factor: 2√2/8 and √2/4 have the same
            // square, so the common divisor is checked separately.
            EXPECT_EQ(std::gcd(k, d), 1) << text;
            for (long f = 2; f * f <= m; ++f)
                EXPECT_NE(m % (f * f), 0) << text;
        }
}

// One problem with the exact captions expected for its two ends. The captions are compared whole,
// so spacing and punctuation count too.
struct ReportCase {
    const char* name;
    std::vector<std::string> rows;
    const char* objective;
    const char* kind;
    const char* minimum; ///< caption and point caption, or "" for none
    const char* maximum;
    // Asks for exact values: the same farthest point is captioned 3.61 without it and √13 with it.
    bool fractions = false;
};

// An absent optimum gives an empty string, which lets a table row state "no maximum" as "" and go
// through the same comparison as the others.
std::string Captions(const std::optional<OptimumAnswer>& a) {
    return a ? a->caption + " " + a->pointCaption : "";
}

class KindReports : public ::testing::TestWithParam<ReportCase> {};

TEST_P(KindReports, WriteTheLinearCaptions) {
    const ReportCase& c = GetParam();
    Problem problem;
    problem.constraints = c.rows;
    problem.objective = c.objective;
    problem.fractions = c.fractions;
    const ProblemOutcome o = SolveProblem(problem);
    ASSERT_TRUE(o.ok()) << o.FirstError();
    EXPECT_EQ(o.answer.kind, c.kind);
    EXPECT_EQ(Captions(o.answer.minimum), c.minimum) << c.name;
    EXPECT_EQ(Captions(o.answer.maximum), c.maximum) << c.name;
    std::string json;
    AppendAnswerJson(json, o.answer);
    // Searches for the key and value together without a space between them, so the compact JSON
    // spelling is checked along with the kind.
    EXPECT_NE(json.find(std::string("\"kind\":\"") + c.kind + "\""), std::string::npos) << json;
}

// The values can be checked by hand: from (3,0) to (1,3) the squared distance is 4+9 = 13, and √13
// rounds to 3.61. For |x+y-6| the least value 2 holds along the whole edge x+y=4, yet the point
// caption names just (0,4).
INSTANTIATE_TEST_SUITE_P(
    Kinds, KindReports,
    ::testing::Values(
        ReportCase{"slope", {"x+y<=4", "x>=0", "y>=0"}, "(y-1)/(x+1)", "slope",
                   "最小值 Zmin=-1 通过点:(0,0)", "最大值 Zmax=3 通过点:(0,4)"},
        ReportCase{"slope as fractions", {"x+y<=4", "x>=0", "y>=0"}, "z=(y+1)/(x+1)", "slope",
                   "最小值 Zmin=1/5 通过点:(4,0)", "最大值 Zmax=5 通过点:(0,4)", true},
        ReportCase{"distance squared", {"x+y<=4", "x>=1", "y>=1"}, "(x-3)^2+y^2", "distance",
                   "最小值 Zmin=1 通过点:(3,1)", "最大值 Zmax=13 通过点:(1,3)"},
        ReportCase{"distance rounded", {"x+y<=4", "x>=1", "y>=1"}, "sqrt((x-3)^2+y^2)",
                   "distance", "最小值 Zmin=1 通过点:(3,1)", "最大值 Zmax=3.61 通过点:(1,3)"},
        ReportCase{"distance exact root", {"x+y<=4", "x>=1", "y>=1"}, "√((x-3)²+y²)",
                   "distance", "最小值 Zmin=1 通过点:(3,1)", "最大值 Zmax=√13 通过点:(1,3)", true},
        ReportCase{"foot of a perpendicular", {"x+y>=2", "x<=2", "y<=2"}, "√(x²+y²)",
                   "distance", "最小值 Zmin=√2 通过点:(1,1)", "最大值 Zmax=2√2 通过点:(2,2)",
                   true},
        ReportCase{"absolute value", {"x+y<=4", "x>=0", "y>=0"}, "|x+y-6|", "abs",
                   "最小值 Zmin=2 通过点:(0,4)", "最大值 Zmax=6 通过点:(0,0)"},
        ReportCase{"unbounded: one optimum", {"x>=1", "y>=1"}, "x^2+y^2", "distance",
                   "最小值 Zmin=2 通过点:(1,1)", ""},
        ReportCase{"linear keeps its kind", {"x+y<=4", "x>=0", "y>=0"}, "2x+y", "linear",
                   "最小值 Zmin=0 通过点:(0,0)", "最大值 Zmax=8 通过点:(4,0)"}),
    ByCaseName());

// The three flags are plain bools in the order corners, steps, integer, so a call that needs a
// later one must spell out those before it.
ProblemOutcome Solve(std::vector<std::string> rows, const char* objective, bool corners = false,
                     bool steps = false, bool integer = false) {
    Problem problem;
    problem.constraints = std::move(rows);
    problem.objective = objective;
    problem.corners = corners;
    problem.steps = steps;
    problem.integer = integer;
    return SolveProblem(problem);
}

TEST(KindReport, StrictRowLeavesABoundNotReached) {
    // The fixed point is (1,1). The slope falls to (3.5-1)/(0.5-1) = -5 at (0.5,3.5), but that
    // corner lies on the strict line x+y=4. At (0.5,0) it is (-1)/(-0.5) = 2, which is reached.
    const ProblemOutcome o = Solve({"x+y<4", "x>=0", "y>=0", "x<=0.5"}, "(y-1)/(x-1)");
    ASSERT_TRUE(o.ok());
    EXPECT_EQ(o.answer.sentence, "有最大值,没有最小值");
    ASSERT_TRUE(o.answer.infimum);
    EXPECT_EQ(o.answer.infimum->sentence, "Z 可无限接近 -5，但取不到（边界 x+y=4 为虚线）");
    EXPECT_EQ(Captions(o.answer.maximum), "最大值 Zmax=2 通过点:(0.5,0)");
}

TEST(KindReport, EdgeThroughTheFixedPointIsAWholeSegment) {
    // On y=x the slope is 1 at each point except (0,0), where y/x is 0/0. The face is still a
    // segment, and the sentence names the end that is left out.
    const ProblemOutcome o = Solve({"y>=0", "y<=x", "x<=2"}, "y/x");
    ASSERT_TRUE(o.ok() && o.answer.maximum);
    EXPECT_EQ(o.answer.maximum->face, "segment");
    EXPECT_EQ(o.answer.maximum->faceSentence,
              "其解为连接点(0,0)和点(2,2)之间线段上的所有点（不含点(0,0)）");
}

TEST(KindReport, CornerTableGivesZAtEachCorner) {
    // The corner (0,0) lies on x = 0, where y/x is undefined.
    const ProblemOutcome o = Solve({"x+y<=4", "x>=0", "y>=0"}, "y/(x+1)", true);
    ASSERT_TRUE(o.ok() && o.answer.cornerTable);
    // Columns are separated by tabs: x, y, the value, then the mark for smallest or largest.
    EXPECT_NE(o.answer.cornerTable->find("4\t0\t0\t最小"), std::string::npos)
        << *o.answer.cornerTable;
    EXPECT_NE(o.answer.cornerTable->find("0\t4\t4\t最大"), std::string::npos);
    const ProblemOutcome undefined = Solve({"x+y<=4", "x>=0", "y>=0"}, "(y+1)/x", true);
    ASSERT_TRUE(undefined.ok() && undefined.answer.cornerTable);
    EXPECT_NE(undefined.answer.cornerTable->find("0\t0\t无意义"), std::string::npos);
    std::string json;
    AppendAnswerJson(json, undefined.answer);
    // A corner without a value keeps its place in the JSON, with null for both the number and its
    // exact form.
    EXPECT_NE(json.find("\"z\":null,\"z_exact\":null"), std::string::npos) << json;
}

TEST(KindReport, StepsNameTheGeometricMeaning) {
    const struct {
        const char* objective;
        const char* meaning;
    } cases[] = {
        {"(y-1)/(x+1)", "与定点P(-1,1)连线的斜率"},
        {"x^2+y^2-2x", "到定点P(1,0)的距离的平方"},
        {"|x+y-6|", "到直线 x+y-6=0 的距离"},
    };
    for (const auto& c : cases) {
        const ProblemOutcome o = Solve({"x+y<=4", "x>=0", "y>=0"}, c.objective, false, true);
        ASSERT_TRUE(o.ok() && o.answer.steps) << c.objective;
        std::string all;
        // Joins the lines so that the searches do not depend on which step carries the phrase.
        for (const std::string& line : *o.answer.steps)
            all += line + "\n";
        EXPECT_NE(all.find(c.meaning), std::string::npos) << all;
        EXPECT_NE(all.find("四、结论"), std::string::npos) << all;
    }
}

TEST(KindReport, WholeNumbersOnAnUnboundedRegionAreNotDecided) {
    const ProblemOutcome o = Solve({"x>=0", "y>=0"}, "x^2+y^2", false, false, true);
    // Being undecided is a regular answer with its own sentence, so the outcome is still ok. No
    // minimum is given even though (0,0) has the value 0.
    ASSERT_TRUE(o.ok());
    EXPECT_EQ(o.answer.sentence, "可行域无界，无法判定整数最优解");
    EXPECT_FALSE(o.answer.minimum);
}

} // namespace
