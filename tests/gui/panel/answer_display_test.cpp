// The objective area's answer widgets show the session's AnswerDisplay and nothing else: after
// each step a user can take, every widget holds what the session says it shows. A handler
// that wrote a widget directly would leave undo restoring an answer the screen never had.

#include "gui/panel/optimise_fixture.h"

#include "window/workspace.h"
#include "objective_panel/min_max_commands.h"
#include "objective_panel/optimum_command.h"
#include "objective_panel/solve_commands.h"

#include <QTest>

#include <functional>
#include <string>

namespace {
// One user action and the name it gets in failure output. It receives both the workspace and the
// window, so it can call a handler or operate a widget.
struct Step {
    std::string name;
    std::function<void(Workspace&, MainWindow&)> take;
};

QStringList ListedPoints(const QComboBox& list) {
    QStringList items;
    for (int i = 0; i < list.count(); ++i) items << list.itemText(i);
    return items;
}
} // namespace

class AnswerDisplayMirror : public OptimiseFixture {
protected:
    // Compares the widgets field by field with the session's answer. `after` names the step just
    // taken, so a failure tells which action broke the match.
    void ExpectWidgetsShowTheSession(const std::string& after) {
        const AnswerDisplay& shown = ws->Answer;
        SCOPED_TRACE("after " + after);
        EXPECT_EQ(form->objectiveLineLabel->text(), shown.valueCaption);
        EXPECT_EQ(form->objectiveLineLabel->toolTip(), shown.valueHint);
        EXPECT_EQ(form->objectiveLineLabel->isEnabled(), shown.valueCaptionEnabled);
        // isHidden() reads the widget's own flag, while isVisible() would also depend on whether
        // its parents are shown.
        EXPECT_EQ(!form->objectiveLineLabel->isHidden(), shown.valueCaptionShown);
        EXPECT_EQ(form->resultLabel->text(), shown.pointCaption);
        EXPECT_EQ(form->resultLabel->isEnabled(), shown.pointCaptionEnabled);
        EXPECT_EQ(ListedPoints(*form->optimumPointsCombo), shown.pointItems);
        // A combo box without items reports index -1, so the session has to hold -1 as well when
        // it lists no points.
        EXPECT_EQ(form->optimumPointsCombo->currentIndex(), shown.pointIndex);
        EXPECT_EQ(form->optimumPointsCombo->toolTip(), shown.pointListHint);
        EXPECT_EQ(!form->optimumPointsCombo->isHidden(), shown.pointListShown);
        EXPECT_EQ(form->minimumButton->isEnabled(), shown.minimumEnabled);
        EXPECT_EQ(form->maximumButton->isEnabled(), shown.maximumEnabled);
        EXPECT_EQ(form->objectiveHandle->toolTip(), shown.handleHint);
    }
};

TEST_F(AnswerDisplayMirror, EveryStepLeavesTheWidgetsShowingTheSession) {
    // The steps run in this order on one workspace. Choosing the second point needs the maximum
    // before it: x+y reaches 4 along the whole edge from (0, 4) to (4, 0), so there is more than
    // one point to list.
    const Step steps[] = {
        {"the real solve", [](Workspace& w, MainWindow&) { OnSolveRealClicked(w); }},
        {"the maximum, a whole edge", [](Workspace& w, MainWindow&) { OnMaximumClicked(w); }},
        {"the second listed point chosen",
         [](Workspace&, MainWindow& f) {
             // A key press takes the path of a user's choice; setCurrentIndex() would not emit the
             // combo box's activated signal.
             f.optimumPointsCombo->setFocus();
             QTest::keyClick(f.optimumPointsCombo, Qt::Key_Down);
         }},
        {"fractions", [](Workspace&, MainWindow& f) { f.fractionsCheck->click(); }},
        {"the minimum", [](Workspace& w, MainWindow&) { OnMinimumClicked(w); }},
        {"the whole-number solve",
         [](Workspace& w, MainWindow&) { OnSolveIntegerClicked(w); }},
        {"an edit of the objective",
         [](Workspace&, MainWindow& f) { f.objectiveEdit->setText("2x+y"); }},
        {"the objective switched off",
         [](Workspace&, MainWindow& f) { f.objectiveCheck->setChecked(false); }},
    };
    // The match must already hold before any solve, with no rows and no objective.
    ExpectWidgetsShowTheSession("start-up");
    Add({"x+y<=4", "x>=0", "y>=0"});
    Objective("x+y");
    ExpectWidgetsShowTheSession("rows and an objective");
    for (const Step& step : steps) {
        step.take(*ws, *form);
        // Checking after every step catches a mismatch that a later step would overwrite.
        ExpectWidgetsShowTheSession(step.name);
    }
}
