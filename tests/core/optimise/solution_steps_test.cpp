/*
 * Checks the written, textbook-style solution of a two-variable linear programme, both as text and
 * as arithmetic. Rows and objective start as strings, are parsed once, and then go two ways: to
 * the step writer and to the exact solver. The written lines are searched for expected sentences
 * in order, while the systems solved along the way are substituted back and looked up among the
 * solver's optima. A separate test feeds random pairs of lines straight to the elimination.
 */
#include "optimise/solution_steps.h"
#include "optimise/steps_for_rows.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Holds the row texts beside the parsed rows because the steps use both: a row typed as y≤2.5 is
// quoted that way, while its boundary is written exactly as y=5/2.
struct Parsed {
    StoredLines lines;
    ExactObjective objective;
};

// Status 0 is a successful parse. A failure is recorded without stopping the test, so later
// mismatches in the same case may only be its consequences. The constant is kept as the third
// coefficient: 2x+1 becomes 2, 0, 1.
Parsed Read(const std::vector<std::string>& rows, const std::string& objective) {
    const ExactObjectiveParse z = ParseExactObjective(objective);
    EXPECT_EQ(z.status, 0) << objective;
    return {LinesOf(rows), {z.a, z.b, z.constant}};
}

// The cases vary only in rows, objective and lattice flag; the remaining settings are the same for
// all of them.
SolutionSteps Steps(const Parsed& p, const std::string& objective, bool lattice) {
    return WriteSolutionSteps(
        {p.lines.texts, p.lines.rows, p.objective, objective, lattice, 1, WorldBox{}});
}

// Ends each line with a newline, the last one included, because the search below looks for a
// sentence together with its newline. A match must therefore reach the end of a written line,
// though it may begin after the line's indentation.
std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// The comparison is exact and needs no tolerance, since the coordinates are rationals: a third
// stays 1/3.
bool OnLine(const IntegerLine& l, const mpq_class& x, const mpq_class& y) {
    return l.a * x + l.b * y == l.c;
}

/// Every worked system: its answer lies on both of its lines, is the point its last line
/// names, and is an optimum the exact solver reports.
void ExpectSystemsSubstituteBack(const SolutionSteps& steps, const ExactSolution& solution) {
    for (const SolvedSystem& s : steps.systems) {
        EXPECT_TRUE(OnLine(s.first, s.x, s.y)) << s.lines.front();
        EXPECT_TRUE(OnLine(s.second, s.x, s.y)) << s.lines.front();
        // Fractions appear in the sentence as get_str writes them, such as 13/4, so the text must
        // show the exact coordinates and not decimals.
        const std::string named = "所以交点为 (" + s.x.get_str() + "," + s.y.get_str() + ")。";
        EXPECT_EQ(s.lines.back(), named);
        bool reported = false;
        // Either optimum may have led to the system, so a match in the minimum or the maximum is
        // enough.
        for (const ExactOptimum* o : {&solution.minimum, &solution.maximum})
            for (const ExactPoint& p : o->points)
                reported = reported || (p.x == s.x && p.y == s.y);
        EXPECT_TRUE(reported) << named;
    }
}

// Leaves the lattice settings untouched even for a case that asks for whole numbers. The row index
// keeps the order in which the case lists its rows.
ExactSolution SolveReal(const Parsed& p) {
    ExactProblem problem;
    for (std::size_t i = 0; i < p.lines.rows.size(); ++i)
        problem.rows.push_back({p.lines.rows[i], static_cast<int>(i)});
    problem.objective = p.objective;
    return SolveExact(problem);
}

struct StepsCase {
    // Becomes the last part of the test's name, so it has to be unique in the list and made of
    // letters, digits or underscores.
    const char* name;
    std::vector<std::string> rows;
    std::string objective;
    bool lattice;
    std::vector<std::string> expected; ///< lines that must appear, in this order
    // Optima reached along an edge or a ray, or not reached at all, add nothing here. In Edge the
    // maximum is a whole segment, so only the minimum at (0,0) counts.
    std::size_t systems;               ///< corner optima worked out by elimination
};

class StepsOfProblem : public ::testing::TestWithParam<StepsCase> {};

TEST_P(StepsOfProblem, ReadsAsTheTextbookArgument) {
    const StepsCase& c = GetParam();
    const Parsed parsed = Read(c.rows, c.objective);
    const SolutionSteps steps = Steps(parsed, c.objective, c.lattice);
    const std::string text = Joined(steps.lines);
    // Start of the text not yet matched. It moves past each hit, which enforces the order and
    // makes a sentence listed twice need two occurrences.
    std::size_t from = 0;
    for (const std::string& line : c.expected) {
        const std::size_t at = text.find(line + "\n", from);
        EXPECT_NE(at, std::string::npos) << "missing or out of order: " << line << "\n" << text;
        // After a miss the position stays where it was, so one missing sentence does not make the
        // ones after it fail too.
        if (at != std::string::npos)
            from = at + line.size();
    }
    EXPECT_EQ(steps.systems.size(), c.systems) << text;
    ExpectSystemsSubstituteBack(steps, SolveReal(parsed));
}

// In Bounded, ①×2-② turns 3x+y=9 and x+2y=8 into 5x=10, giving x=2, y=3 and z=5; the objective's
// slope -1 lies between the edge slopes -3 and -1/2, so that corner is the only maximum. In
// WholeNumbers the real maximum 11/2 is no whole level, so the search starts at z=5. There (2,3)
// and (3,2) lie on the strict boundaries x-y=-1 and x-y=1 and are refused, and z=4 gives (2,2).
// Corner letters run anticlockwise, so a change in corner order changes many of these sentences.
INSTANTIATE_TEST_SUITE_P(
    Problems, StepsOfProblem,
    ::testing::Values(
        StepsCase{
            "Bounded",
            {"x+2y≤8", "3x+y≤9", "x≥0", "y≥0"},
            "x+y",
            false,
            {"一、作出可行域",
             "  x+2y≤8：边界直线 x+2y=8 画成实线",
             "可行域的角点（按逆时针顺序）：A(0,0)，B(3,0)，C(2,3)，D(0,4)。",
             "可行域是以这些角点为顶点的凸多边形，是有界的。",
             "二、把目标函数看成直线",
             "由 z=x+y 得 y=-x+z，这是一组斜率为 -1 的平行直线，纵截距为 z。",
             "因为 y 的系数 1>0，纵截距越大 z 越大：求最大值时把直线向上平移，求最小值时向下平移。",
             "【最小值】把直线向下平移：",
             "直线最后经过可行域的点是 A(0,0)，它是直线 x=0 与直线 y=0 的交点。",
             "  解方程组 x=0 ①，y=0 ②：",
             "  由① 得 x=0；",
             "  把 x=0 代入② 得 y=0。",
             "  所以交点为 (0,0)。",
             "代入得 z 的最小值为 z=1×0+1×0=0。",
             "斜率范围：当目标函数直线的斜率 k 满足 k<0 时（y 的系数保持为正），z "
             "仅在点A(0,0)处取得最小值；k=0（与直线 y=0 平行）时，有无穷多个最优解。",
             "【最大值】把直线向上平移：",
             "直线最后经过可行域的点是 C(2,3)，它是直线 3x+y=9 与直线 x+2y=8 的交点。",
             "  解方程组 3x+y=9 ①，x+2y=8 ②：",
             "  ①×2-② 消去 y 得 5x=10，所以 x=2；",
             "  把 x=2 代入① 得 y=3。",
             "  所以交点为 (2,3)。",
             "代入得 z 的最大值为 z=1×2+1×3=5。",
             "斜率范围：当目标函数直线的斜率 k 满足 -3<k<-1/2 时（y 的系数保持为正），z "
             "仅在点C(2,3)处取得最大值；k=-3（与直线 3x+y=9 平行）或k=-1/2（与直线 x+2y=8 "
             "平行）时，有无穷多个最优解。"},
            2},
        StepsCase{"Unbounded",
                  {"x+y>=2", "x>=0", "y>=0"},
                  "x+2y",
                  false,
                  {"可行域的角点（按逆时针顺序）：A(2,0)，B(0,2)。",
                   "可行域无界：从A(2,0)沿方向(1,0)，从B(0,2)沿方向(0,1) 无限延伸。",
                   "直线最后经过可行域的点是 A(2,0)，它是直线 x+y=2 与直线 y=0 的交点。",
                   "代入得 z 的最小值为 z=1×2+2×0=2。",
                   "从A(2,0)沿方向 (1,0) 走时 z 无限增大，直线可以一直向上平移而不离开可行域，所以 "
                   "z 没有最大值。"},
                  1},
        StepsCase{"Edge",
                  {"x+y<=4", "x>=0", "y>=0"},
                  "x+y",
                  false,
                  {"目标函数直线与边界直线 x+y=4 平行（斜率都是 -1），平移到与它重合时，线段 "
                   "B(4,0)C(0,4) 上的每一点都使 z 取得最大值 4，有无穷多个最优解。"},
                  1},
        StepsCase{"OpenBound",
                  {"x+y<4", "x>=0", "y>=0"},
                  "x+y",
                  false,
                  {"  x+y<4：边界直线 x+y=4 画成虚线（严格不等式，边界上的点不属于可行域）",
                   "z 可无限接近 4，但取到 4 的点 B(4,0)、C(0,4)都在虚线边界上，不属于可行域，所以 "
                   "z 没有最大值。"},
                  1},
        StepsCase{"NegativeYCoefficient",
                  {"x+y<=4", "x>=0", "y>=0"},
                  "x-2y",
                  false,
                  {"由 z=x-2y 得 y=x/2-z/2，这是一组斜率为 1/2 的平行直线，纵截距为 -z/2。",
                   "因为 y 的系数 -2<0，纵截距越大 z "
                   "反而越小：求最大值时把直线向下平移，求最小值时向上平移。",
                   "【最小值】把直线向上平移：", "【最大值】把直线向下平移："},
                  2},
        StepsCase{
            "VerticalObjective",
            {"x+y<=4", "x>=0", "y>=0"},
            "2x+1",
            false,
            {"由 z=2x+1 得 x=z/2-1/2，这是一组竖直线（y 的系数为 0，斜率不存在）。",
             "因为 x 的系数为正，直线越靠右 z 越大：求最大值时把直线向右平移，求最小值时向左平移。",
             "【最大值】把直线向右平移：",
             "直线最后经过可行域的点是 B(4,0)，它是直线 y=0 与直线 x+y=4 的交点。"},
            1},
        StepsCase{"Strip",
                  {"y≤2.5", "y≥-3.2"},
                  "y",
                  false,
                  {"  y≤2.5：边界直线 y=5/2 画成实线",
                   "可行域没有角点；目标函数直线与边界直线 y=-16/5 平行，z 在整条直线 y=-16/5 "
                   "上取得最小值 -16/5，有无穷多个最优解。",
                   "可行域没有角点；目标函数直线与边界直线 y=5/2 平行，z 在整条直线 y=5/2 "
                   "上取得最大值 5/2，有无穷多个最优解。"},
                  0},
        StepsCase{"Ray",
                  {"x≥0", "y≥0", "x+y≥2"},
                  "x",
                  false,
                  {"【最小值】把直线向左平移：",
                   "目标函数直线与可行域的一条无界边平行（都是竖直线），z 在以 B(0,2) 为端点、"
                   "沿方向 (0,1) 的射线上处处取得最小值 0，有无穷多个最优解。",
                   "【最大值】把直线向右平移：",
                   "从A(2,0)沿方向 (1,0) 走时 z 无限增大，直线可以一直向右平移而不离开可行域，"
                   "所以 z 没有最大值。"},
                  0},
        StepsCase{"EmptyRegion",
                  {"x+y<=1", "x+y>=2"},
                  "x+y",
                  false,
                  {"这些不等式没有公共解，可行域是空集，所以 z 既没有最大值也没有最小值。"},
                  0},
        StepsCase{"WholeNumbers",
                  {"x+y≤5.5", "x-y<1", "x-y>-1", "x≥0"},
                  "x+y",
                  true,
                  {"  x-y<1：边界直线 x-y=1 画成虚线（严格不等式，边界上的点不属于可行域）",
                   "三、先求实数最优解",
                   "z 可无限接近 -1，但取到 -1 的点 A(0,-1)都在虚线边界上，不属于可行域，所以 z "
                   "没有最小值。",
                   "目标函数直线与边界直线 x+y=11/2 平行（斜率都是 -1），平移到与它重合时，线段 "
                   "B(13/4,9/4)C(9/4,13/4) 上的每一点都使 z 取得最大值 11/2，有无穷多个最优解。",
                   "端点 B(13/4,9/4) 在虚线边界上，不属于可行域，不取。",
                   "四、求整数最优解：在可行域内的整点（坐标都是整数的点）中找最优的",
                   "【整数最小值】",
                   "整点处 z 只取相隔 1 的值，从实数最小值往上逐个检查这些值对应的直线：",
                   "z=-1：直线 x+y=-1 在可行域中的部分上的整点：(0,-1)（在虚线上，不属于可行域）。",
                   "z=0：直线 x+y=0 在可行域中的部分上的整点：(0,0)，在可行域内。",
                   "所以整数最优解为 (0,0)，z 的最小值为 0。", "【整数最大值】",
                   "z=5：直线 x+y=5 在可行域中的部分上的整点：(2,3)（在虚线上，不属于可行域），"
                   "(3,2)（在虚线上，不属于可行域）。",
                   "z=4：直线 x+y=4 在可行域中的部分上的整点：(2,2)，在可行域内。",
                   "所以整数最优解为 (2,2)，z 的最大值为 4。"},
                  0}),
    [](const auto& param) { return std::string(param.param.name); });

/// Systems of every shape the elimination meets, each solved and substituted back.
TEST(SolveByElimination, AnswerLiesOnBothLinesForRandomSystems) {
    // The fixed seed repeats the same systems on each run with a given standard library, so a
    // failure can be reproduced.
    std::mt19937 random(20);
    // The narrow range makes zero coefficients and shared factors frequent, which exercises the
    // shortcuts as well as the general elimination.
    std::uniform_int_distribution<int> coefficient(-6, 6);
    int solved = 0;
    // Counts solved systems, not draws, so rejected pairs do not reduce the coverage.
    while (solved < 400) {
        const IntegerLine first{coefficient(random), coefficient(random), coefficient(random)};
        const IntegerLine second{coefficient(random), coefficient(random), coefficient(random)};
        // Elimination needs two real lines that meet in one point. A pair with both coefficients
        // zero is no line, and equal cross products mean parallel or identical lines: x+2y=8 and
        // 2x+4y=9 give 1×4=2×2 and are drawn again.
        if ((first.a == 0 && first.b == 0) || (second.a == 0 && second.b == 0) ||
            first.a * second.b == first.b * second.a)
            continue;
        const SolvedSystem s = SolveByElimination(first, second);
        // Stops at the first wrong answer and prints the first line of that system's working.
        ASSERT_TRUE(OnLine(first, s.x, s.y)) << s.lines[0];
        ASSERT_TRUE(OnLine(second, s.x, s.y)) << s.lines[0];
        ++solved;
    }
}

} // namespace
