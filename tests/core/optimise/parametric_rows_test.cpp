/*
 * Checks inequalities whose coefficients depend linearly on one parameter letter, from typed text
 * to solved problem. A row is read as fixed numbers plus rates, and unsuitable rows or a second
 * letter are refused. Solving with a given value must match solving the rows with that value
 * written in by hand. The last test covers rows in which the value cancels both variables.
 */
#include "optimise/parametric_rows.h"

#include "optimise/solve_problem.h"

#include <gtest/gtest.h>

namespace {

TEST(ParametricRows, ReadsTheParameterInEveryCoefficient) {
    struct Case {
        const char* text;
        char letter;
        ExactInequality base;
        mpq_class rateA, rateB, rateC;
    };
    // Variables are gathered on the left and constants on the right before the parameter is split
    // off. "2(a-1)x<a+y" becomes (2a-2)x-y<a: base -2, -1, 0 and rates 2, 0, 1.
    const Case cases[] = {
        {"y>=a", 'a', {0, 1, 0, Relation::GreaterEqual}, 0, 0, 1},
        {"kx-y+1>=0", 'k', {0, -1, -1, Relation::GreaterEqual}, 1, 0, 0},
        {"x+my<=4", 'm', {1, 0, 4, Relation::LessEqual}, 0, 1, 0},
        {"(a+1)x+y<=3", 'a', {1, 1, 3, Relation::LessEqual}, 1, 0, 0},
        {"2(a-1)x<a+y", 'a', {-2, -1, 0, Relation::Less}, 2, 0, 1},
        {"x/2+ay≥2a-1", 'a', {mpq_class(1, 2), 0, -1, Relation::GreaterEqual}, 0, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_EQ(RowParameterLetter(c.text), c.letter);
        const std::optional<ParametricRow> row = ReadParametricRow(c.text, c.letter);
        ASSERT_TRUE(row.has_value());
        EXPECT_EQ(row->base.A, c.base.A);
        EXPECT_EQ(row->base.B, c.base.B);
        EXPECT_EQ(row->base.C, c.base.C);
        EXPECT_EQ(row->base.relation, c.base.relation);
        EXPECT_EQ(row->rateA, c.rateA);
        EXPECT_EQ(row->rateB, c.rateB);
        EXPECT_EQ(row->rateC, c.rateC);
    }
}

TEST(ParametricRows, RefusesWhatIsNotLinearInTheParameter) {
    // In turn: a squared parameter, division by it, a chain of two relations, a product of the
    // variables, and no relation at all.
    for (const char* text : {"a*ax+y<=1", "x/a<=1", "0<=x<=a", "ax*y<=1", "ax+y"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(ReadParametricRow(text, 'a').has_value());
    }
    EXPECT_FALSE(RowParameterLetter("x,y∈N").has_value());
    EXPECT_FALSE(RowParameterLetter("x+y<=4").has_value());
    // Each text has one letter and is fine by itself; the error arises because the problem as a
    // whole may have just one.
    const ProblemLetter two = ProblemParameterLetter(std::vector<std::string>{"y>=a"}, "kx+y");
    ASSERT_TRUE(two.error.has_value());
    EXPECT_EQ(*two.error, TwoLettersMessage('a', 'k'));
}

/// The rows at a value are the rows the add command reads from the typed text with the value
/// written in its place: the same region and optima, by the ordinary solve.
TEST(ParametricRows, AValueGivesTheProblemWithTheValueWrittenIn) {
    struct Case {
        std::vector<std::string> rows, written;
        std::string objective, value;
    };
    // The last case sets m=0, so a coefficient vanishes but the row keeps its x and stays an
    // ordinary row.
    const Case cases[] = {
        {{"kx-y+1>=0", "x>=0", "y>=0", "x+y<=4"},
         {"2*x-y+1>=0", "x>=0", "y>=0", "x+y<=4"},
         "x+y",
         "k=2"},
        {{"x+y<=4", "x>=1", "y>=a"}, {"x+y<=4", "x>=1", "y>=-1/2"}, "2x-y", "a=-1/2"},
        {{"(a+1)x+y<=3", "x>=0", "y>=0"}, {"(3/2)*x+y<=3", "x>=0", "y>=0"}, "ax+y", "a=1/2"},
        {{"x+my<=4", "x-y>=0", "y>=0"}, {"x+0*y<=4", "x-y>=0", "y>=0"}, "x+2y", "m=0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        Problem withLetter;
        withLetter.constraints = c.rows;
        withLetter.objective = c.objective;
        withLetter.parameter = c.value;
        // The corners and area compared below are read through answer.region, so the region has to
        // be requested.
        withLetter.region = true;
        Problem written = withLetter;
        written.constraints = c.written;
        // The objective shares the letter with the rows, so it needs the value as well: at a=1/2,
        // ax+y is x/2+y.
        written.objective = c.objective == "ax+y" ? "x/2+y" : c.objective;
        written.parameter.reset();
        const ProblemOutcome got = SolveProblem(withLetter), want = SolveProblem(written);
        ASSERT_TRUE(got.ok()) << got.FirstError();
        ASSERT_TRUE(want.ok()) << want.FirstError();
        EXPECT_EQ(got.answer.maximum, want.answer.maximum);
        EXPECT_EQ(got.answer.minimum, want.answer.minimum);
        EXPECT_EQ(got.answer.region->corners, want.answer.region->corners);
        EXPECT_EQ(got.answer.region->area, want.answer.region->area);
    }
}

TEST(ParametricRows, ARowThatLosesBothVariablesHoldsOrEmptiesTheRegion) {
    // At a=0 the first row reads 0≤1, which holds everywhere, so it is dropped instead of being
    // passed on without variables.
    const InstanceRows holds = RowsAtValue(std::vector<std::string>{"ax<=1", "y>=0"}, 'a', 0);
    EXPECT_FALSE(holds.error.has_value());
    EXPECT_EQ(holds.rows, std::vector<std::string>{"y>=0"});
    const InstanceRows never = RowsAtValue(std::vector<std::string>{"y>=0", "ax>=1"}, 'a', 0);
    ASSERT_TRUE(never.error.has_value());
    // The index counts the typed rows from 0, so the second row is 1.
    EXPECT_EQ(never.errorIndex, 1u);
    EXPECT_EQ(*never.error, "当 a=0 时，不等式 ax>=1 化为 0≥1，不成立，可行域是空集");
}

} // namespace
