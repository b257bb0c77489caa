// The search fed the way the solve command feeds it: constraint texts parsed, the table
// computed with the objective line through the origin, the objective parsed from its text.

#include "model/inequality_parser.h"
#include "model/intersections.h"
#include "optimise/optimum_search.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using ::testing::ElementsAreArray;
using Points = std::vector<std::pair<double, double>>;

// The points are repeated as pairs so that they can be matched against the expected lists; the
// flags, values and sentence are read from result.
struct Solve {
    OptimumResult result;
    Points maxPoints, minPoints;
};

Solve SolveFromTexts(const std::vector<std::string>& rows, const std::string& objectiveText,
                     int precisionFactor) {
    std::vector<ParsedConstraint> constraints;
    bool wholeNumbersAsked = false;
    for (const std::string& row : rows) {
        // Has to run before the skip below, or "x,y∈N" would be dropped without turning lattice
        // mode on. Once true, the flag stays true for later rows.
        wholeNumbersAsked = wholeNumbersAsked || AsksForWholeNumbers(row);
        if (row.find("\u2208") != std::string::npos)
            continue;
        // A fresh parse for each row keeps one row's outcome out of the next. With factor 10,
        // x+y≤0.25 is searched as x+y≤2.5.
        InequalityParse parse;
        ParseInequality(row, precisionFactor, parse);
        constraints.push_back(ToParsedConstraint(parse));
    }
    SolveParse objective;
    // Appending "=0" turns the objective into an equation the parser can read: "2x+y+3=0" gives A
    // = 2, B = 1, C = −3, and the search subtracts C to restore the + 3.
    ParseInequalityForSolve(objectiveText + "=0", objective);

    IntersectionInput input;
    // The table gets the unfiltered rows, ∈ rows included, unlike the constraints above.
    input.rows.assign(rows.begin(), rows.end());
    input.objective = ObjectiveLine{objectiveText, 0, objective.C};
    input.precisionFactor = precisionFactor;
    const IntersectionTable table = FindIntersections(input);

    const OptimumProblem problem{constraints,
                                 {objective.A, objective.B, objective.C},
                                 LatticeModeFor(wholeNumbersAsked, precisionFactor)};
    Solve solve{SearchOptimum(problem, IntersectionsForSearch(table.points)), {}, {}};
    for (const SearchPoint& p : solve.result.MaxPoints)
        solve.maxPoints.emplace_back(p.X, p.Y);
    for (const SearchPoint& p : solve.result.MinPoints)
        solve.minPoints.emplace_back(p.X, p.Y);
    return solve;
}

TEST(SolvePipeline, TheFourExamples) {
    // Expected values and points are in search units, so in the "tenths" case the maximum 2 means
    // 0.2.
    const struct {
        const char* name;
        std::vector<std::string> rows;
        const char* objective;
        int precisionFactor;
        const char* sentence;
        double maxValue, minValue;
        Points maxPoints, minPoints;
    } cases[] = {
        {"bounded triangle",
         {"x+y≤4", "x≥0", "y≥0"},
         "2x+y",
         1,
         "有最小值和最大值",
         8,
         0,
         {{4, 0}},
         {{0, 0}}},
        {"open upward",
         {"x≥0", "y≥0", "x+y≥2"},
         "x+y",
         1,
         "有最小值,没有最大值",
         0,
         2,
         {},
         {{0, 2}, {2, 0}}},
        {"whole numbers",
         {"x+y≤3.5", "x≥0", "y≥0", "x,y∈N"},
         "x+y",
         1,
         "有最小值和最大值",
         3,
         0,
         {{0, 3}, {1, 2}, {2, 1}, {3, 0}},
         {{0, 0}}},
        {"tenths",
         {"x+y≤0.25", "x≥0", "y≥0"},
         "x+y",
         10,
         "有最小值和最大值",
         2,
         0,
         {{0, 2}, {1, 1}, {2, 0}},
         {{0, 0}}},
        {"equation", {"x+y=4", "x≥0", "y≥0"}, "2x+y", 1, "没有最小值和最大值", 0, 0, {}, {}},
        {"offset",
         {"x+y≤4", "x≥0", "y≥0"},
         "2x+y+3",
         1,
         "有最小值和最大值",
         11,
         3,
         {{4, 0}},
         {{0, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Solve solve = SolveFromTexts(c.rows, c.objective, c.precisionFactor);
        EXPECT_EQ(solve.result.Sentence, c.sentence);
        EXPECT_THAT(solve.maxPoints, ElementsAreArray(c.maxPoints));
        EXPECT_THAT(solve.minPoints, ElementsAreArray(c.minPoints));
        // A value is compared just where its optimum exists, so the 0 listed for a missing one
        // goes unchecked. The sentence check above already fixes which optima there are.
        if (solve.result.HasMaximum) {
            EXPECT_EQ(solve.result.BestMaxValue, c.maxValue);
        }
        if (solve.result.HasMinimum) {
            EXPECT_EQ(solve.result.BestMinValue, c.minValue);
        }
    }
}

} // namespace
