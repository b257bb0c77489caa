// The objective check box and edit box, the set-up of the objective, and the decimal places
// and accuracy box.

#include "optimise_fixture.h"
#include "objective_panel/decimal_places.h"
#include "objective_panel/objective_entry.h"
#include "objective_panel/optimum_command.h"

#include <QGroupBox>
#include <QRadioButton>

namespace {
TEST_F(OptimiseFixture, InitialStates) {
    EXPECT_FALSE(form->CheckBox1->isEnabled());
    EXPECT_FALSE(form->CheckBox1->isChecked());
    EXPECT_EQ(form->Edit1->text(), QStringLiteral("2x+y"));
    EXPECT_EQ(form->Edit1->toolTip(), QStringLiteral("请输入目标函数"));
    EXPECT_TRUE(form->Button5->isHidden());
    for (QWidget* w : std::initializer_list<QWidget*>{form->Edit1, form->Button5, form->BitBtn9,
                                                      form->BitBtn11, form->Button6, form->Button8,
                                                      form->Labelcx, form->Label3})
        EXPECT_FALSE(w->isEnabled());
    EXPECT_EQ(form->Labelcx->text(), QStringLiteral("直线2x+y= 0"));
    EXPECT_TRUE(form->ComboBox1->isHidden());
    EXPECT_TRUE(form->GroupBox2->isHidden());
    EXPECT_TRUE(form->RadioButton3->isChecked());
    EXPECT_TRUE(form->RadioButton6->isChecked());
    EXPECT_FALSE(form->RadioButton6->isEnabled());
    EXPECT_FALSE(form->CheckBox3->isChecked());
    // Panel2 lies below the list panel inside the group box.
    EXPECT_GE(form->Panel2->geometry().top(), form->Panel1->geometry().bottom());
    EXPECT_LE(form->Panel2->geometry().bottom(), form->GroupBox1->height());
}

TEST_F(OptimiseFixture, AddingAConstraintOffersTheObjective) {
    Add({"x+y<=4"});
    EXPECT_TRUE(form->CheckBox1->isEnabled());
    Objective("2x+y");
    EXPECT_TRUE(form->Edit1->isEnabled());
    EXPECT_TRUE(form->BitBtn9->isEnabled());
    EXPECT_TRUE(form->BitBtn11->isEnabled());
    EXPECT_FALSE(form->Labelcx->isHidden());
}

TEST_F(OptimiseFixture, SolveButtonsFollowTextBoxAndList) {
    Add({"x+y<=4"});
    Objective("");
    EXPECT_FALSE(form->BitBtn9->isEnabled());
    EXPECT_FALSE(form->BitBtn11->isEnabled()); // only together with the real command
    form->Edit1->setText("x");
    EXPECT_TRUE(form->BitBtn9->isEnabled());
    EXPECT_TRUE(form->BitBtn11->isEnabled());
    Button2Click(*ws);
    form->Edit1->setText("x+y");
    EXPECT_FALSE(form->BitBtn9->isEnabled());
}

TEST_F(OptimiseFixture, TypingResetsTheResult) {
    Add({"x+y<=4", "x>=0", "y>=0"});
    Objective("2x+y");
    Button5Click(*ws);
    ASSERT_TRUE(form->Button8->isEnabled());
    form->Label3->setText("through");
    form->ComboBox1->show();
    form->Edit1->setText("2x+3y");
    EXPECT_FALSE(form->Button6->isEnabled());
    EXPECT_FALSE(form->Button8->isEnabled());
    EXPECT_TRUE(form->Label3->text().isEmpty());
    EXPECT_TRUE(form->ComboBox1->isHidden());
    EXPECT_EQ(form->Labelcx->text(), QStringLiteral("直线2x+3y= 0"));
    EXPECT_EQ(ws->ObjectiveText, "2x+y"); // editing changes no objective state
}

TEST_F(OptimiseFixture, ObjectiveWithAConstant) {
    Add({"x+y<=4", "x>=0", "y>=0"});
    Objective("2x+y+3");
    ASSERT_TRUE(SetUpObjective(*ws));
    EXPECT_DOUBLE_EQ(ws->ObjectiveOffset, -3);
    EXPECT_DOUBLE_EQ(ws->ObjectiveLevel, 0);
    EXPECT_EQ(ws->ObjectiveExpression, "2*x+y");
    EXPECT_EQ(HandleCentre(), QPoint(ws->OriginX, ws->OriginY));
    EXPECT_EQ(form->Shape1->toolTip(), QStringLiteral("拖动目标函数2x+y+3=3"));
    EXPECT_EQ(form->Labelcx->toolTip(), QStringLiteral("直线: 2x+y+3= 3"));
}

TEST_F(OptimiseFixture, ObjectiveCoefficientsAreTheNearestDoublesOfTheExactOnes) {
    Add({"x+y<=4", "x>=0", "y>=0"});
    Objective("3x-2.9x+y+0.1+0.2");
    ASSERT_TRUE(SetUpObjective(*ws));
    EXPECT_EQ(ws->ObjectiveA, 0.1); // not 3 - 2.9 in doubles
    EXPECT_EQ(ws->ObjectiveB, 1);
    EXPECT_EQ(ws->ObjectiveOffset, -0.3); // not -(0.1 + 0.2)
    EXPECT_EQ(ws->ObjectiveExpression, "0.1*x+y");
    EXPECT_EQ(ws->ObjectiveExact.a, mpq_class(1, 10));
    EXPECT_EQ(ws->ObjectiveExact.b, 1);
    EXPECT_EQ(ws->ObjectiveExact.constant, mpq_class(3, 10));
    EXPECT_EQ(ws->ObjectiveRelation, Relation::Equal);
}

TEST_F(OptimiseFixture, BadObjectivesAreRefused) {
    Add({"x+y<=4", "x>=0", "y>=0"});
    for (const char* text : {"x+y<=3", "5", "1/x+y", "x+y=5", "x*y", "x+y=5=0", "x-x+1"}) {
        SCOPED_TRACE(text);
        dialogs.asked.clear();
        Objective(QString::fromUtf8(text));
        Button5Click(*ws);
        const auto messages = dialogs.Messages();
        ASSERT_EQ(messages.size(), 1u);
        // The first sentence, then the reason (each reason is checked in the core's tests).
        EXPECT_TRUE(messages[0].text.startsWith(QStringLiteral("目标函数错误!")));
        EXPECT_GT(messages[0].text.size(), QStringLiteral("目标函数错误!").size());
        EXPECT_EQ(messages[0].caption, QStringLiteral("错误提示"));
        EXPECT_TRUE(ws->ObjectiveExpression.empty());
        EXPECT_FALSE(form->Button6->isEnabled());
        EXPECT_FALSE(form->Button8->isEnabled());
    }
}

TEST_F(OptimiseFixture, UncheckingRemovesTheObjectiveLine) {
    Add({"x+y<=4", "x>=0", "y>=0"});
    const QImage without = Picture();
    Objective("2x+y");
    Button5Click(*ws);
    ASSERT_NE(Picture(), without);
    form->CheckBox1->setChecked(false);
    EXPECT_TRUE(form->Shape1->isHidden());
    EXPECT_TRUE(form->Labelcx->isHidden());
    EXPECT_FALSE(form->Edit1->isEnabled());
    EXPECT_EQ(Picture(), without);
}

TEST_F(OptimiseFixture, SetUpAgainErasesTheOldLine) {
    Add({"x+y<=4", "x>=0", "y>=0"});
    Objective("2x+y");
    Button5Click(*ws);
    const QImage once = Picture();
    Button5Click(*ws);
    EXPECT_EQ(Picture(), once);
}

TEST_F(OptimiseFixture, AccuracyChoices) {
    Add({"x+y<=4"});
    Objective("x+y");
    form->CheckBox3->setChecked(true);
    EXPECT_EQ(ws->PrecisionFactor, 10);
    EXPECT_TRUE(form->RadioButton2->isChecked());
    EXPECT_EQ(ws->DecimalFactor, 10);
    EXPECT_TRUE(form->RadioButton6->isEnabled());
    for (QWidget* w : std::initializer_list<QWidget*>{form->Button6, form->Button8, form->BitBtn11})
        EXPECT_FALSE(w->isEnabled());

    form->RadioButton7->setChecked(true);
    EXPECT_EQ(ws->PrecisionFactor, 100);
    EXPECT_TRUE(form->RadioButton3->isChecked());
    EXPECT_EQ(ws->DecimalFactor, 100);

    form->RadioButton6->setChecked(true);
    EXPECT_EQ(ws->PrecisionFactor, 10);
    EXPECT_TRUE(form->RadioButton2->isChecked());

    form->CheckBox3->setChecked(false);
    EXPECT_EQ(ws->PrecisionFactor, 1);
    EXPECT_TRUE(form->BitBtn11->isEnabled());
    EXPECT_FALSE(form->RadioButton6->isEnabled());
    EXPECT_EQ(ws->DecimalFactor, 10); // the places stay where the accuracy put them
}

TEST_F(OptimiseFixture, DecimalPlaceButtons) {
    const std::pair<QRadioButton*, int> cases[] = {
        {form->RadioButton1, 1}, {form->RadioButton2, 10},     {form->RadioButton4, 1000},
        {form->RadioButton5, 10000}, {form->RadioButton3, 100}};
    for (const auto& [button, factor] : cases) {
        button->setChecked(true);
        EXPECT_EQ(ws->DecimalFactor, factor) << button->text().toStdString();
    }
}

TEST_F(OptimiseFixture, AccuracyKeepsLinesAndRegionInPlace) {
    Add({"x+y<=2.5", "x-y>=-1.5", "y>=0.5"});
    const QImage plain = Picture();
    form->CheckBox3->setChecked(true);
    EXPECT_EQ(Picture(), plain);
    form->RadioButton7->setChecked(true);
    EXPECT_EQ(Picture(), plain);
}

TEST_F(OptimiseFixture, AccuracyTurnsTheIntegerCommandOffAfterEdits) {
    Add({"x+y<=4"});
    form->CheckBox3->setChecked(true);
    Objective("x+y");
    EXPECT_FALSE(form->BitBtn11->isEnabled());
    EXPECT_TRUE(form->BitBtn9->isEnabled());
    EXPECT_EQ(ws->PrecisionFactor, 10);
}

TEST_F(OptimiseFixture, DecimalBoxOpensAndCloses) {
    ASSERT_NE(form->BitBtn12, nullptr);
    BitBtn12Click(*ws);
    EXPECT_FALSE(form->GroupBox2->isHidden());
    BitBtn12MouseMove(*ws);
    EXPECT_EQ(form->BitBtn12->toolTip(), QStringLiteral("关闭保留小数位"));
    BitBtn12Click(*ws);
    EXPECT_TRUE(form->GroupBox2->isHidden());
    BitBtn12MouseMove(*ws);
    EXPECT_EQ(form->BitBtn12->toolTip(), QStringLiteral("设置小数位"));
}
} // namespace
