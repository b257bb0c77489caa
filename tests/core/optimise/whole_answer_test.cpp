// The whole answer of every kind of optimum, from the exact solve to the report: which face
// the optimal points form, the sentence that names them all, the JSON that describes them,
// and the bound that is approached but not reached. Each claimed face is also checked by
// substituting its points back into the rows.

#include "exact_checks.h"
#include "optimise/answer_writer.h"
#include "optimise/exact_lattice.h"
#include "optimise/solve_problem.h"
#include "optimise/whole_number_rows.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {
using Rows = std::vector<std::string>;

// One row of the table. The face decides how the rest is read: with a face, the sentence describes
// the optimal points; with an empty face, it describes the bound that is not reached.
struct Case {
    const char* name;
    Rows rows;
    const char* objective;
    bool integer;
    bool maximum;     ///< which optimum the case is about
    const char* face; ///< "point", ..., or "" when the optimum does not exist
    bool infinite;
    const char* sentence; ///< the face sentence, or the open bound's sentence
    // Exact numbers as text, so that a slope is compared without rounding. Empty braces in the
    // table mean the answer must carry no direction at all, as for a single corner or a bounded
    // edge.
    std::optional<std::array<std::string, 2>> direction;
    // Changes the wording only: the same strip is reported as y=2.5 by default and its other side
    // as y=-16/5 when this is set. It has a default so that the other cases can leave it out.
    bool fractions = false;
};

// Most cases differ from a neighbour in one respect, such as a strict row in place of a closed
// one. In the slanted line, -x-2y is least where x+2y is greatest, so the minimum lies on x+2y=4.
// In the lattice ray, x≥0.5 and y≤2.5 move the first point to (1,2). Where two dashed lines meet
// at the unreached corner, the sentence names one of them.
const Case kCases[] = {
    {"one corner", {"x+y<=4", "x>=0", "y>=0"}, "2x+y", false, true, "point", false, "", {}},
    {"a bounded edge",
     {"x>=0", "y>=0", "x+y>=2"},
     "x+y",
     false,
     false,
     "segment",
     true,
     "其解为连接点(0,2)和点(2,0)之间线段上的所有点",
     {}},
    {"an edge with one end cut off",
     {"x+y<=4", "x>0", "y>=0"},
     "x+y",
     false,
     true,
     "segment",
     true,
     "其解为连接点(0,4)和点(4,0)之间线段上的所有点（不含点(0,4)）",
     {}},
    {"an edge with both ends cut off",
     {"x+y<=4", "x>0", "y>0"},
     "x+y",
     false,
     true,
     "segment",
     true,
     "其解为连接点(0,4)和点(4,0)之间线段上的所有点（不含两个端点）",
     {}},
    {"a ray",
     {"y<=2", "x>=0", "y>=0"},
     "y",
     false,
     true,
     "ray",
     true,
     "其解为以点(0,2)为端点的射线上的所有点，射线的方向为(1,0)",
     {{"1", "0"}}},
    {"a slanted ray",
     {"x-y<=1", "x>=0", "y>=0"},
     "x-y",
     false,
     true,
     "ray",
     true,
     "其解为以点(1,0)为端点的射线上的所有点，射线的方向为(1,1)",
     {{"1", "1"}}},
    {"a ray without its end",
     {"y<=2", "x>0", "y>=0"},
     "y",
     false,
     true,
     "ray",
     true,
     "其解为以点(0,2)为端点的射线上的所有点（不含端点），射线的方向为(1,0)",
     {{"1", "0"}}},
    {"a whole line",
     {"y<=2.5", "y>=-3.2"},
     "y",
     false,
     true,
     "line",
     true,
     "其解为直线 y=2.5 上的所有点",
     {{"1", "0"}}},
    {"a whole line in fractions",
     {"y<=2.5", "y>=-3.2"},
     "y",
     false,
     false,
     "line",
     true,
     "其解为直线 y=-16/5 上的所有点",
     {{"1", "0"}},
     true},
    {"a line whose constant has no exact decimal",
     {"3y<=1", "y>=0"},
     "y",
     false,
     true,
     "line",
     true,
     "其解为直线 3y=1 上的所有点",
     {{"1", "0"}}},
    {"a slanted line",
     {"x+2y<=4", "x+2y>=-2"},
     "-x-2y",
     false,
     false,
     "line",
     true,
     "其解为直线 x+2y=4 上的所有点",
     {{"2", "-1"}}},
    {"lattice points along a whole line",
     {"y<=2.5", "y>=-3.2"},
     "y",
     true,
     true,
     "lattice",
     true,
     "有无穷多个最优整数解，例如…，(-1,2)，(0,2)，(1,2)，…，相邻两个相差(1,0)，向两边无限延续",
     {{"1", "0"}}},
    {"lattice points along a ray",
     {"y<=2.5", "x>=0.5", "y>=0"},
     "y",
     true,
     true,
     "lattice",
     true,
     "有无穷多个最优整数解，例如(1,2)，(2,2)，(3,2)，…，相邻两个相差(1,0)，从点(1,2)起无限延续",
     {{"1", "0"}}},
    {"a few lattice points",
     {"x+y<=3.5", "x>=0", "y>=0"},
     "x+y",
     true,
     true,
     "lattice",
     false,
     "共4个最优整数解：(0,3)，(1,2)，(2,1)，(3,0)",
     {{"1", "-1"}}},
    {"many lattice points",
     {"x+y<=25000", "x>=0", "y>=0"},
     "x+y",
     true,
     true,
     "lattice",
     false,
     "共25001个最优整数解：(0,25000)，(1,24999)，…，(25000,0)",
     {{"1", "-1"}}},
    {"one lattice point", {"x+y<=3.5", "x>=0", "y>=0"}, "x+y", true, false, "point", false, "", {}},
    {"a supremum on a dashed line",
     {"x+y<4", "x>=0", "y>=0"},
     "x+y",
     false,
     true,
     "",
     false,
     "Z 可无限接近 4，但取不到（边界 x+y=4 为虚线）",
     {}},
    {"an infimum on a dashed line",
     {"x+y>1", "x>=0", "y>=0", "x+y<=5"},
     "x+y",
     false,
     false,
     "",
     false,
     "Z 可无限接近 1，但取不到（边界 x+y=1 为虚线）",
     {}},
    {"an infimum at a corner of two dashed lines",
     {"x>0", "y>0", "x+y<=5"},
     "2x+y",
     false,
     false,
     "",
     false,
     "Z 可无限接近 0，但取不到（边界 x=0 为虚线）",
     {}},
    {"a supremum in fractions",
     {"2x+2y<7", "x>=0", "y>=0"},
     "x+y",
     false,
     true,
     "",
     false,
     "Z 可无限接近 7/2，但取不到（边界 x+y=7/2 为虚线）",
     {},
     true},
    {"a dashed line parallel to a strip",
     {"y<2", "y>=0"},
     "y",
     false,
     true,
     "",
     false,
     "Z 可无限接近 2，但取不到（边界 y=2 为虚线）",
     {}},
};

// The precision and the decimal places keep their defaults, so a case can vary only in rows,
// objective, whole numbers and fractions.
Problem ProblemOf(const Case& c) {
    Problem p;
    p.constraints = c.rows;
    p.objective = c.objective;
    p.integer = c.integer;
    p.fractions = c.fractions;
    return p;
}

/// The same problem as the exact solver and the independent checks take it.
ExactProblem ExactProblemOf(const Case& c) {
    // SolveStoredRows is given the rows as they stand and no whole-number flag. The membership
    // row, which SolveProblem adds by itself when the flag is set, therefore has to be put into
    // the list by hand.
    Rows stored;
    for (const std::string& row : c.rows)
        stored.push_back(row);
    if (c.integer)
        EnsureWholeNumberRow(stored);
    // This solve is run for its parsed objective; its answers are not used, so the checks below
    // rest on a separate call of SolveExact.
    const SolveOutcome solved = SolveStoredRows({stored, c.objective, 1, WorldBox{}});
    ExactProblem p;
    // A membership row parses without giving a line. The counter moves only when a row is pushed,
    // so the numbers stay consecutive over the rows that have a line.
    int line = 0;
    for (const std::string& row : stored)
        if (ExactInequalityParse parse = ParseExactInequality(row); parse.row)
            p.rows.push_back({*parse.row, line++});
    p.objective = solved.objective;
    p.lattice = c.integer;
    return p;
}

// Each case is tested twice: once through the full solve and its report, then through the exact
// solver, whose faces and bounds are checked by putting points back into the rows.
TEST(WholeAnswer, EveryKindOfOptimumIsNamedInFullAndHoldsUnderSubstitution) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const ProblemOutcome outcome = SolveProblem(ProblemOf(c));
        ASSERT_TRUE(outcome.ok()) << outcome.FirstError();
        const ProblemAnswer& answer = outcome.answer;
        // Both references point into the outcome of this round, so they stay valid to the end of
        // the loop body. Picking them once lets the rest of the test treat a maximum and a minimum
        // alike.
        const std::optional<OptimumAnswer>& optimum = c.maximum ? answer.maximum : answer.minimum;
        const std::optional<OpenBoundAnswer>& bound = c.maximum ? answer.supremum : answer.infimum;
        std::string text;
        AppendAnswerText(text, answer);
        // Reads the first character, which is the terminator for an empty text. A reached optimum
        // and an open bound exclude each other, so each branch demands one and forbids the other.
        if (*c.face) {
            ASSERT_TRUE(optimum);
            EXPECT_FALSE(bound);
            EXPECT_EQ(optimum->face, c.face);
            EXPECT_EQ(optimum->infinite, c.infinite);
            EXPECT_EQ(optimum->faceSentence, c.sentence);
            EXPECT_EQ(optimum->direction, c.direction);
        } else {
            ASSERT_FALSE(optimum);
            ASSERT_TRUE(bound);
            EXPECT_EQ(bound->sentence, c.sentence);
            // "没有最大值" stays, and the bound follows it.
            EXPECT_THAT(answer.sentence,
                        ::testing::HasSubstr(c.maximum ? "没有最大值" : "没有最小值"));
            // Position 0 matters: the report must open with the result sentence, and the bound
            // must be the very next line.
            EXPECT_EQ(text.find(answer.sentence + "\n" + c.sentence + "\n"), 0u) << text;
        }
        // A single point has no sentence, so there is nothing to look for. The line breaks on both
        // sides make sure the sentence fills a line of its own.
        if (*c.sentence && *c.face) {
            EXPECT_NE(text.find(std::string("\n") + c.sentence + "\n"), std::string::npos) << text;
        }

        const ExactProblem exact = ExactProblemOf(c);
        const ExactSolution solution = SolveExact(exact);
        const ExactOptimum& o = c.maximum ? solution.maximum : solution.minimum;
        // The checks return an empty text when all holds and otherwise what they found, which then
        // appears in the failure message.
        EXPECT_EQ(exact_checks::CheckFace(exact, o), "");
        // Called for reached optima as well, so that a bound reported beside an existing optimum
        // would also be noticed.
        EXPECT_EQ(exact_checks::CheckOpenBound(
                      exact, o, c.maximum ? solution.supremum : solution.infimum, c.maximum),
                  "");
    }
}

TEST(WholeAnswer, AnOptimumReachedSomewhereHasNoOpenBound) {
    const ProblemOutcome o = SolveProblem([] {
        Problem p;
        p.constraints = {"x+y<=4", "x>=0", "y>0"};
        p.objective = "x+y";
        return p;
    }());
    ASSERT_TRUE(o.ok());
    // (4,0) is cut off, but the edge's other points reach 4.
    ASSERT_TRUE(o.answer.maximum);
    // The supremum is reserved for a value that no point attains. Here (0,4) attains 4, so the
    // dashed line y=0 costs the maximum one end point and nothing more.
    EXPECT_FALSE(o.answer.supremum);
    EXPECT_EQ(o.answer.maximum->exact, "4");
}

TEST(WholeAnswer, ARunIsCountedWithoutWalkingIt) {
    // 10^15 + 1 optimal lattice points: only a count, never an enumeration, finishes.
    ExactProblem p;
    // Each row holds the two coefficients, the constant on the right, the relation and its line
    // number. On x+y=10^15 every whole x from 0 to 10^15 has one matching y, which gives the extra
    // 1 in the count.
    p.rows = {{{1, 1, mpq_class("1000000000000000"), Relation::LessEqual}, 0},
              {{1, 0, 0, Relation::GreaterEqual}, 1},
              {{0, 1, 0, Relation::GreaterEqual}, 2}};
    p.objective = {1, 1, 0};
    p.lattice = true;
    const ExactOptimum o = SolveExact(p).maximum;
    ASSERT_TRUE(o.exists);
    EXPECT_EQ(o.face, OptimumFace::Lattice);
    EXPECT_FALSE(o.infinitelyMany);
    ASSERT_TRUE(o.run.count);
    EXPECT_EQ(o.run.count->get_str(), "1000000000000001");
    // The listed points are a short sample, while the full number is kept in the run's count; code
    // that needs the total must not use the size of the list.
    EXPECT_EQ(o.points.size(), kListedLatticePoints);
    EXPECT_EQ(exact_checks::CheckFace(p, o), "");
}

TEST(WholeAnswer, TenthsRunInStepsOfATenth) {
    Problem p;
    p.constraints = {"x+y<=0.25", "x>=0", "y>=0"};
    p.objective = "x+y";
    p.precisionFactor = 10;
    const ProblemOutcome o = SolveProblem(p);
    ASSERT_TRUE(o.ok());
    ASSERT_TRUE(o.answer.maximum && o.answer.maximum->progression);
    const OptimumAnswer::Progression& run = *o.answer.maximum->progression;
    // The largest multiple of a tenth within 0.25 is 1/5. Starting at (0,1/5), each step adds 1/10
    // to x and takes 1/10 from y, so x can be 0, 1/10 or 1/5 before y would fall below zero: three
    // points.
    EXPECT_EQ(run.first, (std::array<std::string, 2>{"0", "1/5"}));
    EXPECT_EQ(run.step, (std::array<std::string, 2>{"1/10", "-1/10"}));
    EXPECT_EQ(run.count, "3");
}

/// The JSON of one optimum as a text between its braces.
std::string Json(const Problem& p) {
    const ProblemOutcome o = SolveProblem(p);
    std::string json;
    AppendAnswerJson(json, o.answer);
    return json;
}

// Whole numbers are asked for by the flag, so the rows passed in need no membership row.
Problem Whole(Rows rows, const char* objective) {
    Problem p;
    p.constraints = std::move(rows);
    p.objective = objective;
    p.integer = true;
    return p;
}

TEST(WholeAnswerJson, FacesDirectionsAndBounds) {
    Problem ray;
    ray.constraints = {"y<=2", "x>=0", "y>=0"};
    ray.objective = "y";
    // A ray has one end, so the list of ends has one entry, which also says whether that end
    // belongs to the optimum.
    EXPECT_THAT(Json(ray),
                ::testing::HasSubstr("\"maximum\":{\"direction\":[\"1\",\"0\"],\"ends\":[{\"exact\":"
                                     "[\"0\",\"2\"],\"included\":true,\"point\":[0,2]}],"
                                     "\"exact\":\"2\",\"face\":\"ray\",\"infinite\":true,"
                                     "\"points\":[[0,2]],"));

    // Both optima are cut off by strict rows: x+y falls towards -1 at the corner (-1,0) and rises
    // towards 4. Each is therefore null, with its value given as infimum or supremum instead.
    Problem open;
    open.constraints = {"x+y<4", "x>-1", "y>=0"};
    open.objective = "x+y";
    const std::string json = Json(open);
    EXPECT_THAT(json, ::testing::HasSubstr(",\"infimum\":\"-1\",\"kind\":\"linear\",\"maximum\":null,"));
    EXPECT_THAT(json, ::testing::HasSubstr("\"minimum\":null"));
    EXPECT_THAT(json, ::testing::EndsWith(",\"supremum\":\"4\"}\n"));
}

TEST(WholeAnswerJson, AFiniteRunListsEveryPointWithItsProgression) {
    const std::string json = Json(Whole({"x+y<=25000", "x>=0", "y>=0"}, "x+y"));
    // The text is cut from this key on, so that the expected start can only match the maximum and
    // not the minimum, which is the single point (0,0).
    const std::size_t max = json.find("\"maximum\":");
    ASSERT_NE(max, std::string::npos);
    EXPECT_THAT(
        json.substr(max),
        ::testing::StartsWith("\"maximum\":{\"count\":25001,\"direction\":[\"1\",\"-1\"],"
                              "\"exact\":\"25000\",\"face\":\"lattice\",\"infinite\":false,"));
    EXPECT_THAT(json, ::testing::HasSubstr("\"progression\":{\"count\":25001,\"first\":[\"0\","
                                           "\"25000\"],\"step\":[\"1\",\"-1\"]}"));
    // Every point, in order, exact and as numbers.
    const std::size_t exact = json.find("\"points_exact\":[");
    // Two closing brackets and a comma first occur where the array ends. The cut falls before
    // them, which is why the list below ends in the last pair without its bracket.
    const std::size_t exactEnd = json.find("]],", exact);
    const std::string list = json.substr(exact, exactEnd - exact);
    // One opening bracket for each of the 25001 points and one for the array around them.
    EXPECT_EQ(std::count(list.begin(), list.end(), '['), 25001 + 1);
    EXPECT_THAT(list,
                ::testing::StartsWith("\"points_exact\":[[\"0\",\"25000\"],[\"1\",\"24999\"],"));
    EXPECT_THAT(list, ::testing::EndsWith("[\"25000\",\"0\""));
    EXPECT_THAT(json, ::testing::HasSubstr("[24999,1],[25000,0]],\"points_exact\""));
    EXPECT_THAT(json, ::testing::Not(::testing::HasSubstr("truncated")));
}

TEST(WholeAnswerJson, ARunPastAMillionPointsIsCutAndSaysSo) {
    const std::string json = Json(Whole({"x+y<=1000000", "x>=0", "y>=0"}, "x+y"));
    // The points run from x=0 to x=1000000, one more than a million. The count still gives the
    // true total although the last point, (1000000,0), is left out of the lists.
    EXPECT_THAT(json, ::testing::HasSubstr("\"count\":1000001,"));
    EXPECT_THAT(json,
                ::testing::HasSubstr("[\"999998\",\"2\"],[\"999999\",\"1\"]],\"progression\""))
        << "the millionth point is the last one written";
    // The flag is written only for a list that was cut; the run of 25001 points above must not
    // have it. The value is that of the whole run and does not suffer from the cut.
    EXPECT_THAT(json, ::testing::HasSubstr(",\"truncated\":true,\"value\":1000000}"));
}

} // namespace
