// The "解题步骤" window: available after a solve, the steps of that solve, "复制".

#include "optimise/panel/solve_commands.h"
#include "optimise/panel/steps_window.h"
#include "optimise_fixture.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

class StepsWindowFixture : public OptimiseFixture {};

TEST_F(StepsWindowFixture, OpensAfterASolveWithItsStepsAndCopiesThem) {
    EXPECT_FALSE(form->BitBtn16->isEnabled());
    EXPECT_FALSE(form->N19->isEnabled());
    Add({"x+2y<=8", "3x+y<=9", "x>=0", "y>=0"});
    Objective(QStringLiteral("x+y"));
    BitBtn9Click(*ws);
    EXPECT_TRUE(form->BitBtn16->isEnabled());
    ASSERT_TRUE(form->N19->isEnabled());
    form->N19->trigger();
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
    EXPECT_FALSE(form->BitBtn16->isEnabled());
    EXPECT_FALSE(form->StepsForm->isVisible());
}

} // namespace
