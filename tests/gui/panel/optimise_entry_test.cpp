// The objective check box and edit box, the set-up of the objective, and the decimal places
// and accuracy box.

#include "optimise_fixture.h"
#include "objective_panel/decimal_places.h"
#include "objective_panel/objective_entry.h"
#include "objective_panel/optimum_command.h"

#include <QGroupBox>
#include <QRadioButton>

namespace {
// Disabled and hidden are separate states here. The edit box and the solve buttons are greyed in
// place, while the confirm button, the points combo and the decimals box are hidden. isHidden()
// reads the widget's own flag, so the result does not depend on whether a parent is on screen.
TEST_F(OptimiseFixture, InitialStates) {
    EXPECT_FALSE(form->objectiveCheck->isEnabled());
    EXPECT_FALSE(form->objectiveCheck->isChecked());
    EXPECT_EQ(form->objectiveEdit->text(), QStringLiteral("2x+y"));
    EXPECT_EQ(form->objectiveEdit->toolTip(), QStringLiteral("请输入目标函数"));
    EXPECT_TRUE(form->confirmObjectiveButton->isHidden());
    // The element type is spelt out because a braced list of QLineEdit*, QPushButton* and QLabel*
    // has no single type that the loop could deduce.
    for (QWidget* w : std::initializer_list<QWidget*>{form->objectiveEdit, form->confirmObjectiveButton, form->solveRealButton,
                                                      form->solveIntegerButton, form->minimumButton, form->maximumButton,
                                                      form->objectiveLineLabel, form->resultLabel})
        EXPECT_FALSE(w->isEnabled());
    EXPECT_EQ(form->objectiveLineLabel->text(), QStringLiteral("直线2x+y= 0"));
    EXPECT_TRUE(form->optimumPointsCombo->isHidden());
    EXPECT_TRUE(form->decimalsBox->isHidden());
    EXPECT_TRUE(form->decimals2Radio->isChecked());
    EXPECT_TRUE(form->accuracyTenthRadio->isChecked());
    EXPECT_FALSE(form->accuracyTenthRadio->isEnabled());
    EXPECT_FALSE(form->accuracyCheck->isChecked());
    // objectiveArea lies below the list panel inside the group box.
    EXPECT_GE(form->objectiveArea->geometry().top(), form->constraintListArea->geometry().bottom());
    // The area's geometry is relative to its parent, so the lower limit is the panel's height and
    // not the bottom of the panel's own geometry.
    EXPECT_LE(form->objectiveArea->geometry().bottom(), form->constraintPanel->height());
}

TEST_F(OptimiseFixture, AddingAConstraintOffersTheObjective) {
    Add({"x+y<=4"});
    EXPECT_TRUE(form->objectiveCheck->isEnabled());
    Objective("2x+y");
    EXPECT_TRUE(form->objectiveEdit->isEnabled());
    EXPECT_TRUE(form->solveRealButton->isEnabled());
    EXPECT_TRUE(form->solveIntegerButton->isEnabled());
    EXPECT_FALSE(form->objectiveLineLabel->isHidden());
}

// Solving needs both a text and at least one constraint. The test takes away one at a time: first
// the text with a row present, then the rows with a text present.
TEST_F(OptimiseFixture, SolveButtonsFollowTextBoxAndList) {
    Add({"x+y<=4"});
    Objective("");
    EXPECT_FALSE(form->solveRealButton->isEnabled());
    EXPECT_FALSE(form->solveIntegerButton->isEnabled()); // only together with the real command
    form->objectiveEdit->setText("x");
    EXPECT_TRUE(form->solveRealButton->isEnabled());
    EXPECT_TRUE(form->solveIntegerButton->isEnabled());
    OnClearClicked(*ws);
    // Setting a text makes the window work out the button states again, and with the list now
    // empty the new text must not bring the command back.
    form->objectiveEdit->setText("x+y");
    EXPECT_FALSE(form->solveRealButton->isEnabled());
}

TEST_F(OptimiseFixture, TypingResetsTheResult) {
    Add({"x+y<=4", "x>=0", "y>=0"});
    Objective("2x+y");
    OnConfirmObjective(*ws);
    ASSERT_TRUE(form->maximumButton->isEnabled());
    // The result label and the combo are filled by hand, so the reset can be checked without
    // running a solve and a slide first.
    form->resultLabel->setText("through");
    form->optimumPointsCombo->show();
    // The reset hangs on the edit box's change signal, so the new text has to differ from the old
    // one. The caption then shows the typed text at level 0, while ObjectiveText keeps the
    // confirmed objective until the next set-up.
    form->objectiveEdit->setText("2x+3y");
    EXPECT_FALSE(form->minimumButton->isEnabled());
    EXPECT_FALSE(form->maximumButton->isEnabled());
    EXPECT_TRUE(form->resultLabel->text().isEmpty());
    EXPECT_TRUE(form->optimumPointsCombo->isHidden());
    EXPECT_EQ(form->objectiveLineLabel->text(), QStringLiteral("直线2x+3y= 0"));
    EXPECT_EQ(ws->ObjectiveText, "2x+y"); // editing changes no objective state
}

TEST_F(OptimiseFixture, ObjectiveWithAConstant) {
    Add({"x+y<=4", "x>=0", "y>=0"});
    Objective("2x+y+3");
    ASSERT_TRUE(SetUpObjective(*ws));
    EXPECT_DOUBLE_EQ(ws->ObjectiveOffset, -3);
    EXPECT_DOUBLE_EQ(ws->ObjectiveLevel, 0);
    EXPECT_EQ(ws->ObjectiveExpression, "2*x+y");
    EXPECT_EQ(HandleCentre(), QPoint(ws->Transform.originX, ws->Transform.originY));
    EXPECT_EQ(form->objectiveHandle->toolTip(), QStringLiteral("拖动目标函数2x+y+3=3"));
    EXPECT_EQ(form->objectiveLineLabel->toolTip(), QStringLiteral("直线: 2x+y+3= 3"));
}

TEST_F(OptimiseFixture, ObjectiveCoefficientsAreTheNearestDoublesOfTheExactOnes) {
    Add({"x+y<=4", "x>=0", "y>=0"});
    Objective("3x-2.9x+y+0.1+0.2");
    ASSERT_TRUE(SetUpObjective(*ws));
    // The terms are summed as fractions, 3 - 29/10 = 1/10, and turned into a double once at the
    // end. Subtracting the doubles 3 and 2.9 would give about 0.10000000000000009.
    EXPECT_EQ(ws->ObjectiveA, 0.1); // not 3 - 2.9 in doubles
    EXPECT_EQ(ws->ObjectiveB, 1);
    // EXPECT_EQ is needed here: 0.1 + 0.2 in doubles is the direct neighbour of 0.3, and
    // EXPECT_DOUBLE_EQ, which accepts a distance of four steps, would let it pass.
    EXPECT_EQ(ws->ObjectiveOffset, -0.3); // not -(0.1 + 0.2)
    EXPECT_EQ(ws->ObjectiveExpression, "0.1*x+y");
    EXPECT_EQ(ws->ObjectiveExact.a, mpq_class(1, 10));
    EXPECT_EQ(ws->ObjectiveExact.b, 1);
    // The exact constant keeps the sign it was typed with; the sign is turned in ObjectiveOffset
    // alone.
    EXPECT_EQ(ws->ObjectiveExact.constant, mpq_class(3, 10));
    EXPECT_EQ(ws->ObjectiveRelation, Relation::Equal);
}

TEST_F(OptimiseFixture, BadObjectivesAreRefused) {
    Add({"x+y<=4", "x>=0", "y>=0"});
    // Besides relations and terms that are not linear, the list has two texts without a variable
    // part: "5", and "x-x+1", where the x terms cancel and leave 1.
    for (const char* text : {"x+y<=3", "5", "1/x+y", "x+y=5", "x*y", "x+y=5=0", "x-x+1"}) {
        SCOPED_TRACE(text);
        // Messages pile up in the fake dialogs, so they are cleared on each pass; otherwise the
        // count of one below would fail from the second text on.
        dialogs.asked.clear();
        Objective(QString::fromUtf8(text));
        OnConfirmObjective(*ws);
        const auto messages = dialogs.Messages();
        ASSERT_EQ(messages.size(), 1u);
        // The first sentence, then the reason (each reason is checked in the core's tests).
        EXPECT_TRUE(messages[0].text.startsWith(QStringLiteral("目标函数错误!")));
        EXPECT_GT(messages[0].text.size(), QStringLiteral("目标函数错误!").size());
        EXPECT_EQ(messages[0].caption, QStringLiteral("错误提示"));
        // No text in the list is ever accepted, so the expression stays as empty as it was at the
        // start. A valid objective set up before the loop would change what this line checks.
        EXPECT_TRUE(ws->ObjectiveExpression.empty());
        EXPECT_FALSE(form->minimumButton->isEnabled());
        EXPECT_FALSE(form->maximumButton->isEnabled());
    }
}

TEST_F(OptimiseFixture, UncheckingRemovesTheObjectiveLine) {
    Add({"x+y<=4", "x>=0", "y>=0"});
    const QImage without = Picture();
    Objective("2x+y");
    OnConfirmObjective(*ws);
    // Makes sure the objective did change the picture. Without this the comparison at the end
    // would also pass if no line had ever been drawn.
    ASSERT_NE(Picture(), without);
    form->objectiveCheck->setChecked(false);
    EXPECT_TRUE(form->objectiveHandle->isHidden());
    EXPECT_TRUE(form->objectiveLineLabel->isHidden());
    EXPECT_FALSE(form->objectiveEdit->isEnabled());
    EXPECT_EQ(Picture(), without);
}

TEST_F(OptimiseFixture, SetUpAgainErasesTheOldLine) {
    Add({"x+y<=4", "x>=0", "y>=0"});
    Objective("2x+y");
    OnConfirmObjective(*ws);
    const QImage once = Picture();
    OnConfirmObjective(*ws);
    // Both set-ups draw the same line at the same place, so the images are compared pixel for
    // pixel: a remnant of the first line, or a second one on top that alters its pixels, shows as
    // a difference.
    EXPECT_EQ(Picture(), once);
}

// The factor is 1 while the box is off, and 10 or 100 by the chosen button while it is on.
// Choosing an accuracy also moves the decimal places, tenths to one place and hundredths to two,
// but switching the accuracy off does not move them back.
TEST_F(OptimiseFixture, AccuracyChoices) {
    Add({"x+y<=4"});
    Objective("x+y");
    form->accuracyCheck->setChecked(true);
    EXPECT_EQ(PrecisionFactorOf(*ws), 10);
    EXPECT_TRUE(form->decimals1Radio->isChecked());
    EXPECT_EQ(DecimalFactorOf(*ws), 10);
    EXPECT_TRUE(form->accuracyTenthRadio->isEnabled());
    // Minimum and maximum are off because nothing has been solved yet. The integer command is off
    // because of the accuracy, and comes back below when the box is unchecked.
    for (QWidget* w : std::initializer_list<QWidget*>{form->minimumButton, form->maximumButton, form->solveIntegerButton})
        EXPECT_FALSE(w->isEnabled());

    form->accuracyHundredthRadio->setChecked(true);
    EXPECT_EQ(PrecisionFactorOf(*ws), 100);
    EXPECT_TRUE(form->decimals2Radio->isChecked());
    EXPECT_EQ(DecimalFactorOf(*ws), 100);

    form->accuracyTenthRadio->setChecked(true);
    EXPECT_EQ(PrecisionFactorOf(*ws), 10);
    EXPECT_TRUE(form->decimals1Radio->isChecked());

    form->accuracyCheck->setChecked(false);
    EXPECT_EQ(PrecisionFactorOf(*ws), 1);
    EXPECT_TRUE(form->solveIntegerButton->isEnabled());
    EXPECT_FALSE(form->accuracyTenthRadio->isEnabled());
    EXPECT_EQ(DecimalFactorOf(*ws), 10); // the places stay where the accuracy put them
}

// The accuracy buttons are a choice kept for the box: one chosen while the box is unchecked
// changes nothing until the box is checked, and the box then puts that choice in force.
TEST_F(OptimiseFixture, AnAccuracyChosenWhileTheBoxIsOffWaitsForIt) {
    Add({"x+y<=4"});
    Objective("x+y");
    form->accuracyHundredthRadio->setChecked(true);
    EXPECT_EQ(PrecisionFactorOf(*ws), 1);
    // Two places are also the setting the window opens with, so 100 here is the same before and
    // after the click on the hundredth button.
    EXPECT_EQ(DecimalFactorOf(*ws), 100);
    EXPECT_TRUE(form->solveIntegerButton->isEnabled());

    form->accuracyCheck->setChecked(true);
    EXPECT_EQ(PrecisionFactorOf(*ws), 100);
    EXPECT_TRUE(form->accuracyHundredthRadio->isChecked());
    EXPECT_TRUE(form->decimals2Radio->isChecked());
    EXPECT_FALSE(form->solveIntegerButton->isEnabled());
}

TEST_F(OptimiseFixture, DecimalPlaceButtons) {
    // The factor is ten to the power of the places. The two-place button comes last because it is
    // checked at the start: checking it first would change nothing and emit no toggled signal.
    const std::pair<QRadioButton*, int> cases[] = {
        {form->decimals0Radio, 1}, {form->decimals1Radio, 10},     {form->decimals3Radio, 1000},
        {form->decimals4Radio, 10000}, {form->decimals2Radio, 100}};
    for (const auto& [button, factor] : cases) {
        button->setChecked(true);
        EXPECT_EQ(DecimalFactorOf(*ws), factor) << button->text().toStdString();
    }
}

// The accuracy changes the grid the search runs on, not the world units of the plot. The bounds
// have fractional parts, so rounding them to whole units while scaling would shift a line and show
// up in the picture.
TEST_F(OptimiseFixture, AccuracyKeepsLinesAndRegionInPlace) {
    Add({"x+y<=2.5", "x-y>=-1.5", "y>=0.5"});
    const QImage plain = Picture();
    form->accuracyCheck->setChecked(true);
    EXPECT_EQ(Picture(), plain);
    form->accuracyHundredthRadio->setChecked(true);
    EXPECT_EQ(Picture(), plain);
}

TEST_F(OptimiseFixture, AccuracyTurnsTheIntegerCommandOffAfterEdits) {
    Add({"x+y<=4"});
    form->accuracyCheck->setChecked(true);
    // The order matters: the box is checked first, so that switching the objective on and setting
    // its text work out the button states again with an accuracy in force. That must enable the
    // real command without enabling the integer one.
    Objective("x+y");
    EXPECT_FALSE(form->solveIntegerButton->isEnabled());
    EXPECT_TRUE(form->solveRealButton->isEnabled());
    EXPECT_EQ(PrecisionFactorOf(*ws), 10);
}

TEST_F(OptimiseFixture, DecimalBoxOpensAndCloses) {
    ASSERT_NE(form->decimalsButton, nullptr);
    OnDecimalsClicked(*ws);
    EXPECT_FALSE(form->decimalsBox->isHidden());
    // The tool tip is brought up to date by the hover handler, so the test calls it after each
    // click. The text names what the next click will do: close while the box is open, set while it
    // is closed.
    OnDecimalsButtonHover(*ws);
    EXPECT_EQ(form->decimalsButton->toolTip(), QStringLiteral("关闭保留小数位"));
    OnDecimalsClicked(*ws);
    EXPECT_TRUE(form->decimalsBox->isHidden());
    OnDecimalsButtonHover(*ws);
    EXPECT_EQ(form->decimalsButton->toolTip(), QStringLiteral("设置小数位"));
}
} // namespace
