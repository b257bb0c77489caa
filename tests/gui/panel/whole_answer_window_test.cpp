// The whole answer in the window: the message that names every optimal point (a segment, a
// ray, a line, a run of lattice points), the point list of a long run with its count, and
// the bound that is approached but not reached beside "没有最大值".

#include "objective_panel/min_max_commands.h"
#include "objective_panel/solve_commands.h"
#include "optimise_fixture.h"

namespace {

// Solves problems whose optimum is more than one point, or is approached without being reached,
// and checks how the window words it. Table tests start the window again for each case, enter the
// rows and the objective, solve, and compare the texts. For sets of optimal points the same
// sentence must end the message and serve as the point list's hint, while the caption names one
// point. For open bounds the verdict and the approached value must appear right after the solve,
// and the value must follow the fractions box until another text takes its label.
struct FaceCase {
    const char* name;
    std::vector<const char*> rows;
    const char* objective;
    // Chooses the solve command; with the same rows it can change both the optimum and the kind of
    // set it forms.
    bool integer;
    bool maximum;
    const char* pointCaption; ///< the point shown and slid to
    const char* message;      ///< the sentence the message ends with; "" for no message
    const char* listHint;     ///< the point list's hint
};

TEST_F(OptimiseFixture, EveryKindOfOptimumIsNamedInTheWindow) {
    // The two cases with y<=2.5 and y>=-3.2 leave x free. Over the reals the maximum is the whole
    // line y=2.5, shown at its point nearest the origin. Over whole numbers the smallest y is -3,
    // and the optimal points follow one another at (1,0) without end.
    const FaceCase cases[] = {
        {"segment",
         {"x>=0", "y>=0", "x+y>=2"},
         "x+y",
         false,
         false,
         "通过点:(0,2)",
         "其解为连接点(0,2)和点(2,0)之间线段上的所有点",
         "连接点(0,2)和点(2,0)之间线段上的所有点"},
        {"ray",
         {"y<=2", "x>=0", "y>=0"},
         "y",
         false,
         true,
         "通过点:(0,2)",
         "其解为以点(0,2)为端点的射线上的所有点，射线的方向为(1,0)",
         "以点(0,2)为端点的射线上的所有点，射线的方向为(1,0)"},
        {"line: the point nearest the origin is shown",
         {"y<=2.5", "y>=-3.2"},
         "y",
         false,
         true,
         "通过点:(0,2.5)",
         "其解为直线 y=2.5 上的所有点",
         "直线 y=2.5 上的所有点"},
        {"unending lattice points",
         {"y<=2.5", "y>=-3.2"},
         "y",
         true,
         false,
         "通过点:(0,-3)",
         "有无穷多个最优整数解，例如…，(-1,-3)，(0,-3)，(1,-3)，…，相邻两个相差(1,0)"
         "，向两边无限延续",
         "有无穷多个最优整数解，例如…，(-1,-3)，(0,-3)，(1,-3)，…，相邻两个相差(1,0)"
         "，向两边无限延续"},
        {"a few lattice points: listed, and counted too",
         {"x+y<=3.5", "x>=0", "y>=0"},
         "x+y",
         true,
         true,
         "通过点:(0,3)",
         "共4个最优整数解：(0,3)，(1,2)，(2,1)，(3,0)",
         "共4个最优整数解：(0,3)，(1,2)，(2,1)，(3,0)"},
    };
    for (const FaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        StartAndLayOut();
        // Set after the start, on the workspace this case is going to use.
        ws->SweepPauseMs = 0;
        for (const char* row : c.rows)
            Add({row});
        Objective(QString::fromUtf8(c.objective));
        c.integer ? OnSolveIntegerClicked(*ws) : OnSolveRealClicked(*ws);
        // Counted after the solve and just before the optimum is asked for, so the comparison
        // below sees only what the minimum or maximum command adds.
        const std::size_t before = dialogs.Messages().size();
        c.maximum ? OnMaximumClicked(*ws) : OnMinimumClicked(*ws);

        EXPECT_EQ(form->resultLabel->text(), QString::fromUtf8(c.pointCaption));
        EXPECT_EQ(form->optimumPointsCombo->toolTip(), QString::fromUtf8(c.listHint));
        const auto messages = dialogs.Messages();
        if (*c.message) {
            ASSERT_EQ(messages.size(), before + 1);
            // The sentence must begin on a line of its own, after a comma and a line break that
            // close the text before it. The handle's tooltip repeats the whole message, not just
            // this ending.
            EXPECT_TRUE(messages.back().text.endsWith(QStringLiteral(",\r\n") +
                                                      QString::fromUtf8(c.message)))
                << messages.back().text.toStdString();
            EXPECT_EQ(form->objectiveHandle->toolTip(), messages.back().text);
        } else {
            EXPECT_EQ(messages.size(), before);
        }
    }
}

TEST_F(OptimiseFixture, ALongRunListsItsFirstThousandPointsAndItsCount) {
    // The maximum 25000 is reached at (0,25000), (1,24999) and so on to (25000,0), which makes
    // 25001 points.
    Add({"x+y<=25000", "x>=0", "y>=0"});
    Objective("x+y");
    OnSolveIntegerClicked(*ws);
    OnMaximumClicked(*ws);
    const QStringList items = ComboItems();
    // The first thousand points and one closing entry that gives the full count. Item 999 is
    // therefore still a point, with x=999 and y=25000-999=24001.
    ASSERT_EQ(items.size(), 1001);
    EXPECT_EQ(items.front(), QStringLiteral("(0,25000)"));
    EXPECT_EQ(items[999], QStringLiteral("(999,24001)"));
    EXPECT_EQ(items.back(), QStringLiteral("…（共25001个）"));
    EXPECT_FALSE(form->optimumPointsCombo->isHidden());
    const auto messages = dialogs.Messages();
    ASSERT_FALSE(messages.empty());
    // The message shortens the run to its first two points and its last, where the run of four
    // points in the test above is written out in full.
    EXPECT_TRUE(messages.back().text.endsWith(
        QStringLiteral("共25001个最优整数解：(0,25000)，(1,24999)，…，(25000,0)")));
}

TEST_F(OptimiseFixture, AnUnreachedBoundIsToldBesideTheVerdict) {
    struct Case {
        const char* name;
        std::vector<const char*> rows;
        const char* objective;
        bool fractions;
        const char* verdict;
        // One line for each bound that is approached but not reached, joined by a line break when
        // both are.
        const char* bound;
    };
    // With x>=0 and y>=0 the origin belongs to the region, so the minimum 0 is reached and only
    // the maximum is missing. With x>0 and y>0 the origin is excluded too. There 2x+2y<7 is
    // reported divided by 2, as x+y=7/2.
    const Case cases[] = {
        {"supremum",
         {"x+y<4", "x>=0", "y>=0"},
         "x+y",
         false,
         "有最小值,没有最大值",
         "Z 可无限接近 4，但取不到（边界 x+y=4 为虚线）"},
        {"both ways, in fractions",
         {"2x+2y<7", "x>0", "y>0"},
         "x+y",
         true,
         "没有最小值和最大值",
         "Z 可无限接近 0，但取不到（边界 x=0 为虚线）\nZ 可无限接近 7/2，但取不到（边界 x+y=7/2 "
         "为虚线）"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartAndLayOut();
        ws->SweepPauseMs = 0;
        for (const char* row : c.rows)
            Add({row});
        // Set before the solve, so the bound is written as a fraction straight away.
        form->fractionsCheck->setChecked(c.fractions);
        Objective(QString::fromUtf8(c.objective));
        OnSolveRealClicked(*ws);
        EXPECT_EQ(form->objectiveLineLabel->text(), QString::fromUtf8(c.verdict));
        EXPECT_EQ(form->resultLabel->text(), QString::fromUtf8(c.bound));
        // The label carries the bound here instead of a point and must not be greyed out, while
        // the maximum command stays disabled for want of a maximum.
        EXPECT_TRUE(form->resultLabel->isEnabled());
        EXPECT_FALSE(form->maximumButton->isEnabled());
    }
}

TEST_F(OptimiseFixture, AnUnreachedBoundFollowsTheFractionsBox) {
    Add({"2x+2y<7", "x>=0", "y>=0"});
    Objective("x+y");
    OnSolveRealClicked(*ws);
    EXPECT_EQ(form->resultLabel->text(),
              QStringLiteral("Z 可无限接近 3.5，但取不到（边界 x+y=3.5 为虚线）"));
    form->fractionsCheck->click();
    EXPECT_EQ(form->resultLabel->text(),
              QStringLiteral("Z 可无限接近 7/2，但取不到（边界 x+y=7/2 为虚线）"));
    OnMinimumClicked(*ws); // the minimum's point takes the label
    EXPECT_EQ(form->resultLabel->text(), QStringLiteral("通过点:(0,0)"));
    // (0,0) reads the same in both styles, so any change here would mean that the switch had
    // written the bound back over the point.
    form->fractionsCheck->click();
    EXPECT_EQ(form->resultLabel->text(), QStringLiteral("通过点:(0,0)"));
}

} // namespace
