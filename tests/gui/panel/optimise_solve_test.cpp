// The solve (OnConfirmObjective) through the two solve commands: which optima exist, their values
// and their points in the order found.

#include "optimise_fixture.h"
#include "model/normalise_entry.h"
#include "objective_panel/optimum_command.h"
#include "objective_panel/solve_commands.h"

#include <QCheckBox>
#include <QListWidget>

namespace {
using Points = std::vector<std::pair<double, double>>;

// One problem with its expected solve. The points are in search coordinates, which are world units
// times the accuracy factor, while bestMin and bestMax are in world units. A best value whose
// optimum does not exist is written as 0 and not compared.
struct SolveCase {
    const char* name;
    std::vector<const char*> constraints;
    const char* objective;
    bool accuracyTenths;
    const char* sentence;
    bool hasMinimum, hasMaximum;
    double bestMin, bestMax;
    Points minPoints, maxPoints; ///< search coordinates
};

class Solve : public OptimiseFixture, public testing::WithParamInterface<SolveCase> {};

// Calls the solve handler directly, without either solve command, so the rows stay exactly as the
// case lists them and a whole-number row takes effect only where the case has one.
TEST_P(Solve, FindsTheOptimaInOrder) {
    const SolveCase& c = GetParam();
    for (const char* text : c.constraints) Add({text});
    Objective(QString::fromUtf8(c.objective));
    if (c.accuracyTenths) form->accuracyCheck->setChecked(true);
    OnConfirmObjective(*ws);

    EXPECT_EQ(form->objectiveLineLabel->text(), QString::fromUtf8(c.sentence));
    EXPECT_EQ(form->minimumButton->isEnabled(), c.hasMinimum);
    EXPECT_EQ(form->maximumButton->isEnabled(), c.hasMaximum);
    // The vectors are compared element by element, so the order of the points counts as well as
    // their values, and a missing optimum must leave its list empty.
    EXPECT_EQ(Pairs(ws->LastSolve.result.MinPoints), c.minPoints);
    EXPECT_EQ(Pairs(ws->LastSolve.result.MaxPoints), c.maxPoints);
    // Without an optimum the stored best value has no agreed content, so it is read only when the
    // case says that one exists.
    if (c.hasMinimum) {
        EXPECT_DOUBLE_EQ(ws->LastSolve.result.BestMinValue, c.bestMin);
    }
    if (c.hasMaximum) {
        EXPECT_DOUBLE_EQ(ws->LastSolve.result.BestMaxValue, c.bestMax);
    }
    EXPECT_FALSE(form->objectiveHandle->isHidden());
}

// In the tenths case the two kinds of units meet: the maximum is 0.2 in world units, while its
// points are (0,2), (1,1) and (2,0) in tenths. In the open case the region has no upper limit, so
// the list of maximum points is empty.
INSTANTIATE_TEST_SUITE_P(
    Examples, Solve,
    testing::Values(
        SolveCase{"BoundedTriangle", {"x+y<=4", "x>=0", "y>=0"}, "2x+y", false,
                  "有最小值和最大值", true, true, 0, 8, {{0, 0}}, {{4, 0}}},
        SolveCase{"OpenAbove", {"x>=0", "y>=0", "x+y>=2"}, "x+y", false,
                  "有最小值,没有最大值", true, false, 2, 0, {{0, 2}, {2, 0}}, {}},
        SolveCase{"WholeNumbers", {"x+y<=3.5", "x>=0", "y>=0", "x,y∈N"}, "x+y", false,
                  "有最小值和最大值", true, true, 0, 3, {{0, 0}},
                  {{0, 3}, {1, 2}, {2, 1}, {3, 0}}},
        SolveCase{"Tenths", {"x+y<=0.25", "x>=0", "y>=0"}, "x+y", true,
                  "有最小值和最大值", true, true, 0, 0.2, {{0, 0}}, {{0, 2}, {1, 1}, {2, 0}}},
        // An "=" row is met exactly: z is 2 all along the ray from (0, 2).
        SolveCase{"EqualityRow", {"x+y=2", "x>=0"}, "x+y", false, "有最小值和最大值", true,
                  true, 2, 2, {{0, 2}}, {{0, 2}}}),
    [](const testing::TestParamInfo<SolveCase>& caseInfo) {
        // GoogleTest accepts letters, digits and underscores in these names and wants each to be
        // unique, so the names of the cases are written without spaces.
        return std::string(caseInfo.param.name);
    });

// Along the border x+y = 1 the difference x-y runs to infinity in both directions, so neither
// optimum exists and there is no point to pass through.
TEST_F(OptimiseFixture, NoOptimumGreysTheThroughPointLabel) {
    Add({"x+y>=1"});
    Objective("x-y");
    OnConfirmObjective(*ws);
    EXPECT_EQ(form->objectiveLineLabel->text(), QStringLiteral("没有最小值和最大值"));
    EXPECT_FALSE(form->resultLabel->isEnabled());
}

TEST_F(OptimiseFixture, RepeatedSolvesGiveTheSameResult) {
    // From the second solve on, the objective line takes part in the intersection table.
    Add({"x+y<=4", "x>=0", "y>=0"});
    Objective("2x+y");
    OnSolveRealClicked(*ws);
    // Pairs builds new vectors, so these copies keep the first result when the second solve
    // overwrites LastSolve.
    const Points max = Pairs(ws->LastSolve.result.MaxPoints), min = Pairs(ws->LastSolve.result.MinPoints);
    OnSolveRealClicked(*ws);
    EXPECT_EQ(Pairs(ws->LastSolve.result.MaxPoints), max);
    EXPECT_EQ(Pairs(ws->LastSolve.result.MinPoints), min);
}

TEST_F(OptimiseFixture, IntegerThenRealCommand) {
    Add({"x+y<=3.5", "x>=0", "y>=0"});
    Objective("x+y");

    OnSolveIntegerClicked(*ws);
    ASSERT_EQ(ProblemOf(*ws).rows.size(), 4u);
    EXPECT_EQ(ProblemOf(*ws).rows.back().text, "x,y\u2208Z");
    EXPECT_EQ(form->constraintList->count(), 4);
    EXPECT_TRUE(form->gridCheck->isChecked());
    EXPECT_TRUE(ProblemOf(*ws).grid);
    EXPECT_TRUE(ws->LatticeMode);
    EXPECT_EQ(form->solveIntegerButton->palette().color(QPalette::ButtonText), QColor(Qt::red));
    EXPECT_EQ(form->solveRealButton->palette().color(QPalette::ButtonText), QColor(Qt::black));
    EXPECT_DOUBLE_EQ(ws->LastSolve.result.BestMaxValue, 3);
    EXPECT_EQ(Pairs(ws->LastSolve.result.MaxPoints), (Points{{0, 3}, {1, 2}, {2, 1}, {3, 0}}));

    OnSolveIntegerClicked(*ws); // the row is there already: no second one
    EXPECT_EQ(ProblemOf(*ws).rows.size(), 4u);

    OnSolveRealClicked(*ws);
    EXPECT_EQ(ProblemOf(*ws).rows.size(), 3u);
    EXPECT_EQ(form->constraintList->count(), 3);
    EXPECT_FALSE(ws->LatticeMode);
    EXPECT_EQ(form->solveRealButton->palette().color(QPalette::ButtonText), QColor(Qt::red));
    EXPECT_DOUBLE_EQ(ws->LastSolve.result.BestMaxValue, 3.5);
    EXPECT_EQ(Pairs(ws->LastSolve.result.MaxPoints), (Points{{0, 3.5}, {3.5, 0}}));
}

// Whole-number rows are removed wherever they stand, at the front or between others, and for one
// variable as well as for both. The remaining rows keep their order and appear in the stored
// spelling, with ≤ and ≥.
TEST_F(OptimiseFixture, RealCommandDropsEveryWholeNumberRow) {
    Add({"x,y∈N", "x+y<=4", "x∈N", "x>=0", "y>=0"});
    Objective("x+y");
    OnSolveRealClicked(*ws);
    std::vector<std::string> texts;
    for (const auto& row : ProblemOf(*ws).rows) texts.push_back(row.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"x+y\u22644", "x\u22650", "y\u22650"}));
}

// The lowered text is written back to the edit box as well as to the state, so what the user sees
// matches what was solved.
TEST_F(OptimiseFixture, CapitalObjectiveIsLoweredBeforeSolving) {
    Add({"x+y<=4", "x>=0", "y>=0"});
    Objective("2X+Y");
    OnSolveRealClicked(*ws);
    EXPECT_EQ(form->objectiveEdit->text(), QStringLiteral("2x+y"));
    EXPECT_EQ(ws->ObjectiveText, "2x+y");
    EXPECT_DOUBLE_EQ(ws->LastSolve.result.BestMaxValue, 8);
}
} // namespace

// "x,y∈N" is the natural numbers: the integer command keeps the row and the answer is no
// longer a negative "natural" point; "x,y∈Z" searches all whole numbers.
TEST_F(OptimiseFixture, NaturalAndIntegerRowsInTheIntegerCommand) {
    // The lower bound y >= -3.2 tells the two sets apart: natural numbers stop at 0, whole numbers
    // go down to -3. The maximum is 2 in both, the last whole number below 2.5. The rows are typed
    // with "(-", which NormaliseEntry turns into the stored form.
    const struct {
        const char* row;
        double bestMin;
    } cases[] = {{"x,y(-n", 0}, {"x,y(-z", -3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        // Both passes share one window, so the rows of the first are cleared before the second
        // adds its own.
        OnClearClicked(*ws);
        Add({"y<=2.5", "y>=-3.2", "-1<=x<=1", c.row});
        // A leading "z=" is accepted as part of the objective, unlike an equation such as x+y=5,
        // which is refused.
        Objective(QStringLiteral("z=y"));
        OnSolveIntegerClicked(*ws);
        EXPECT_TRUE(dialogs.Messages().empty());
        EXPECT_EQ(ProblemOf(*ws).rows.back().text, NormaliseEntry(c.row));
        // Four typed texts make five rows, the double inequality on x counting as two. The limit
        // to numbers from 0 up acts in the search without rows of its own.
        EXPECT_EQ(ProblemOf(*ws).rows.size(), 5u) << "no row is shown for x ≥ 0, y ≥ 0";
        EXPECT_DOUBLE_EQ(ws->LastSolve.result.BestMinValue, c.bestMin);
        EXPECT_DOUBLE_EQ(ws->LastSolve.result.BestMaxValue, 2);
    }
}

// The whole text is compared, from the quoted term x*y to the list of accepted forms, so a change
// to the forms the solver takes has to be followed here.
TEST_F(OptimiseFixture, ObjectiveRefusalsSayWhy) {
    Add({"x+y<=4", "x>=0", "y>=0"});
    Objective(QStringLiteral("x*y"));
    OnSolveRealClicked(*ws);
    const auto messages = dialogs.Messages();
    ASSERT_EQ(messages.size(), 1u);
    // Read as an expression in x and y: the forms that are solved are named.
    EXPECT_EQ(messages[0].text,
              QStringLiteral("目标函数错误!含有不是一次的项“x*y”。目标函数可以是ax+by+c、(y-b)/"
                             "(x-a)、(x-a)²+(y-b)²、√((x-a)²+(y-b)²)或|ax+by+c|。"));
}
