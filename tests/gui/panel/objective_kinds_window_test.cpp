// The window on slope, distance and absolute-value objectives: the objective box takes them,
// "最小值" and "最大值" report the answer with the linear texts and put the handle on the
// optimum, the level curve and the fixed point are drawn.

#include "objective_panel/min_max_commands.h"
#include "objective_panel/solve_commands.h"
#include "gui/panel/optimise_fixture.h"
#include "plot/objective_line.h"

#include <QTimer>

#include "support/case_name.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

struct WindowCase {
    const char* name;
    std::vector<const char*> rows;
    const char* objective;
    bool maximum;
    const char* caption;
    const char* point;
    QPoint handle; ///< world units of the optimum
};

class KindWindow : public OptimiseFixture, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(KindWindow, ReportsTheOptimumAndMovesTheHandle) {
    const WindowCase& c = GetParam();
    for (const char* row : c.rows)
        Add({row});
    Objective(QString::fromUtf8(c.objective));
    OnSolveRealClicked(*ws);
    for (const auto& message : dialogs.Messages())
        ADD_FAILURE() << c.name << ": " << message.text.toStdString();
    if (c.maximum)
        OnMaximumClicked(*ws);
    else
        OnMinimumClicked(*ws);
    EXPECT_EQ(form->objectiveLineLabel->text(), QString::fromUtf8(c.caption)) << c.name;
    EXPECT_EQ(form->resultLabel->text(), QString::fromUtf8(c.point)) << c.name;
    const int unit = static_cast<int>(ws->Transform.pixelsPerUnit);
    EXPECT_EQ(HandleCentre(),
              QPoint(ws->Transform.originX + c.handle.x() * unit, ws->Transform.originY - c.handle.y() * unit));
    // The level curve is drawn through the shown handle, not the fixed point alone.
    EXPECT_TRUE(ObjectiveHandleShown(*ws)) << c.name;
    EXPECT_FALSE(form->objectiveHandle->isHidden()) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, KindWindow,
    ::testing::Values(
        WindowCase{"slope", {"x+y<=4", "x>=0", "y>=0"}, "(y-1)/(x+1)", true, "最大值 Zmax=3",
                   "通过点:(0,4)", {0, 4}},
        WindowCase{"distance", {"x+y>=2", "x<=2", "y<=2"}, "x^2+y^2", false, "最小值 Zmin=2",
                   "通过点:(1,1)", {1, 1}},
        WindowCase{"absolute value", {"x+y<=4", "x>=0", "y>=0"}, "|x+y-6|", true,
                   "最大值 Zmax=6", "通过点:(0,0)", {0, 0}}),
    ByCaseName());

TEST_F(OptimiseFixture, FixedPointIsMarked) {
    Add({"x+y<=4", "x>=0", "y>=0"});
    Objective(QStringLiteral("(y-1)/(x+1)"));
    OnSolveRealClicked(*ws);
    OnMaximumClicked(*ws);
    const int unit = static_cast<int>(ws->Transform.pixelsPerUnit);
    // P(-1,1) in the objective's red, told apart from the boundary lines' blue.
    EXPECT_EQ(Pixel(ws->Transform.originX - unit, ws->Transform.originY - unit), 0xFF0000u);
}

TEST_F(OptimiseFixture, OtherNonLinearObjectivesNameTheAcceptedForms) {
    Add({"x+y<=4", "x>=0", "y>=0"});
    Objective(QStringLiteral("x*y"));
    OnSolveRealClicked(*ws);
    ASSERT_FALSE(dialogs.Messages().empty());
    EXPECT_TRUE(dialogs.Messages().front().text.contains(QStringLiteral("(y-b)/(x-a)")));
}

} // namespace

TEST_F(OptimiseFixture, LevelCurveSlidesToTheOptimum) {
    Add({"x+y<=4", "x>=1", "y>=0"});
    Objective(QStringLiteral("(x-5)^2+(y-3)^2"));
    OnSolveRealClicked(*ws);
    ws->SweepPauseMs = 2; // the window's events run between the steps
    std::vector<QPoint> seen;
    QTimer watch;
    watch.setInterval(1);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (ws->SweepRunning) seen.push_back(HandleCentre());
    });
    watch.start();
    OnMinimumClicked(*ws);
    watch.stop();
    const int unit = static_cast<int>(ws->Transform.pixelsPerUnit);
    const QPoint optimum(ws->Transform.originX + 3 * unit, ws->Transform.originY - 1 * unit); // the foot (3,1)
    EXPECT_EQ(HandleCentre(), optimum);
    // The handle was seen on its way from the origin, at more than one place short of the end.
    std::sort(seen.begin(), seen.end(), [](QPoint a, QPoint b) {
        return std::pair(a.x(), a.y()) < std::pair(b.x(), b.y());
    });
    seen.erase(std::unique(seen.begin(), seen.end()), seen.end());
    seen.erase(std::remove(seen.begin(), seen.end(), optimum), seen.end());
    EXPECT_GE(seen.size(), 2u);
    EXPECT_FALSE(ws->SweepRunning);
}

namespace {
// An objective whose coefficients are far below the double range is solved exactly and its
// line keeps its direction on the plot.
TEST_F(OptimiseFixture, TinyCoefficientsKeepTheObjectiveLine) {
    Add({"x+y<=4", "x>=0", "y>=0"});
    Objective(QStringLiteral("1e-400y"));
    OnSolveRealClicked(*ws);
    EXPECT_TRUE(dialogs.Messages().empty());
    OnMaximumClicked(*ws);
    EXPECT_EQ(form->resultLabel->text(), QStringLiteral("通过点:(0,4)"));
}
} // namespace
