// "最小值" and "最大值": the slide to the optimum and the report texts.

#include "optimise_fixture.h"
#include "objective_panel/decimal_places.h"
#include "objective_panel/min_max_commands.h"
#include "objective_panel/objective_sweep.h"
#include "objective_panel/solve_commands.h"

#include <QRadioButton>
#include <QTimer>

namespace {
// At the corners (0,0), (0,4) and (4,0) the objective 2x+y is 0, 4 and 8, so both optima are
// single points.
TEST_F(OptimiseFixture, MaximumOfTheTriangle) {
    Add({"x+y<=4", "x>=0", "y>=0"});
    Objective("2x+y");
    OnSolveRealClicked(*ws);
    OnMaximumClicked(*ws);

    EXPECT_EQ(form->objectiveLineLabel->text(), QStringLiteral("最大值 Zmax=8"));
    EXPECT_EQ(form->objectiveLineLabel->toolTip(), form->objectiveLineLabel->text());
    EXPECT_EQ(form->resultLabel->text(), QStringLiteral("通过点:(4,0)"));
    EXPECT_EQ(form->objectiveHandle->toolTip(), QStringLiteral("目标函数2x+y=8,通过点:(4,0)"));
    EXPECT_TRUE(form->optimumPointsCombo->isHidden());
    // The combo is filled even for a single optimum; it is just kept hidden, since there is
    // nothing to choose from.
    EXPECT_EQ(ComboItems(), QStringList{QStringLiteral("(4,0)")});
    EXPECT_TRUE(dialogs.Messages().empty());
    EXPECT_DOUBLE_EQ(ws->ObjectiveLevel, 8);
    // The layout has 50 pixels to a unit, so x = 4 lies 200 pixels right of the origin.
    EXPECT_EQ(HandleCentre(), QPoint(ws->Transform.originX + 200, ws->Transform.originY));
    // The redraw puts the line 2x + y = 8 through (3, 2), outside the shaded region.
    EXPECT_EQ(Pixel(ws->Transform.originX + 150, ws->Transform.originY - 100), 0xFF0000u);

    // The minimum comes from the same solve, with no new one in between, and the handle slides
    // back from where the maximum left it.
    OnMinimumClicked(*ws);
    EXPECT_EQ(form->objectiveLineLabel->text(), QStringLiteral("最小值 Zmin=0"));
    EXPECT_EQ(form->resultLabel->text(), QStringLiteral("通过点:(0,0)"));
    EXPECT_DOUBLE_EQ(ws->ObjectiveLevel, 0);
    EXPECT_EQ(HandleCentre(), QPoint(ws->Transform.originX, ws->Transform.originY));
}

// The objective runs parallel to the edge x+y = 2, so each point between (0,2) and (2,0) gives the
// minimum 2. The report names the first end as the point passed through and lists both ends in the
// combo.
TEST_F(OptimiseFixture, MinimumOnASegmentIsToldInAMessage) {
    Add({"x>=0", "y>=0", "x+y>=2"});
    Objective("x+y");
    OnSolveRealClicked(*ws);
    OnMinimumClicked(*ws);

    const QString segment = QStringLiteral("连接点(0,2)和点(2,0)之间线段上的所有点");
    const QString hint = QStringLiteral("目标函数x+y=2,通过点:(0,2),\r\n其解为") + segment;
    EXPECT_EQ(form->objectiveLineLabel->text(), QStringLiteral("最小值 Zmin=2"));
    EXPECT_EQ(form->resultLabel->text(), QStringLiteral("通过点:(0,2)"));
    EXPECT_EQ(form->objectiveHandle->toolTip(), hint);
    EXPECT_EQ(form->optimumPointsCombo->toolTip(), segment);
    EXPECT_EQ(ComboItems(), (QStringList{QStringLiteral("(0,2)"), QStringLiteral("(2,0)")}));
    EXPECT_EQ(form->optimumPointsCombo->currentText(), QStringLiteral("(0,2)"));
    EXPECT_FALSE(form->optimumPointsCombo->isHidden());
    const auto messages = dialogs.Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].caption, QStringLiteral("提示"));
    EXPECT_EQ(messages[0].icon, MessageIcon::Information);
    // The message and the handle's tool tip carry the same text, line break included, so a change
    // in wording has to reach both.
    EXPECT_EQ(messages[0].text, hint);
}

// A tie of whole-number optima is said with its count, however short the list, and the list
// runs along the line.
TEST_F(OptimiseFixture, WholeNumberTiesAreListedInOrderAndCounted) {
    // With whole numbers the bound 3.5 cannot be reached; the best sum is 3, met by four points.
    Add({"x+y<=3.5", "x>=0", "y>=0"});
    Objective("x+y");
    OnSolveIntegerClicked(*ws);
    OnMaximumClicked(*ws);
    EXPECT_EQ(form->objectiveLineLabel->text(), QStringLiteral("最大值 Zmax=3"));
    EXPECT_EQ(ComboItems(), (QStringList{"(0,3)", "(1,2)", "(2,1)", "(3,0)"}));
    EXPECT_FALSE(form->optimumPointsCombo->isHidden());
    ASSERT_EQ(dialogs.Messages().size(), 1u);
    EXPECT_TRUE(dialogs.Messages().back().text.endsWith(
        QStringLiteral("共4个最优整数解：(0,3)，(1,2)，(2,1)，(3,0)")));

    // The real command takes the whole-number condition away again, so the maximum rises to 3.5
    // and the tie becomes a segment, listed by its two ends.
    OnSolveRealClicked(*ws);
    OnMaximumClicked(*ws);
    EXPECT_EQ(form->objectiveLineLabel->text(), QStringLiteral("最大值 Zmax=3.5"));
    EXPECT_EQ(ComboItems(), (QStringList{"(0,3.5)", "(3.5,0)"}));
    // The messages add up over the test: one for the whole-number tie and one for the segment.
    ASSERT_EQ(dialogs.Messages().size(), 2u);
}

TEST_F(OptimiseFixture, AWholeNumberTieWithCornersListsFromACornerAlongTheLine) {
    Add({"x+y<=10", "x>=0", "y>=0"});
    Objective("x+y");
    OnSolveIntegerClicked(*ws);
    OnMaximumClicked(*ws);
    // The expected list is (0,10), (1,9) and so on to (10,0), eleven points. The corners (0,10)
    // and (10,0) are optima as well, and each must appear once, at its place along the line.
    QStringList along;
    for (int x = 0; x <= 10; ++x)
        along << QStringLiteral("(%1,%2)").arg(x).arg(10 - x);
    EXPECT_EQ(ComboItems(), along);
    ASSERT_EQ(dialogs.Messages().size(), 1u);
    EXPECT_TRUE(dialogs.Messages().back().text.contains(QStringLiteral("共11个最优整数解")));
}

TEST_F(OptimiseFixture, NoOptimumMeansTheCommandsDoNothing) {
    Add({"x>=0", "y>=0", "x+y>=2"});
    Objective("x+y");
    OnSolveRealClicked(*ws);
    // The caption is read after the solve, so it holds the sentence saying which optima exist. The
    // region is open upwards and x+y grows without limit, and the refused command must leave that
    // sentence standing.
    const QString caption = form->objectiveLineLabel->text();
    OnMaximumClicked(*ws); // no maximum: a direct call must not reach for a point
    EXPECT_EQ(form->objectiveLineLabel->text(), caption);
}

TEST_F(OptimiseFixture, ShownValuesFollowTheDecimalPlaces) {
    // Halves go to the even neighbour: 2.5 shows as 2, 3.5 as 4.
    struct Case {
        const char* bound;
        const char* shown;
    };
    for (const Case& c : {Case{"x+y<=2.5", "最大值 Zmax=2"}, Case{"x+y<=3.5", "最大值 Zmax=4"}}) {
        SCOPED_TRACE(c.bound);
        // Each case starts with a fresh window, so the rows and decimal places of the case before
        // do not carry over. The pause set in SetUp belongs to the earlier start and is therefore
        // set again.
        StartAndLayOut();
        ws->SweepPauseMs = 0;
        Add({c.bound, "x>=0", "y>=0"});
        Objective("x+y");
        OnSolveRealClicked(*ws);
        // The places are changed between the solve and the report: the solve has already found 2.5
        // or 3.5, and the rounding happens when the value is shown.
        form->decimals0Radio->setChecked(true);
        EXPECT_EQ(DecimalFactorOf(*ws), 1);
        OnMaximumClicked(*ws);
        EXPECT_EQ(form->objectiveLineLabel->text(), QString::fromUtf8(c.shown));
    }
}

// On a grid of tenths the bound 0.25 allows a sum of 0.2 at most. The search counts in tenths and
// finds (0,2), (1,1) and (2,0), which are divided by 10 for the texts. The handle stands 0.2 units
// up, 10 pixels at 50 to the unit.
TEST_F(OptimiseFixture, TenthsAreShownAsWorldPoints) {
    Add({"x+y<=0.25", "x>=0", "y>=0"});
    Objective("x+y");
    form->accuracyCheck->setChecked(true);
    ASSERT_EQ(PrecisionFactorOf(*ws), 10);
    OnSolveRealClicked(*ws);
    OnMaximumClicked(*ws);
    EXPECT_EQ(form->objectiveLineLabel->text(), QStringLiteral("最大值 Zmax=0.2"));
    EXPECT_EQ(form->resultLabel->text(), QStringLiteral("通过点:(0,0.2)"));
    EXPECT_EQ(ComboItems(), (QStringList{"(0,0.2)", "(0.1,0.1)", "(0.2,0)"}));
    EXPECT_EQ(HandleCentre(), QPoint(ws->Transform.originX, ws->Transform.originY - 10));
}

// The sweep lets events through; the tests below act from inside it.
class Sweep : public OptimiseFixture {
protected:
    void SolveTriangle() {
        Add({"x+y<=4", "x>=0", "y>=0"});
        Objective("2x+y");
        OnSolveRealClicked(*ws);
        // The pause is set after the solve and must not be zero here: while the sweep waits
        // between two steps, the timers of the tests get their turn.
        ws->SweepPauseMs = 1;
    }
};

TEST_F(Sweep, LocksTheCommandsAndGivesThemBack) {
    SolveTriangle();
    bool lockedDuring = false, refusedSecond = false;
    // A zero timer fires as soon as events are handled, and the first time that happens is inside
    // the sweep started below. The captured locals stay valid because OnMaximumClicked returns
    // after the sweep has ended.
    QTimer::singleShot(0, form.get(), [&] {
        lockedDuring = !form->addButton->isEnabled() && !form->objectiveEdit->isEnabled() &&
                       !form->minimumButton->isEnabled() && ws->SweepRunning;
        // A sweep asked for while another runs returns false at once instead of nesting, so the
        // first one still reaches its own target.
        refusedSecond = !SweepObjectiveLine(*ws, 0, 0, 300, 300);
        OnMinimumClicked(*ws); // refused while the first runs
    });
    OnMaximumClicked(*ws);
    EXPECT_TRUE(lockedDuring);
    EXPECT_TRUE(refusedSecond);
    EXPECT_FALSE(ws->SweepRunning);
    EXPECT_EQ(form->objectiveLineLabel->text(), QStringLiteral("最大值 Zmax=8"));
    for (QWidget* w : std::initializer_list<QWidget*>{form->addButton, form->minimumButton, form->maximumButton,
                                                      form->solveRealButton, form->objectiveCheck, form->objectiveEdit})
        EXPECT_TRUE(w->isEnabled());
}

TEST_F(Sweep, StepsAreTakenAndTheLevelFollows) {
    SolveTriangle();
    ws->SweepPauseMs = 0;
    const QPoint start = HandleCentre();
    ASSERT_TRUE(SweepObjectiveLine(*ws, start.x(), start.y(), start.x() + 103, start.y() - 40));
    EXPECT_EQ(ws->ObjectiveHandleLastX, start.x() + 103);
    EXPECT_EQ(ws->ObjectiveHandleLastY, start.y() - 40);
    EXPECT_EQ(HandleCentre(), QPoint(start.x() + 103, start.y() - 40));
    // 2x + y at (103, 40) pixels = (2.06, 0.8) units.
    EXPECT_DOUBLE_EQ(ws->ObjectiveLevel, 2 * 2.06 + 0.8);
    EXPECT_EQ(form->objectiveLineLabel->text(), QStringLiteral("直线: 2x+y= 4.92"));
}

TEST_F(Sweep, ShorterThanAStepMovesNothing) {
    SolveTriangle();
    const QPoint start = HandleCentre();
    const double level = ws->ObjectiveLevel;
    // Three pixels are less than one step, so the handle and the level stay as they are. The call
    // still returns true, because it was carried out and not refused.
    ASSERT_TRUE(SweepObjectiveLine(*ws, start.x(), start.y(), start.x() + 3, start.y()));
    EXPECT_EQ(HandleCentre(), start);
    EXPECT_EQ(ws->ObjectiveLevel, level);
}

TEST_F(Sweep, ClosingTheWindowEndsIt) {
    SolveTriangle();
    // The problem is unsaved: the question before closing is answered "discard".
    dialogs.unsavedAnswers.push_back(UnsavedChoice::Discard);
    bool closed = false;
    QTimer::singleShot(0, form.get(), [&] { closed = form->close(); });
    OnMaximumClicked(*ws);
    // Shows that the timer did run during the sweep and that the window accepted the close; the
    // checks below mean nothing otherwise.
    ASSERT_TRUE(closed);
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(ws->SweepRunning);
    // The sweep stopped on its way: no report was written and the handle is short of (4, 0).
    EXPECT_FALSE(form->objectiveLineLabel->text().startsWith(QStringLiteral("最大值")));
    EXPECT_NE(form->resultLabel->text(), QStringLiteral("通过点:(4,0)"));
    EXPECT_NE(HandleCentre(), QPoint(ws->Transform.originX + 200, ws->Transform.originY));
    // The controls are unlocked on the early way out too, not just after a finished slide.
    EXPECT_TRUE(form->addButton->isEnabled());
}

TEST_F(Sweep, DestroyingTheWindowEndsIt) {
    SolveTriangle();
    // The timer has no context object, unlike in the tests above, because the form is the very
    // object destroyed here.
    QTimer::singleShot(0, [&] { form.reset(); });
    OnMaximumClicked(*ws);
    // The workspace outlives the form, so the handler can still read it after the sweep breaks
    // off. From here on form is null and the test may look at ws alone.
    EXPECT_EQ(ws->Window, nullptr);
    EXPECT_FALSE(ws->SweepRunning);
}
} // namespace
