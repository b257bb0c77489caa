// The number set a membership row asks for: natural numbers for "∈N" (whole and not
// negative), all integers for "∈Z" and for the integer command, checked against a scan of
// every lattice point of a box that holds the region.

#include "model/exact_inequality.h"
#include "optimise/solve_problem.h"

#include "../model/row_holds.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

struct Extremes {
    std::optional<mpq_class> minimum, maximum;
};

/// Minimum and maximum of the objective over the lattice points of [-box, box]² that satisfy
/// every row (the rows as the add command stores them), the naturals only when asked.
Extremes Scan(const std::vector<std::string>& stored, const std::string& objective, bool naturals,
              int box = 20) {
    std::vector<ExactInequality> rows;
    for (const std::string& text : stored)
        if (auto parsed = ParseExactInequality(text).row)
            rows.push_back(*parsed);
    const ExactObjectiveParse z = ParseExactObjective(objective);
    Extremes out;
    for (int i = naturals ? 0 : -box; i <= box; ++i)
        for (int j = naturals ? 0 : -box; j <= box; ++j) {
            const mpq_class x(i), y(j);
            bool inside = true;
            for (const ExactInequality& q : rows)
                inside = inside && RowHolds(q, x, y);
            if (!inside)
                continue;
            const mpq_class value = z.a * x + z.b * y + z.constant;
            if (!out.minimum || value < *out.minimum)
                out.minimum = value;
            if (!out.maximum || value > *out.maximum)
                out.maximum = value;
        }
    return out;
}

std::optional<mpq_class> Exact(const std::optional<OptimumAnswer>& answer) {
    if (!answer)
        return std::nullopt;
    return mpq_class(answer->exact);
}

} // namespace

TEST(NumberSets, AnswersAgreeWithAScanOfTheLattice) {
    const struct {
        const char* name;
        std::vector<std::string> rows; // as typed; every region lies inside [-20, 20]²
        const char* objective;
    } problems[] = {
        {"strip cut by x", {"-2<=x<=2", "y<=2.5", "y>=-3.2"}, "x+y"},
        {"textbook strip", {"y<=2.5", "y>=-3.2", "-5<=x<=5"}, "y"},
        {"triangle across the axes", {"x+y<=7.5", "x-y>=-3", "2x+y>=-9", "y>=-6"}, "2x-y"},
        {"thin slanted band", {"3x-2y<=4", "3x-2y>=1.5", "-6<=x<=6"}, "x+3y+1/2"},
    };
    for (const auto& p : problems) {
        const struct {
            const char* set;
            const char* row; // nullptr: the integer command
            bool naturals;
        } sets[] = {{"typed N", "x,y(-n", true},
                    {"typed Z", "x,y(-z", false},
                    {"integer command", nullptr, false}};
        for (const auto& s : sets) {
            SCOPED_TRACE(std::string(p.name) + ", " + s.set);
            Problem problem;
            problem.constraints = p.rows;
            if (s.row)
                problem.constraints.push_back(s.row);
            problem.objective = p.objective;
            problem.integer = s.row == nullptr;
            const ProblemOutcome outcome = SolveProblem(problem);
            ASSERT_TRUE(outcome.ok()) << outcome.FirstError();
            EXPECT_TRUE(outcome.answer.integer);
            const Extremes scanned = Scan(outcome.answer.constraints, p.objective, s.naturals);
            EXPECT_EQ(Exact(outcome.answer.minimum), scanned.minimum);
            EXPECT_EQ(Exact(outcome.answer.maximum), scanned.maximum);
            for (const auto* answer : {&outcome.answer.minimum, &outcome.answer.maximum}) {
                if (!*answer || !s.naturals)
                    continue;
                for (const auto& point : (*answer)->pointsExact) {
                    EXPECT_GE(mpq_class(point[0]), 0);
                    EXPECT_GE(mpq_class(point[1]), 0);
                }
            }
        }
    }
}

// The problem from the classroom: with "x,y∈N" a negative "natural" answer was given.
TEST(NumberSets, NaturalsAndIntegersGiveDifferentAnswers) {
    Problem problem;
    problem.constraints = {"y<=2.5", "y>=-3.2", "-4<=x<=4", "x,y\u2208N"};
    problem.objective = "y";
    const ProblemOutcome naturals = SolveProblem(problem);
    ASSERT_TRUE(naturals.ok());
    ASSERT_TRUE(naturals.answer.minimum);
    EXPECT_EQ(naturals.answer.minimum->exact, "0");
    // The row keeps its text; no visible row is added for x ≥ 0, y ≥ 0.
    EXPECT_EQ(naturals.answer.constraints.back(), "x,y\u2208N");
    EXPECT_EQ(naturals.answer.constraints.size(), 5u);

    problem.constraints.back() = "x,y\u2208Z";
    const ProblemOutcome integers = SolveProblem(problem);
    ASSERT_TRUE(integers.ok());
    ASSERT_TRUE(integers.answer.minimum);
    EXPECT_EQ(integers.answer.minimum->exact, "-3");
}

TEST(NumberSets, TinyNumbersDecideExactly) {
    // x ≤ 1e-400 is not x ≤ 0: the maximum of x is the tiny number itself.
    Problem problem;
    problem.constraints = {"x<=1e-400", "x>=-1", "0<=y<=1"};
    problem.objective = "x";
    const ProblemOutcome bound = SolveProblem(problem);
    ASSERT_TRUE(bound.ok()) << bound.FirstError();
    ASSERT_TRUE(bound.answer.maximum);
    EXPECT_EQ(mpq_class(bound.answer.maximum->exact), mpq_class("1/1" + std::string(400, '0')));

    // The objective's tiny constant is kept in its value.
    problem.constraints = {"0<=x<=1", "0<=y<=1"};
    problem.objective = "x+1e-400";
    const ProblemOutcome constant = SolveProblem(problem);
    ASSERT_TRUE(constant.ok()) << constant.FirstError();
    ASSERT_TRUE(constant.answer.maximum);
    EXPECT_EQ(mpq_class(constant.answer.maximum->exact),
              1 + mpq_class("1/1" + std::string(400, '0')));
}

TEST(NumberSets, ShorthandRowsSolveAsTheirPieces) {
    Problem shorthand;
    shorthand.constraints = {"x,y\u22650", "x+2y<=8", "1<=x<=6"};
    shorthand.objective = "z=3x+2y";
    Problem pieces = shorthand;
    pieces.constraints = {"x>=0", "y>=0", "x+2y<=8", "x>=1", "x<=6"};
    pieces.objective = "3x+2y";
    const ProblemOutcome a = SolveProblem(shorthand), b = SolveProblem(pieces);
    ASSERT_TRUE(a.ok()) << a.FirstError();
    ASSERT_TRUE(b.ok()) << b.FirstError();
    EXPECT_EQ(a.answer.constraints, b.answer.constraints);
    ASSERT_TRUE(a.answer.maximum && b.answer.maximum);
    EXPECT_EQ(a.answer.maximum->exact, b.answer.maximum->exact);
    EXPECT_EQ(a.answer.maximum->exact, "20"); // at (6, 1)
    // A chain whose ends contradict gives two rows and an empty region.
    Problem empty;
    empty.constraints = {"3<=x<=1", "0<=y<=1"};
    empty.objective = "x+y";
    const ProblemOutcome none = SolveProblem(empty);
    ASSERT_TRUE(none.ok());
    EXPECT_EQ(none.answer.constraints.size(), 4u);
    EXPECT_FALSE(none.answer.maximum);
    EXPECT_FALSE(none.answer.minimum);
}
