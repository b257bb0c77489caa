// An answer belongs to the problem it was solved for: once the rows, the objective or the
// accuracy change, by a command, undo, redo or an opened file, nothing on screen may still
// show it; a change that leaves the problem equal keeps it.

#include "app/problem_files.h"
#include "app/problem_state.h"
#include "window/shape_widget.h"
#include "interact/text_notes.h"
#include "model/problem_file.h"
#include "objective_panel/min_max_commands.h"
#include "plot/redraw.h"
#include "support/form_fixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <fstream>
#include <functional>
#include <string>

namespace {

// Puts a solved maximum on screen, carries out one step on the problem, then checks whether the
// answer was withdrawn or survived. SetUp builds that starting point through the window's
// controls, and the two table tests call it again before each step, so one step's changes do not
// reach the next. Queued dialog answers stand in for the user, so they must be pushed before the
// click that asks for them. ExpectRetired and ExpectKept judge the result through labels, buttons,
// the objective handle and, for a withdrawn answer, the pixels of the plot. A last test solves
// again after each change.
class StaleAnswer : public WindowFixture {
  public:
    using WindowFixture::dialogs;
    using WindowFixture::PlaceNote;
    using WindowFixture::form;
    using WindowFixture::ws;

    void SetUp() override {
        // The base set-up comes first: ws and form are used from the next line on.
        WindowFixture::SetUp();
        ws->SweepPauseMs = 0;
        ASSERT_TRUE(folder.isValid());
        // The walk: the maximum of x+y over this region is 4.75 at (1.5,3.25).
        for (const char* row : {"x+2y<=8", "3x+2y<=11", "x>=0", "y>=0", "x-y<=2"})
            Add(row);
        // The objective box is ticked before its text is typed and before solving. The two
        // assertions at the end prove that an answer is on screen; without them a step could pass
        // ExpectRetired because nothing had been shown.
        form->objectiveCheck->click();
        form->objectiveEdit->setText(QStringLiteral("x+y"));
        SolveAndShowMaximum();
        ASSERT_EQ(form->objectiveLineLabel->text(), QStringLiteral("最大值 Zmax=4.75"));
        ASSERT_EQ(form->resultLabel->text(), QStringLiteral("通过点:(1.5,3.25)"));
    }

    // Every command goes through its control, as a click runs it. Public: the tables of steps
    // below call them.
    void Add(const char* text) {
        // Queued before the click, because the click itself asks for the row's text and takes this
        // answer.
        dialogs.inputAnswers.push_back(QString::fromUtf8(text));
        form->addButton->click();
    }
    void Modify(int row, const char* text) {
        // The button has no row argument: it acts on the list's current row, so the selection must
        // come first. Rows count from 0, so row 4 is x-y<=2 in the starting problem.
        form->constraintList->setCurrentRow(row);
        dialogs.inputAnswers.push_back(QString::fromUtf8(text));
        form->modifyButton->click();
    }
    void Delete(int row) {
        // Selects first for the same reason as Modify. Delete(1) takes 3x+2y<=11 out of the
        // starting problem.
        form->constraintList->setCurrentRow(row);
        form->deleteButton->click();
    }
    void SolveAndShowMaximum() {
        // Solving must come before the maximum command, whose button is disabled while there is no
        // answer, and a click on a disabled button does nothing.
        form->solveRealButton->click();
        form->maximumButton->click();
    }
    /// Opens a file holding the window's problem changed by `change`; unsaved changes are
    /// discarded.
    void OpenChanged(const std::function<void(ProblemFile&)>& change) {
        // Starts from a capture of the live window, so a `change` that does nothing yields a file
        // with an equal problem, which is what the "open the same problem" step relies on.
        ProblemFile problem = CaptureProblem(*ws);
        change(problem);
        const QString path = folder.filePath(QStringLiteral("题目.lumeqa"));
        // The stream is a temporary: it is flushed and closed at the end of this statement, before
        // the file is opened for reading below.
        std::ofstream(path.toStdString(), std::ios::binary) << WriteProblemFile(problem);
        // Queued before opening, since the steps in SetUp have left unsaved changes that the
        // window asks about.
        dialogs.unsavedAnswers.push_back(UnsavedChoice::Discard);
        ASSERT_TRUE(OpenProblemPath(*ws, path));
    }

    // The expected caption is built from the objective field as it reads now, so the check also
    // fits the step that edits the objective: there it must be "直线2x+y= 0". The checks do not stop
    // at the first failure, so one run reports each leftover of the old answer.
    void ExpectRetired() {
        EXPECT_EQ(form->objectiveLineLabel->text(),
                  QStringLiteral("直线") + form->objectiveEdit->text() + QStringLiteral("= 0"));
        EXPECT_TRUE(form->resultLabel->text().isEmpty());
        EXPECT_TRUE(form->optimumPointsCombo->isHidden());
        EXPECT_EQ(form->optimumPointsCombo->count(), 0);
        EXPECT_FALSE(form->minimumButton->isEnabled());
        EXPECT_FALSE(form->maximumButton->isEnabled());
        EXPECT_FALSE(form->cornerTableButton->isEnabled()) << "corner-point table";
        EXPECT_TRUE(form->objectiveHandle->isHidden()) << "objective handle";
        // Neither solve command is marked red as the one that gave the answer.
        for (const QPushButton* command : {form->solveRealButton, form->solveIntegerButton})
            EXPECT_NE(command->palette().color(QPalette::Active, QPalette::ButtonText),
                      QColor(Qt::red))
                << command->text().toStdString();
        // No objective line is left on the picture: a fresh redraw draws the same.
        const QImage shown = form->ShownPicture().copy();
        // `shown` is a deep copy taken before this call, so the redraw cannot alter the picture it
        // is compared with.
        RedrawPlot(*ws);
        EXPECT_EQ(shown, ws->PlotBitmap) << "the plot still shows the retired objective line";
        // A maximum command given anyway shows nothing.
        const QString caption = form->objectiveLineLabel->text();
        // Calls the handler directly, because click() on the disabled button would never reach it.
        // The caption saved above must come through unchanged.
        OnMaximumClicked(*ws);
        EXPECT_EQ(form->objectiveLineLabel->text(), caption);
    }

    // The point is read once before the click, to show that the step left the text alone, and once
    // after it, to show that the stored answer can still be used. The caption is matched by its
    // beginning, which allows more text after 4.75; the point must match exactly.
    void ExpectKept() {
        EXPECT_TRUE(form->minimumButton->isEnabled());
        EXPECT_TRUE(form->maximumButton->isEnabled());
        EXPECT_TRUE(form->cornerTableButton->isEnabled()) << "corner-point table";
        EXPECT_FALSE(form->objectiveHandle->isHidden()) << "objective handle";
        EXPECT_EQ(form->resultLabel->text(), QStringLiteral("通过点:(1.5,3.25)"));
        form->maximumButton->click();
        EXPECT_TRUE(form->objectiveLineLabel->text().startsWith(QStringLiteral("最大值 Zmax=4.75")))
            << form->objectiveLineLabel->text().toStdString();
        EXPECT_EQ(form->resultLabel->text(), QStringLiteral("通过点:(1.5,3.25)"));
    }

    // Belongs to the fixture, so it outlives the repeated SetUp calls of one test and is removed
    // with its contents when the fixture is destroyed.
    QTemporaryDir folder;
};

// One table row: `name` labels failures through SCOPED_TRACE, and `run` gets the fixture by
// reference, so a step can combine several commands.
struct Step {
    const char* name;
    std::function<void(StaleAnswer&)> run;
};

TEST_F(StaleAnswer, AChangedProblemRetiresTheShownAnswer) {
    const Step changes[] = {
        {"delete 3x+2y<=11", [](StaleAnswer& t) { t.Delete(1); }},
        {"add x<=3", [](StaleAnswer& t) { t.Add("x<=3"); }},
        {"modify x-y<=2 to x-y<=1", [](StaleAnswer& t) { t.Modify(4, "x-y<=1"); }},
        {"add whole numbers", [](StaleAnswer& t) { t.Add("x,y(-n"); }},
        {"edit the objective", [](StaleAnswer& t) {
             t.form->objectiveEdit->setText(QStringLiteral("2x+y"));
         }},
        {"choose an accuracy", [](StaleAnswer& t) { t.form->accuracyCheck->click(); }},
        {"undo a delete solved since", [](StaleAnswer& t) {
             // The new answer, 6 at (4,2), belongs to the four rows left. Undo brings 3x+2y<=11
             // back, which rules that point out since 3*4+2*2=16, so the answer has to go.
             t.Delete(1);
             t.SolveAndShowMaximum();
             t.form->undoAction->trigger();
         }},
        {"redo a delete after solving", [](StaleAnswer& t) {
             // The delete is undone before solving, so the answer is again 4.75 for five rows.
             // Redo then removes a row beneath it; the step needs the redo entry to survive the
             // solve.
             t.Delete(1);
             t.form->undoAction->trigger();
             t.SolveAndShowMaximum();
             t.form->redoAction->trigger();
         }},
        {"open another problem", [](StaleAnswer& t) {
             t.OpenChanged([](ProblemFile& p) { p.rows.erase(p.rows.begin() + 1); });
         }},
    };
    for (const Step& change : changes) {
        SCOPED_TRACE(change.name);
        SetUp();
        change.run(*this);
        ExpectRetired();
    }
}

TEST_F(StaleAnswer, AnEqualProblemKeepsTheShownAnswer) {
    const Step changes[] = {
        {"recolour a row", [](StaleAnswer& t) {
             // The new colour is picked up by the Modify that follows, which gives the same text
             // again: the row looks different while the problem stays equal.
             t.ws->LineColour = 0x00FF00;
             t.Modify(0, "x+2y<=8");
         }},
        {"modify without a change", [](StaleAnswer& t) { t.Modify(0, "x+2y<=8"); }},
        {"undo a recolouring", [](StaleAnswer& t) {
             t.ws->LineColour = 0x00FF00;
             t.Modify(0, "x+2y<=8");
             t.form->undoAction->trigger();
         }},
        {"switch the grid on", [](StaleAnswer& t) { t.form->gridCheck->click(); }},
        {"zoom in", [](StaleAnswer& t) { t.form->zoomInButton->click(); }},
        {"three decimal places", [](StaleAnswer& t) { t.form->decimals3Radio->click(); }},
        {"place a note", [](StaleAnswer& t) {
             t.PlaceNote(QStringLiteral("可行域"), {450, 250});
         }},
        {"open the same problem", [](StaleAnswer& t) { t.OpenChanged([](ProblemFile&) {}); }},
    };
    for (const Step& change : changes) {
        SCOPED_TRACE(change.name);
        SetUp();
        change.run(*this);
        ExpectKept();
    }
}

// The walk as a student takes it: each solve answers its own problem, never an older one.
TEST_F(StaleAnswer, EachSolveAnswersItsOwnProblem) {
    // Without 3x+2y<=11 the best corner is where x+2y=8 meets x-y=2, that is (4,2) with 6. Adding
    // x<=3 cuts it off and moves the optimum to (3,2.5) with 5.5. Between each change and the next
    // solve the maximum button must be disabled.
    Delete(1);
    EXPECT_FALSE(form->maximumButton->isEnabled());
    SolveAndShowMaximum();
    EXPECT_EQ(form->objectiveLineLabel->text(), QStringLiteral("最大值 Zmax=6"));
    EXPECT_EQ(form->resultLabel->text(), QStringLiteral("通过点:(4,2)"));
    Add("x<=3");
    EXPECT_FALSE(form->maximumButton->isEnabled());
    SolveAndShowMaximum();
    EXPECT_EQ(form->objectiveLineLabel->text(), QStringLiteral("最大值 Zmax=5.5"));
    EXPECT_EQ(form->resultLabel->text(), QStringLiteral("通过点:(3,2.5)"));
}

} // namespace
