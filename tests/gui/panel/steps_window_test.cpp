// The "解题步骤" window: available after a solve, the steps of that solve, "复制".

#include "objective_panel/solve_commands.h"
#include "objective_panel/steps_window.h"
#include "optimise_fixture.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

class StepsWindowFixture : public OptimiseFixture {};

TEST_F(StepsWindowFixture, OpensAfterASolveWithItsStepsAndCopiesThem) {
    EXPECT_FALSE(form->stepsButton->isEnabled());
    EXPECT_FALSE(form->stepsAction->isEnabled());
    Add({"x+2y<=8", "3x+y<=9", "x>=0", "y>=0"});
    Objective(QStringLiteral("x+y"));
    OnSolveRealClicked(*ws);
    EXPECT_TRUE(form->stepsButton->isEnabled());
    ASSERT_TRUE(form->stepsAction->isEnabled());
    form->stepsAction->trigger();
    const StepsParts parts = StepsPartsOf(*ws);
    ASSERT_TRUE(parts.text);
    const QString steps = parts.text->toPlainText();
    EXPECT_TRUE(steps.startsWith(QStringLiteral("一、作出可行域\n"))) << steps.toStdString();
    EXPECT_TRUE(steps.contains(QStringLiteral("  ①×2-② 消去 y 得 5x=10，所以 x=2；")))
        << steps.toStdString();

    QGuiApplication::clipboard()->clear();
    parts.copy->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), steps + u'\n');

    // Editing the objective takes the answer back, and the window with it.
    Objective(QStringLiteral("x+2y"));
    EXPECT_FALSE(form->stepsButton->isEnabled());
    EXPECT_FALSE(form->StepsForm->isVisible());
}

TEST_F(StepsWindowFixture, AnObjectiveWithAParameterIsAnsweredWithItsTable) {
    Add({"x+y-2<=0", "x-2y-2<=0", "2x-y+2>=0"});
    Objective(QStringLiteral("y-ax"));
    OnSolveRealClicked(*ws);
    ASSERT_FALSE(dialogs.asked.empty());
    const auto& shown = dialogs.asked.back();
    EXPECT_EQ(shown.caption, QStringLiteral("参数讨论"));
    EXPECT_TRUE(shown.text.contains(
        QStringLiteral("  当 a=-1 时，在连接点(2,0)和点(0,2)的线段上取得（有无穷多个最优解），z=2。")))
        << shown.text.toStdString();
    EXPECT_FALSE(form->stepsButton->isEnabled()) << "nothing was solved for one line";

    // Whole numbers need a value for the parameter, as without a window.
    OnSolveIntegerClicked(*ws);
    EXPECT_EQ(dialogs.asked.back().text,
              QStringLiteral("含参数的目标函数求整数解时，请先给出参数的值"));
}

} // namespace
