// The "解题步骤" window: available after a solve, the steps of that solve, "复制"; the
// "参数讨论" window of an objective with a parameter; Esc closing them and the "角点表".

#include "objective_panel/solve_commands.h"
#include "objective_panel/corner_table_window.h"
#include "objective_panel/steps_window.h"
#include "export/picture_menu.h"
#include "support/cli_process.h"
#include "optimise_fixture.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <vector>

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

// The table of an objective with a parameter is the answer: a window like the steps', with
// "复制", which the menu opens again until the problem changes and the printed page holds.
TEST_F(StepsWindowFixture, AnObjectiveWithAParameterIsAnsweredWithItsTable) {
    const std::vector<const char*> rows{"x+y-2<=0", "x-2y-2<=0", "2x-y+2>=0"};
    for (const char* row : rows)
        Add({row});
    Objective(QStringLiteral("y-ax"));
    OnSolveRealClicked(*ws);
    EXPECT_TRUE(dialogs.Messages().empty());
    ASSERT_TRUE(form->ParameterForm);
    EXPECT_TRUE(form->ParameterForm->isVisible());
    EXPECT_EQ(form->ParameterForm->windowTitle(), QStringLiteral("参数讨论"));
    const QString table = form->ParameterForm->findChild<QPlainTextEdit*>()->toPlainText();
    EXPECT_TRUE(table.contains(
        QStringLiteral("  当 a=-1 时，在连接点(2,0)和点(0,2)的线段上取得（有无穷多个最优解），z=2。")))
        << table.toStdString();
    EXPECT_FALSE(form->stepsButton->isEnabled()) << "nothing was solved for one line";

    // The same lines as the tool prints, run as its own process.
    QStringList arguments{QStringLiteral("-z"), QStringLiteral("y-ax"), QStringLiteral("--")};
    for (const char* row : rows)
        arguments << QString::fromUtf8(row);
    const CliProcessRun cli = RunCliProcess(arguments);
    ASSERT_EQ(cli.status, 0);
    EXPECT_EQ(table, QString::fromUtf8(cli.out).trimmed());

    QGuiApplication::clipboard()->clear();
    form->ParameterForm->findChild<QPushButton*>()->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), table + u'\n');
    EXPECT_EQ(PrintPageOf(*ws).answer.size(), static_cast<std::size_t>(table.count(u'\n') + 1));

    // Esc closes it; the menu brings it back while the problem stands.
    QTest::keyClick(form->ParameterForm, Qt::Key_Escape);
    EXPECT_FALSE(form->ParameterForm->isVisible());
    ASSERT_TRUE(form->parameterTableAction->isEnabled());
    form->parameterTableAction->trigger();
    EXPECT_TRUE(form->ParameterForm->isVisible());

    // Whole numbers need a value for the parameter, as without a window; the refusal leaves
    // the answer on screen as it was.
    OnSolveIntegerClicked(*ws);
    EXPECT_EQ(dialogs.asked.back().text,
              QStringLiteral("含参数的目标函数求整数解时，请先给出参数的值"));
    EXPECT_TRUE(form->parameterTableAction->isEnabled());
}

TEST_F(StepsWindowFixture, ChangingTheProblemRetiresTheParameterTable) {
    Add({"x+y<=4", "x>=0", "y>=0"});
    Objective(QStringLiteral("ax+y"));
    OnSolveRealClicked(*ws);
    ASSERT_TRUE(form->parameterTableAction->isEnabled());
    dialogs.inputAnswers = {QStringLiteral("x<=3")};
    form->addButton->click(); // a change of the problem, as a user makes it
    ASSERT_EQ(ProblemOf(*ws).rows.size(), 4u);
    EXPECT_FALSE(form->parameterTableAction->isEnabled());
    EXPECT_FALSE(form->ParameterForm->isVisible());
    EXPECT_TRUE(PrintPageOf(*ws).answer.empty());
}

TEST_F(StepsWindowFixture, EscClosesTheStepsAndTheCornerTable) {
    Add({"x+2y<=8", "3x+y<=9", "x>=0", "y>=0"});
    Objective(QStringLiteral("x+y"));
    OnSolveRealClicked(*ws);
    OnStepsClicked(*ws);
    OnCornerTableClicked(*ws);
    for (QWidget* window : {form->StepsForm, form->CornerForm}) {
        ASSERT_TRUE(window);
        ASSERT_TRUE(window->isVisible());
        // As a user presses it: to the control that has the focus inside the window.
        QWidget* focus = window->findChild<QAbstractScrollArea*>();
        ASSERT_TRUE(focus);
        QTest::keyClick(focus, Qt::Key_Escape);
        EXPECT_FALSE(window->isVisible()) << window->windowTitle().toStdString();
    }
}

} // namespace
