// Problem files in the window, undo and redo, and the unsaved mark.

#include "app/problem_files.h"
#include "app/problem_state.h"
#include "interact/text_notes.h"
#include "interact/view_controls.h"
#include "plot/redraw.h"
#include "support/file_bytes.h"
#include "support/form_fixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDropEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QUrl>

#include <csignal>
#include <sys/resource.h>

// Failures show the problem as its file text.
void PrintTo(const ProblemFile& problem, std::ostream* out) {
    *out << WriteProblemFile(problem);
}

namespace {

// The tests share one pattern: queue the answers a dialog will need in `dialogs`, act on `form` or
// `ws`, then read the result back with CaptureProblem, Texts or Picture. StartAndLayOut puts a
// fresh window in place of the old one while `folder` stays, so a file saved from one window can
// be opened in the next.
class ProblemFiles : public WindowFixture {
  protected:
    void SetUp() override {
        WindowFixture::SetUp();
        // A fatal failure here makes GoogleTest skip the test body, so no test runs without a
        // folder to write to.
        ASSERT_TRUE(folder.isValid());
    }
    QString PathOf(const QString& name) const { return folder.filePath(name); }

    /// Through the buttons, as a click runs them, so that each is one undo step.
    void Add(const QString& text) {
        // The answer has to be waiting before the click, because the row's text is asked for while
        // click() is still running.
        dialogs.inputAnswers.push_back(text);
        form->addButton->click();
    }
    void Delete(int row) {
        form->constraintList->setCurrentRow(row);
        form->deleteButton->click();
    }
    void Recolour(int row, int colour) {
        // The row's own text is typed back unchanged, so the colour is the one thing the modify
        // command alters. LineColour keeps the new value afterwards.
        ws->LineColour = colour;
        form->constraintList->setCurrentRow(row);
        dialogs.inputAnswers.push_back(form->constraintList->item(row)->text());
        form->modifyButton->click();
    }

    /// A problem that uses every part of the file.
    void MakeProblem() {
        Add("x+y<=4");
        // A row takes the line colour in force when it is added, so row 0 keeps the colour the
        // window started with and row 1 gets 0x0000FF.
        ws->LineColour = 0x0000FF;
        Add("x>=0");
        Add("y>=0");
        // Typed shorthand; the row reads back as "x,y∈N".
        Add("x,y(-n");
        form->objectiveCheck->click();
        form->objectiveEdit->setText(QStringLiteral("3x+2y"));
        form->decimals3Radio->click(); // three decimal places
        PlaceNote(QStringLiteral("可行域"), {450, 250});
        // A failed ASSERT leaves this helper, not the test that called it, though the failure is
        // still recorded against that test.
        ASSERT_EQ(ProblemOf(*ws).rows.size(), 4u);
        ASSERT_EQ(ProblemOf(*ws).notes.size(), 1u);
    }

    // copy() cuts the picture to the window's area and returns an image of its own, so a picture
    // kept from an earlier state is not changed by later drawing.
    QImage Picture() const { return form->ShownPicture().copy(form->rect()); }
    QStringList Texts() const {
        // These are the texts as the window stores them, not as typed: "x+y<=4" comes back as
        // "x+y≤4".
        QStringList out;
        for (const auto& row : ProblemOf(*ws).rows)
            out << QString::fromStdString(row.text);
        return out;
    }

    // QTemporaryDir removes the folder along with the fixture, and GoogleTest makes a new fixture
    // for each test, so tests do not see one another's files.
    QTemporaryDir folder;
};

TEST_F(ProblemFiles, SavedProblemOpensIdenticallyInAFreshWindow) {
    MakeProblem();
    OnZoomInClicked(*ws); // the view is saved too
    const ProblemFile saved = CaptureProblem(*ws);
    const QImage picture = Picture();
    ASSERT_TRUE(SaveProblemTo(*ws, PathOf("题目.lumeqa")));
    ASSERT_TRUE(dialogs.Messages().empty());

    StartAndLayOut();
    // The new window must start empty, or the rows found after opening could be left over instead
    // of read from the file.
    ASSERT_TRUE(ProblemOf(*ws).rows.empty());
    ASSERT_TRUE(OpenProblemPath(*ws, PathOf("题目.lumeqa")));
    EXPECT_TRUE(dialogs.Messages().empty());
    EXPECT_EQ(CaptureProblem(*ws), saved);
    EXPECT_EQ(Texts(), (QStringList{"x+y≤4", "x≥0", "y≥0", "x,y∈N"}));
    EXPECT_EQ(RowColourValue(ProblemOf(*ws).rows[1]), 0x0000FF);
    // Three decimal places are held as the factor 10^3 = 1000.
    EXPECT_EQ(DecimalFactorOf(*ws), 1000);
    EXPECT_TRUE(form->objectiveCheck->isChecked() && form->objectiveCheck->isEnabled());
    EXPECT_TRUE(form->gridCheck->isChecked()); // the "∈N" row switched the grid on
    EXPECT_TRUE(form->clearButton->isEnabled());
    EXPECT_EQ(form->constraintList->count(), 4);
    // The whole image is compared, so a wrong zoom, line colour or note position shows up here.
    EXPECT_EQ(Picture(), picture);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("题目.lumeqa - Lumeqa"));
    EXPECT_FALSE(ws->History->canUndo()) << "opening starts a fresh history";
}

TEST_F(ProblemFiles, AccuracyAndPlacesComeBackAsSaved) {
    Add("x+y<=4");
    form->accuracyCheck->click();
    form->accuracyHundredthRadio->click(); // 0.01: the places follow to 2
    form->decimals4Radio->click(); // then four places by choice
    // Both settings are held as factors: accuracy 0.01 as 1/0.01 = 100, four places as 10^4 =
    // 10000. Picking an accuracy also moves the places, so the places are clicked last. Opening
    // must restore them separately: places that merely followed the accuracy would come back as
    // 100.
    ASSERT_EQ(PrecisionFactorOf(*ws), 100);
    ASSERT_EQ(DecimalFactorOf(*ws), 10000);
    ASSERT_TRUE(SaveProblemTo(*ws, PathOf("a.lumeqa")));
    StartAndLayOut();
    ASSERT_TRUE(OpenProblemPath(*ws, PathOf("a.lumeqa")));
    EXPECT_EQ(PrecisionFactorOf(*ws), 100);
    EXPECT_EQ(DecimalFactorOf(*ws), 10000);
    EXPECT_TRUE(form->accuracyCheck->isChecked() && form->accuracyHundredthRadio->isChecked());
    EXPECT_TRUE(form->accuracyHundredthRadio->isEnabled());
    EXPECT_TRUE(form->decimals4Radio->isChecked());
}

TEST_F(ProblemFiles, BadFilesChangeNothingAndSayWhy) {
    MakeProblem();
    const ProblemFile before = CaptureProblem(*ws);
    const QImage picture = Picture();
    const QString title = form->windowTitle();
    // The cases are refused for different reasons: text that is not JSON, version 3, a row with no
    // relation sign, and a row with a parameter. `says` is a piece of the message expected beside
    // the file's path. The message counts rows from 1, so the second entry, "2x", is reported as
    // 第2条.
    const struct {
        const char* name;
        QByteArray bytes;
        const char* says;
    } cases[] = {
        {"text.lumeqa", "x+y<=4", "不是有效的JSON"},
        {"newer.lumeqa", R"({"format":"lumeqa","version":3,"constraints":[]})", "版本为3"},
        {"badrow.lumeqa",
         R"({"format":"lumeqa","version":1,"constraints":[{"text":"x>=1"},{"text":"2x"}]})",
         "第2条约束条件“2x”"},
        // The window cannot set a parameter yet: a region drawn without the row would be
        // another problem's, and so would its answer.
        {"parameter.lumeqa",
         R"({"format":"lumeqa","version":1,"constraints":[{"text":"x+y<=4"},{"text":"y>=a"}],)"
         R"("parameter":"a=2"})",
         "约束条件“y>=a”含参数 a"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(WriteAll(PathOf(c.name), c.bytes));
        // Messages from the previous case would otherwise be counted in this one, which expects
        // exactly one.
        dialogs.asked.clear();
        // MakeProblem left unsaved changes, so a Discard is ready for the question about them; a
        // Cancel could stop the open for a reason other than the bad file.
        dialogs.unsavedAnswers.push_back(UnsavedChoice::Discard);
        EXPECT_FALSE(OpenProblemPath(*ws, PathOf(c.name)));
        const auto messages = dialogs.Messages();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_TRUE(messages[0].text.contains(PathOf(c.name))) << messages[0].text.toStdString();
        EXPECT_TRUE(messages[0].text.contains(QString::fromUtf8(c.says)))
            << messages[0].text.toStdString();
        // Agreeing to discard does not empty the window by itself: when the open fails, the old
        // problem, its picture and the title with its unsaved mark must still be there.
        EXPECT_EQ(CaptureProblem(*ws), before);
        EXPECT_EQ(Picture(), picture);
        EXPECT_EQ(form->windowTitle(), title);
    }
    dialogs.asked.clear();
    dialogs.unsavedAnswers.push_back(UnsavedChoice::Discard);
    // Here there is no file to read, a failure before any parsing, and it has to leave the problem
    // alone in the same way.
    EXPECT_FALSE(OpenProblemPath(*ws, PathOf("missing.lumeqa")));
    ASSERT_EQ(dialogs.Messages().size(), 1u);
    EXPECT_EQ(CaptureProblem(*ws), before);
}

// Makes every write past `limit` bytes fail, root or not, as a full disk would.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t limit) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        // SIGXFSZ ends the process by default. With the signal ignored, a write past the limit
        // returns an error instead, so this has to come before the limit is lowered.
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = saved_;
        // The soft limit alone is lowered. The hard limit stays as it was, which is what allows
        // the destructor to raise the soft one again without special rights.
        lowered.rlim_cur = limit;
        active_ = setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    ~FileSizeLimit() {
        // The limit goes back up before the signal handler is restored; in the other order, a
        // write in between could still end the process.
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }
    // A copy would restore the limit and the handler a second time, possibly in the middle of
    // another object's scope.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool active() const { return active_; }

  private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
    // Stays false if the limit could not be set; a test must check active() first, since without
    // the limit the save would simply succeed.
    bool active_ = false;
};

TEST_F(ProblemFiles, FailedSaveKeepsTheOldFileAndTheUnsavedMark) {
    Add("x+y<=4");
    ASSERT_TRUE(SaveProblemTo(*ws, PathOf("p.lumeqa")));
    const QByteArray old = ReadAll(PathOf("p.lumeqa"));
    // Twenty rows from "x+2y<=0" to "x+21y<=19" make the new file outgrow the old one by far more
    // than the 16 spare bytes allowed below.
    for (int i = 0; i < 20; ++i)
        Add(QStringLiteral("x+%1y<=%2").arg(i + 2).arg(i));
    // Declared outside the block so that the checks run after the limit is lifted: it holds for
    // the whole process, and a long test log sent to a file would be cut off too. Starting at true
    // means that the save itself has to report the failure.
    bool saved = true;
    {
        FileSizeLimit limit(static_cast<rlim_t>(old.size()) + 16);
        ASSERT_TRUE(limit.active());
        // The earlier SaveProblemTo gave the problem its path, so this save goes to p.lumeqa
        // without a dialog.
        saved = SaveProblemClick(*ws);
    }
    EXPECT_FALSE(saved) << old.size() << " " << ReadAll(PathOf("p.lumeqa")).size() << " "
                        << ProblemOf(*ws).rows.size();
    ASSERT_EQ(dialogs.Messages().size(), 1u);
    EXPECT_TRUE(dialogs.Messages()[0].text.contains(PathOf("p.lumeqa")));
    EXPECT_EQ(ReadAll(PathOf("p.lumeqa")), old);
    // The listing must show no second file, such as a partly written copy beside the old one.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"p.lumeqa"});
    EXPECT_EQ(form->windowTitle(), QStringLiteral("p.lumeqa* - Lumeqa"));
}

TEST_F(ProblemFiles, UndoAndRedoWalkBackAndForthThroughExactStates) {
    // states[i] and pictures[i] belong to the window after i steps; entry 0 is the empty start.
    std::vector<ProblemFile> states{CaptureProblem(*ws)};
    std::vector<QImage> pictures{Picture()};
    const auto step = [&](auto change) {
        change();
        RedrawPlot(*ws); // the lasting picture of the state, notes drawn where a redraw puts them
        states.push_back(CaptureProblem(*ws));
        pictures.push_back(Picture());
        // A change must add exactly one history entry. After the first step there are two states
        // and the count is 1; a change that recorded nothing or two entries fails here, at the
        // step that caused it.
        EXPECT_EQ(ws->History->count(), static_cast<int>(states.size()) - 1);
    };
    step([&] { Add("x+y<=4"); });
    step([&] { Add("x>=0"); });
    step([&] { Add("y>=0"); });
    step([&] { form->largePrintAction->trigger(); }); // the "大字" view, undoable like the grid
    step([&] { form->wholePointsAction->trigger(); }); // "显示整点", kept in the file too
    step([&] { Recolour(0, 0x00FF00); });
    step([&] { form->objectiveCheck->click(); });
    step([&] { form->objectiveEdit->setText("x+3y"); });
    step([&] { form->decimals0Radio->click(); });
    step([&] { PlaceNote("n", {500, 200}); });
    step([&] { Delete(1); });
    step([&] { form->clearButton->click(); }); // clear
    ASSERT_TRUE(ProblemOf(*ws).rows.empty());

    // The index is unsigned, so it is tested before it is decremented. Twelve steps give 13
    // states: i starts at 12, the body sees 11 down to 0, and the loop ends without using a
    // wrapped value. State 12 is skipped because the window is already in it.
    for (std::size_t i = states.size() - 1; i-- > 0;) {
        SCOPED_TRACE(testing::Message() << "undo to state " << i);
        ASSERT_TRUE(form->undoAction->isEnabled());
        form->undoAction->trigger();
        EXPECT_EQ(CaptureProblem(*ws), states[i]);
        // No redraw is asked for here, unlike in `step`, so undo itself must leave the picture a
        // full redraw would give.
        EXPECT_EQ(Picture(), pictures[i]);
        EXPECT_EQ(form->constraintList->count(), static_cast<int>(states[i].rows.size()));
    }
    EXPECT_FALSE(form->undoAction->isEnabled());
    // The window is back in state 0, so the first redo leads to state 1.
    for (std::size_t i = 1; i < states.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "redo to state " << i);
        ASSERT_TRUE(form->redoAction->isEnabled());
        form->redoAction->trigger();
        EXPECT_EQ(CaptureProblem(*ws), states[i]);
        EXPECT_EQ(Picture(), pictures[i]);
    }
    EXPECT_FALSE(form->redoAction->isEnabled());
}

TEST_F(ProblemFiles, ClearThenUndoBringsBackRowsColoursAndButtons) {
    Add("x+y<=4");
    ws->LineColour = 0x0000FF;
    Add("x>=0");
    form->objectiveCheck->click();
    const ProblemFile before = CaptureProblem(*ws);
    form->clearButton->click();
    ASSERT_FALSE(form->clearButton->isEnabled());
    form->undoAction->trigger();
    EXPECT_EQ(CaptureProblem(*ws), before);
    // Clearing disabled the clear button, and which controls are enabled is checked apart from the
    // captured problem.
    EXPECT_TRUE(form->deleteButton->isEnabled() && form->clearButton->isEnabled());
    EXPECT_TRUE(form->objectiveCheck->isEnabled() && form->objectiveCheck->isChecked());
    EXPECT_EQ(RowColourValue(ProblemOf(*ws).rows[1]), 0x0000FF);
}

TEST_F(ProblemFiles, TypingTheObjectiveIsOneStepAndViewChangesAreNone) {
    Add("x+y<=4");
    form->objectiveCheck->click();
    const int steps = ws->History->count();
    // Clearing the box and setting three texts are four changes, yet they must merge into a single
    // step.
    form->objectiveEdit->clear();
    for (const char* text : {"x", "x+", "x+y"})
        form->objectiveEdit->setText(QString::fromUtf8(text));
    EXPECT_EQ(ws->History->count(), steps + 1);
    OnZoomInClicked(*ws);
    SetAxisUnit(*ws, 10);
    EXPECT_EQ(ws->History->count(), steps + 1);
    form->undoAction->trigger();
    // "2x+y" is what the box held before clear(). Undo skips the empty text and the half-typed
    // "x+" in one go.
    EXPECT_EQ(form->objectiveEdit->text(), QStringLiteral("2x+y"));
}

TEST_F(ProblemFiles, ShorthandIsOneUndoStep) {
    Add("x+y<=4");
    const int steps = ws->History->count();
    // The comma is the full-width one. The entry becomes two rows, "x≥0" and "y≥0", which have to
    // come and go together.
    Add("x\uFF0Cy>=0");
    EXPECT_EQ(Texts(), (QStringList{"x+y≤4", "x≥0", "y≥0"}));
    EXPECT_EQ(ws->History->count(), steps + 1);
    form->undoAction->trigger();
    EXPECT_EQ(Texts(), QStringList{"x+y≤4"});
    form->redoAction->trigger();
    EXPECT_EQ(Texts(), (QStringList{"x+y≤4", "x≥0", "y≥0"}));
}

TEST_F(ProblemFiles, TitleMarksUnsavedChangesUntilUndoneOrSaved) {
    EXPECT_EQ(form->windowTitle(), QStringLiteral("未命名 - Lumeqa"));
    Add("x+y<=4");
    EXPECT_EQ(form->windowTitle(), QStringLiteral("未命名* - Lumeqa"));
    // Undo returns to the state of the untouched window, so the mark goes away although nothing
    // was saved.
    form->undoAction->trigger();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("未命名 - Lumeqa"));
    form->redoAction->trigger();
    dialogs.saveAnswers.push_back(PathOf("t.lumeqa"));
    ASSERT_TRUE(SaveProblemClick(*ws));
    EXPECT_EQ(dialogs.asked.back().caption, QStringLiteral("Lumeqa问题文件|*.lumeqa"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("t.lumeqa - Lumeqa"));
    Add("x>=0");
    EXPECT_EQ(form->windowTitle(), QStringLiteral("t.lumeqa* - Lumeqa"));
    // Saving moved the unmarked point to the step of the save: undoing the row added since then
    // clears the mark, with no second save.
    form->undoAction->trigger();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("t.lumeqa - Lumeqa"));
    // Saving again goes to the same file without asking.
    Add("y>=0");
    // If the save opened a dialog, the number of recorded questions would grow.
    const auto asked = dialogs.asked.size();
    ASSERT_TRUE(SaveProblemClick(*ws));
    EXPECT_EQ(dialogs.asked.size(), asked);
}

TEST_F(ProblemFiles, UnsavedChangesAreAskedAboutBeforeTheyAreLost) {
    Add("x+y<=4");
    ASSERT_TRUE(SaveProblemTo(*ws, PathOf("other.lumeqa")));
    Add("x>=0");
    // Cancel: nothing opens, the window stays.
    dialogs.unsavedAnswers.push_back(UnsavedChoice::Cancel);
    EXPECT_FALSE(OpenProblemPath(*ws, PathOf("other.lumeqa")));
    // The file holds one row and the window two, so a count of 2 shows that the file was not
    // opened.
    EXPECT_EQ(ProblemOf(*ws).rows.size(), 2u);
    dialogs.unsavedAnswers.push_back(UnsavedChoice::Cancel);
    EXPECT_FALSE(form->close());
    EXPECT_EQ(dialogs.asked.back().kind, "unsaved");
    EXPECT_EQ(dialogs.asked.back().text, "other.lumeqa");
    // Save: the changes go to the file first, then the close goes ahead.
    dialogs.unsavedAnswers.push_back(UnsavedChoice::Save);
    EXPECT_TRUE(form->close());
    StartAndLayOut();
    ASSERT_TRUE(OpenProblemPath(*ws, PathOf("other.lumeqa")));
    // The second row can have reached the file only through the save made while closing.
    EXPECT_EQ(ProblemOf(*ws).rows.size(), 2u);
    // Discard: the open goes ahead without saving.
    Add("y>=0");
    dialogs.unsavedAnswers.push_back(UnsavedChoice::Discard);
    dialogs.openAnswers.push_back(PathOf("other.lumeqa"));
    OpenProblemClick(*ws);
    // The window had three rows and the file has two: still finding 3 would mean that the open did
    // not go ahead.
    EXPECT_EQ(ProblemOf(*ws).rows.size(), 2u);
}

TEST_F(ProblemFiles, CommandLineOpensAFileAndKeepsTheWindowPosition) {
    Add("x+y<=4");
    Add("x>=0");
    ASSERT_TRUE(SaveProblemTo(*ws, PathOf("cl.lumeqa")));
    // The arguments are the file, then left and top; opening the file must not use up or shift the
    // two numbers.
    StartAndLayOut({1920, 1080}, {PathOf("cl.lumeqa"), "10", "20"});
    EXPECT_EQ(Texts(), (QStringList{"x+y≤4", "x≥0"}));
    EXPECT_EQ(form->pos(), QPoint(10, 20));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("cl.lumeqa - Lumeqa"));

    // A first argument that is no problem file is left alone, as before.
    StartAndLayOut({1920, 1080}, {"x", "10", "20"});
    EXPECT_TRUE(ProblemOf(*ws).rows.empty());
    EXPECT_TRUE(dialogs.Messages().empty());
    // A named problem file that is missing is reported.
    StartAndLayOut({1920, 1080}, {PathOf("none.lumeqa")});
    ASSERT_EQ(dialogs.Messages().size(), 1u);
    EXPECT_TRUE(dialogs.Messages()[0].text.contains("none.lumeqa"));
}

TEST_F(ProblemFiles, DroppedProblemFileOpens) {
    Add("x+y<=4");
    ASSERT_TRUE(SaveProblemTo(*ws, PathOf("drop.lumeqa")));
    StartAndLayOut();
    // Plays a drag by hand and returns whether the window accepted it on entry. The drop is sent
    // even after a refusal, so the drop handler is tested by itself too. sendEvent returns after
    // the event is handled, so `data` outlives both uses.
    const auto drop = [&](const QString& path) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        QDragEnterEvent enter({10, 10}, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form.get(), &enter);
        QDropEvent dropped(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form.get(), &dropped);
        return enter.isAccepted();
    };
    EXPECT_FALSE(drop(PathOf("picture.png")));
    EXPECT_TRUE(ProblemOf(*ws).rows.empty());
    EXPECT_TRUE(drop(PathOf("drop.lumeqa")));
    EXPECT_EQ(Texts(), QStringList{"x+y≤4"});
}

TEST_F(ProblemFiles, MenuAndOperationPanelOfferTheFileCommands) {
    QStringList captions;
    // The first eleven entries are seven commands, a separator, undo, redo and another separator;
    // what follows in the menu is not compared.
    for (QAction* a : form->panelMenu->actions().mid(0, 11))
        captions << (a->isSeparator() ? "-" : a->text());
    EXPECT_EQ(captions.join('|'),
              QStringLiteral("打开…|保存…|另存为…|打印…|复制图形|大字|显示整点|-|撤销|重做|-"));
    EXPECT_FALSE(form->undoAction->isEnabled());
    EXPECT_FALSE(form->redoAction->isEnabled());
    EXPECT_EQ(form->openProblemAction->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
    EXPECT_EQ(form->saveProblemAction->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    EXPECT_EQ(form->redoAction->shortcuts(),
              (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Y),
                                   QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}));
    EXPECT_TRUE(form->actions().contains(form->undoAction)) << "shortcuts work with the menu closed";

    Add("x+y<=4");
    dialogs.saveAnswers.push_back(PathOf("b.lumeqa"));
    form->saveProblemButton->click();
    EXPECT_TRUE(QFile::exists(PathOf("b.lumeqa")));
    form->clearButton->click();
    // Clearing after the save is an unsaved change, so opening asks about it first.
    dialogs.unsavedAnswers.push_back(UnsavedChoice::Discard);
    dialogs.openAnswers.push_back(PathOf("b.lumeqa"));
    form->openProblemButton->click();
    EXPECT_EQ(Texts(), QStringList{"x+y≤4"});
}

} // namespace
