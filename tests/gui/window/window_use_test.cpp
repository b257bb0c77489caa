// The window as a teacher preparing a lesson uses it, by mouse and by keyboard: each case is
// a place where one stopped. Input goes through QTest, as the window system delivers it.

// Mouse events enter through the window system, which picks the widget under the pointer and
// starts tooltips, as for a user's mouse.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/problem_files.h"
#include "interact/hover.h"
#include "interact/panels.h"
#include "interact/view_controls.h"
#include "export/help_button.h"
#include "objective_panel/min_max_commands.h"
#include "gui/panel/optimise_fixture.h"
#include "plot/redraw.h"
#include "plot/sizing.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QListWidget>
#include <QMenu>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <QUndoStack>
#include <QElapsedTimer>

#include <functional>
#include <optional>
#include <set>

namespace {
// The cases below are lambdas, not members, so the fixture members they use are re-exported here
// as public. The helpers work in client pixels of the form, which lets drag points, handle centres
// and picture pixels be compared directly.
class UseFixture : public OptimiseFixture {
  public:
    using WindowFixture::dialogs;
    using WindowFixture::form;
    using WindowFixture::Pixel;
    using WindowFixture::StartAndLayOut;
    using WindowFixture::ws;
    using OptimiseFixture::Add;
    using OptimiseFixture::ComboItems;
    using OptimiseFixture::HandleCentre;
    using OptimiseFixture::Objective;

    // The rows keep this order, and the Delete key case relies on row 1 being x>=0.
    void AddTriangle() { Add({"x+y<=4", "x>=0", "y>=0"}); }

    QPoint Origin() const { return {ws->Transform.originX, ws->Transform.originY}; }

    /// Client pixel of the world point (x, y) at the current view.
    QPoint PixelOf(double x, double y) const {
        // Screen y grows downwards, hence the minus. With the origin at (400, 300) and 40 pixels a
        // unit, the point (2, 1) falls on (480, 260). Each offset is rounded before the integer
        // origin is added, so moving the origin shifts every result by exactly the same amount.
        return {ws->Transform.originX + qRound(x * ws->Transform.pixelsPerUnit),
                ws->Transform.originY - qRound(y * ws->Transform.pixelsPerUnit)};
    }

    /// Makes the window the active one, as a click on it does: shortcuts need it.
    void Activate() {
        // activateWindow() is only a request to the window system; the second call makes Qt treat
        // the form as active at once, so key events sent next find their shortcuts.
        form->activateWindow();
        QApplication::setActiveWindow(form.get());
    }

    /// A slow drag with the left button of `w`: pressed at `from` (client pixels of Window),
    /// `steps` moves of `step`, released at the last point. Returns the release point.
    QPoint SlowDrag(QWidget* w, QPoint from, QPoint step, int steps) {
        // Maps anew at each call, because the dragged widget may itself move during the drag and
        // the same client point then has other local coordinates.
        const auto local = [&](QPoint p) { return w->mapFrom(form.get(), p); };
        QTest::mouseMove(w, local(from));
        QTest::mousePress(w, Qt::LeftButton, {}, local(from));
        QPoint at = from;
        // `at` advances before each move, so the last move and the release share one point: from +
        // steps * step. Twenty steps of (5, 4) end (100, 80) away from the press.
        for (int i = 0; i < steps; ++i)
            QTest::mouseMove(w, local(at += step));
        QTest::mouseRelease(w, Qt::LeftButton, {}, local(at));
        return at;
    }

    /// Every non-white pixel of the picture in `area` lies under no shown panel.
    void ExpectUncovered(QRect area, const char* what) {
        SCOPED_TRACE(what);
        int inked = 0;
        // Clipping keeps the pixel reads inside the window when an area reaches over its edge.
        // QRect's bottom() and right() are inclusive, hence the <= in both loops.
        const QRect inside = area.intersected(form->rect());
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x) {
                if (Pixel(x, y) == 0xFFFFFFu)
                    continue;
                ++inked;
                for (QWidget* panel : {static_cast<QWidget*>(form->scalePanel),
                                       static_cast<QWidget*>(form->zoomPanel),
                                       static_cast<QWidget*>(form->operationPanel),
                                       static_cast<QWidget*>(form->constraintPanel),
                                       static_cast<QWidget*>(form->decimalsBox)})
                    if (panel->isVisible() && panel->parentWidget() == form.get() &&
                        panel->geometry().contains(x, y)) {
                        ADD_FAILURE() << "pixel " << x << "," << y << " under "
                                      << panel->toolTip().toStdString();
                        // One covered pixel is enough: going on would report the same overlap once
                        // for each pixel.
                        return;
                    }
            }
        // Without this count an area holding no drawing at all would pass.
        EXPECT_GT(inked, 0) << "nothing drawn there: the area is wrong";
    }
};

// `name` becomes part of the test's name through CaseName, and `run` gets the fixture object of
// the running test.
struct UseCase {
    const char* name;
    std::function<void(UseFixture&)> run;
};

class WindowUse : public UseFixture, public testing::WithParamInterface<UseCase> {};

// The single test body. GoogleTest makes a fresh fixture object for each entry of kCases, so a
// case sets up for itself whatever it needs.
TEST_P(WindowUse, Works) {
    GetParam().run(*this);
}

/// (x, y) of a "(x,y)" point item, or nothing.
std::optional<QPointF> ItemPoint(const QString& item) {
    // Anchored at both ends, so the whole item must be two decimal numbers: "(2,0)" gives 2 and 0,
    // while an item with a fraction such as "(1/2,3)" gives nothing.
    static const QRegularExpression pair(QStringLiteral("^\\((-?[0-9.]+),(-?[0-9.]+)\\)$"));
    const QRegularExpressionMatch m = pair.match(item);
    if (!m.hasMatch())
        return std::nullopt;
    return QPointF(m.captured(1).toDouble(), m.captured(2).toDouble());
}

const UseCase kCases[] = {
    {"OriginDragMovesTheOriginByThePointersMovement",
     [](UseFixture& t) {
         // The grab points vary because the origin must move by the pointer's travel, wherever in
         // the handle the press lands, and not jump to the pointer.
         const struct {
             QPoint grab; ///< where in the 30 x 30 grab area the pointer takes it
             QPoint step;
             int steps;
             int zoomOuts; ///< below 30 pixels a unit the handle keeps a fixed gap
         } cases[] = {
             // Down and left, ending below the constraint panel: a drop over a panel is
             // refused, and the panel shows six rows of its list.
             {{15, 15}, {5, 4}, 20, 0}, {{1, 1}, {-3, 4}, 30, 0}, {{28, 28}, {4, -5}, 15, 0},
             {{10, 20}, {0, 4}, 20, 0}, // straight down: not a pixel sideways
             {{20, 5}, {6, 0}, 10, 0},  {{15, 15}, {5, 4}, 20, 2},
         };
         for (const auto& c : cases) {
             SCOPED_TRACE(testing::Message() << "grab " << c.grab.x() << "," << c.grab.y()
                                             << " step " << c.step.x() << "," << c.step.y()
                                             << " zoom outs " << c.zoomOuts);
             // Undoes the drag and zoom of the previous row, so that each starts from the same
             // view.
             OnResetViewClicked(*t.ws);
             for (int i = 0; i < c.zoomOuts; ++i)
                 OnZoomOutClicked(*t.ws);
             const QPoint before = t.Origin();
             // Read after the zoom, since the handle's place depends on the scale as well as on
             // the origin.
             const QPoint press = t.form->originHandle->pos() + c.grab;
             const QPoint release = t.SlowDrag(t.form->originHandle, press, c.step, c.steps);
             // Only the difference counts: the straight-down row expects exactly (0, 80), so a
             // sideways shift of one pixel fails.
             EXPECT_EQ(t.Origin(), before + (release - press));
         }
     }},
    {"ControlHintsOutlastTheReadOutTime",
     [](UseFixture& t) {
         // The pointer reads a coordinate on the plot first, which sets the read-outs' time.
         t.AddTriangle();
         QTest::mouseMove(t.form.get(), {700, 550});
         // The precondition of the case: if the read-out time were not the shorter one, a hint
         // that wrongly took it could not be told from a right one.
         ASSERT_LT(t.ws->TooltipDisplayMs, kHintDisplayMs);
         QTest::mouseMove(t.form->addButton, t.form->addButton->rect().center());
         QElapsedTimer clock;
         clock.start();
         // Qt shows a tooltip only after a delay, so this polls in steps of 20 ms and gives up
         // after 3 seconds.
         while (!QToolTip::isVisible() && clock.elapsed() < 3000)
             QTest::qWait(20);
         ASSERT_TRUE(QToolTip::isVisible()) << "the hover showed no hint";
         EXPECT_EQ(QToolTip::text(), QStringLiteral("增加一个二元一次不等式"));
         // The hint is shown with the button's own display time, not the read-outs' shorter
         // one; Qt's tooltip takes its timer from it.
         EXPECT_EQ(t.form->addButton->toolTipDuration(), kHintDisplayMs);
         EXPECT_TRUE(QToolTip::isVisible());
         // The tooltip belongs to the application, not to this window, so it is put away before
         // the case ends.
         QToolTip::hideText();
     }},
    {"RefusedObjectiveChangesNothing",
     [](UseFixture& t) {
         t.Add({"x+y<=4", "x>=0", "y>=0", "x,y∈N"});
         t.Objective("2x+y");
         // Solving first gives the window a result, so that a refused objective has something to
         // disturb.
         t.form->solveIntegerButton->click();
         t.form->maximumButton->click();
         for (QPushButton* pressed : {t.form->solveRealButton, t.form->solveIntegerButton}) {
             SCOPED_TRACE(pressed->text().toStdString());
             // With the old text selected, the typed keys replace it instead of being added to it.
             t.form->objectiveEdit->selectAll();
             QTest::keyClicks(t.form->objectiveEdit, QStringLiteral("x+y=5"));
             // Shows that the box itself lets the equals sign through, so the refusal below comes
             // from pressing the button.
             ASSERT_EQ(t.form->objectiveEdit->text(), QStringLiteral("x+y=5"));
             const bool gridBefore = t.form->gridCheck->isChecked();
             const auto rowsBefore = ProblemOf(*t.ws).rows.size();
             const QColor colourBefore = pressed->palette().color(QPalette::ButtonText);
             // Counted afresh in each round, because the second button's round starts with the
             // first one's message already recorded.
             const auto messagesBefore = t.dialogs.Messages().size();
             QTest::mouseClick(pressed, Qt::LeftButton);
             const auto messages = t.dialogs.Messages();
             ASSERT_EQ(messages.size(), messagesBefore + 1);
             EXPECT_EQ(messages.back().text,
                       QStringLiteral("目标函数错误!目标函数中不能有不等号或等号（可写作z=2x+y）。"));
             EXPECT_FALSE(t.form->objectiveLineLabel->text().contains(QStringLiteral("x+y=5")))
                 << t.form->objectiveLineLabel->text().toStdString();
             EXPECT_EQ(pressed->palette().color(QPalette::ButtonText), colourBefore);
             EXPECT_EQ(ProblemOf(*t.ws).rows.size(), rowsBefore);
             EXPECT_EQ(t.form->gridCheck->isChecked(), gridBefore);
         }
     }},
    {"PanelsLeaveTheAxisEndsClear",
     [](UseFixture& t) {
         const QSize sizes[] = {{800, 600}, {1024, 768}, {1366, 768}, {1920, 1080}};
         for (const QSize size : sizes) {
             SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
             // Starts anew for each size, with an extent larger than any of the window sizes
             // tried.
             t.StartAndLayOut({2560, 1440});
             t.form->SetOuterSize(size.width(), size.height());
             QCoreApplication::processEvents();
             // Called directly instead of waiting for the timer; the view is reset only after the
             // resize has settled.
             OnOriginSettleTimer(*t.ws);
             OnResetViewClicked(*t.ws); // the start-up origin: the window's middle
             // Both areas hang on this point. For an origin of (400, 300) in a form 800 wide, the
             // first covers columns 392 to 441 and rows 0 to 39, the second columns 730 to 799 and
             // rows 255 to 307.
             const QPoint o = t.Origin();
             // The y axis's arrow and letter at the top, the x axis's at the right.
             t.ExpectUncovered({o.x() - 8, 0, 50, 40}, "y axis end");
             t.ExpectUncovered({t.form->width() - 70, o.y() - 45, 70, 53}, "x axis end");
         }
     }},
    {"TitleNamesTheProblemInChinese",
     [](UseFixture& t) {
         EXPECT_EQ(t.form->windowTitle(), QStringLiteral("未命名 - Lumeqa"));
         // Dialog answers are queued before the action that asks for them, here and in the other
         // cases that open a dialog.
         t.dialogs.inputAnswers.push_back(QStringLiteral("x>=0"));
         t.form->addButton->click();
         // The star marks unsaved changes; saving must remove it and put the file's name in place
         // of the untitled one.
         EXPECT_EQ(t.form->windowTitle(), QStringLiteral("未命名* - Lumeqa"));
         QTemporaryDir folder;
         ASSERT_TRUE(folder.isValid());
         t.dialogs.saveAnswers.push_back(folder.filePath(QStringLiteral("课堂.lumeqa")));
         ASSERT_TRUE(SaveProblemClick(*t.ws));
         EXPECT_EQ(t.form->windowTitle(), QStringLiteral("课堂.lumeqa - Lumeqa"));
     }},
    {"FileButtonsDifferInIconAndHint",
     [](UseFixture& t) {
         // Both hover handlers run first, so the hints compared are those in place after a hover.
         OnConstraintPanelButtonHover(*t.ws);
         OnHelpButtonHover(*t.ws);
         const QList<QPushButton*> buttons = t.form->operationPanel->findChildren<QPushButton*>();
         // An exact count: a button added to or taken from this panel needs the number changed
         // here. Nine buttons make 36 pairs.
         ASSERT_EQ(buttons.size(), 9);
         for (qsizetype i = 0; i < buttons.size(); ++i)
             for (qsizetype j = i + 1; j < buttons.size(); ++j) {
                 SCOPED_TRACE(testing::Message() << buttons[i]->toolTip().toStdString() << " / "
                                                 << buttons[j]->toolTip().toStdString());
                 EXPECT_NE(buttons[i]->toolTip(), buttons[j]->toolTip());
                 // QIcon has no comparison of content, so both icons are drawn at the same size
                 // and their images compared.
                 EXPECT_NE(buttons[i]->icon().pixmap(20, 20).toImage(),
                           buttons[j]->icon().pixmap(20, 20).toImage());
             }
     }},
    {"ChosenOptimalPointMovesTheHandleAndItsCaption",
     [](UseFixture& t) {
         // On the square 0 <= x, y <= 2 the objective x is least along the left edge and
         // greatest along the right one: each optimum lists the edge's two ends.
         t.Add({"x>=0", "x<=2", "y>=0", "y<=2"});
         t.Objective("x");
         t.form->solveRealButton->click();
         const struct {
             QPushButton* command;
             double optimum;
         } commands[] = {{t.form->maximumButton, 2}, {t.form->minimumButton, 0}};
         // The maximum lists (2,0) and (2,2), the minimum (0,0) and (0,2).
         for (const auto& c : commands) {
             SCOPED_TRACE(c.command->text().toStdString());
             c.command->click();
             ASSERT_EQ(t.ComboItems().size(), 2);
             ASSERT_FALSE(t.form->optimumPointsCombo->isHidden());
             // Down then Up: starting from the first of the two entries, this chooses the second
             // and then the first again, so both are checked.
             for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Up}) {
                 t.form->optimumPointsCombo->setFocus();
                 QTest::keyClick(t.form->optimumPointsCombo, key);
                 const QString item = t.form->optimumPointsCombo->currentText();
                 const std::optional<QPointF> point = ItemPoint(item);
                 ASSERT_TRUE(point) << item.toStdString();
                 // Every listed point lies on the optimal line x = optimum.
                 EXPECT_DOUBLE_EQ(point->x(), c.optimum);
                 EXPECT_EQ(t.HandleCentre(), t.PixelOf(point->x(), point->y()));
                 EXPECT_EQ(t.form->resultLabel->text(), QStringLiteral("通过点:") + item);
                 EXPECT_TRUE(t.form->objectiveHandle->toolTip().contains(QStringLiteral("通过点:") + item));
             }
         }
     }},
    {"FractionsAreKeptInTheFileAndUndone",
     [](UseFixture& t) {
         t.AddTriangle();
         t.form->fractionsCheck->click();
         ASSERT_TRUE(ProblemOf(*t.ws).fractions);
         t.form->undoAction->trigger();
         EXPECT_FALSE(t.form->fractionsCheck->isChecked());
         EXPECT_FALSE(ProblemOf(*t.ws).fractions);
         t.form->redoAction->trigger();
         EXPECT_TRUE(t.form->fractionsCheck->isChecked());
         EXPECT_TRUE(ProblemOf(*t.ws).fractions);

         QTemporaryDir folder;
         ASSERT_TRUE(folder.isValid());
         const QString path = folder.filePath(QStringLiteral("f.lumeqa"));
         t.dialogs.saveAnswers.push_back(path);
         ASSERT_TRUE(SaveProblemClick(*t.ws));
         // Makes the window differ from the file, so the tick seen after opening can only have
         // come from the file. It also leaves an unsaved change, which is why a Discard answer is
         // queued next.
         t.form->fractionsCheck->click();
         t.dialogs.unsavedAnswers.push_back(UnsavedChoice::Discard);
         ASSERT_TRUE(OpenProblemPath(*t.ws, path));
         EXPECT_TRUE(t.form->fractionsCheck->isChecked());
         EXPECT_TRUE(ProblemOf(*t.ws).fractions);
     }},
    {"ShrinkingKeepsThePanelsWholeAndTheOriginIn",
     [](UseFixture& t) {
         // Inside the window at its present size but far outside 300 x 200, so shrinking has to
         // bring the origin back. The fields are set directly, so the handle and the picture must
         // be brought up to date by the two calls that follow.
         t.ws->Transform.originX = 760;
         t.ws->Transform.originY = 560;
         PlaceOriginHandle(*t.ws);
         RedrawPlot(*t.ws);
         t.form->resize(300, 200);
         QCoreApplication::processEvents();
         OnOriginSettleTimer(*t.ws);
         // Taken after the resize: the panels and the origin must fit the new client area.
         const QRect plot = t.form->rect();
         for (QWidget* panel : {static_cast<QWidget*>(t.form->scalePanel),
                                static_cast<QWidget*>(t.form->zoomPanel),
                                static_cast<QWidget*>(t.form->operationPanel),
                                static_cast<QWidget*>(t.form->constraintPanel),
                                static_cast<QWidget*>(t.form->decimalsBox)}) {
             SCOPED_TRACE(panel->toolTip().toStdString());
             EXPECT_TRUE(plot.contains(panel->geometry()));
         }
         EXPECT_TRUE(plot.contains(t.Origin())) << t.ws->Transform.originX << "," << t.ws->Transform.originY;
         // The axes end inside: some of the y axis shows right of the origin's column.
         EXPECT_NE(t.Pixel(t.ws->Transform.originX, t.ws->Transform.originY - 10), 0xFFFFFFu);
     }},
    {"ZoomKeysActLikeTheZoomButtons",
     [](UseFixture& t) {
         t.Activate();
         const double start = t.ws->Transform.pixelsPerUnit;
         QTest::keyClick(t.form.get(), Qt::Key_Equal, Qt::ControlModifier);
         const double zoomedIn = t.ws->Transform.pixelsPerUnit;
         EXPECT_GT(zoomedIn, start);
         QTest::keyClick(t.form.get(), Qt::Key_Minus, Qt::ControlModifier);
         EXPECT_LT(t.ws->Transform.pixelsPerUnit, zoomedIn);
         // Zooms in again so that Ctrl+0 has a changed scale to restore; after one step in and one
         // out it might already equal the start.
         QTest::keyClick(t.form.get(), Qt::Key_Equal, Qt::ControlModifier);
         QTest::keyClick(t.form.get(), Qt::Key_0, Qt::ControlModifier);
         EXPECT_EQ(t.ws->Transform.pixelsPerUnit, start);
         EXPECT_EQ(t.Origin(), QPoint(400, 300));
     }},
    {"F1PressesTheHelpButton",
     [](UseFixture& t) {
         // From a folder without a help file, so that no viewer starts.
         QTemporaryDir empty;
         ASSERT_TRUE(empty.isValid());
         // The current folder belongs to the whole process, so it is put back before the check,
         // ahead of the temporary folder's removal.
         const QString before = QDir::currentPath();
         ASSERT_TRUE(QDir::setCurrent(empty.path()));
         t.Activate();
         // Watching the button's own signal shows that the key goes through the button.
         QSignalSpy pressed(t.form->helpButton, &QPushButton::clicked);
         QTest::keyClick(t.form.get(), Qt::Key_F1);
         QDir::setCurrent(before);
         EXPECT_EQ(pressed.count(), 1);
     }},
    {"DeleteKeyRemovesTheSelectedRowUndoably",
     [](UseFixture& t) {
         t.Activate();
         t.AddTriangle();
         t.form->constraintList->setFocus();
         t.form->constraintList->setCurrentRow(1);
         QTest::keyClick(t.form->constraintList, Qt::Key_Delete);
         ASSERT_EQ(ProblemOf(*t.ws).rows.size(), 2u);
         // The row is stored with the single sign ≥ although it was typed as >=. Finding it at
         // index 1 shows that x>=0 was the row removed.
         EXPECT_EQ(ProblemOf(*t.ws).rows[1].text, "y\u22650");
         t.form->undoAction->trigger();
         EXPECT_EQ(ProblemOf(*t.ws).rows.size(), 3u);
         // In the objective box Delete edits the text, not the list.
         t.form->constraintList->setCurrentRow(0);
         t.Objective("2x+y");
         t.form->objectiveEdit->setFocus();
         // With the cursor at the start, Delete takes the "2" of "2x+y". The list still has a
         // current row, so a key that reached it as well would show in the row count.
         t.form->objectiveEdit->setCursorPosition(0);
         QTest::keyClick(t.form->objectiveEdit, Qt::Key_Delete);
         EXPECT_EQ(t.form->objectiveEdit->text(), QStringLiteral("x+y"));
         EXPECT_EQ(ProblemOf(*t.ws).rows.size(), 3u);
     }},
    {"EnterInTheObjectiveBoxSolves",
     [](UseFixture& t) {
         t.AddTriangle();
         t.Objective("2x+y");
         QTest::keyClick(t.form->objectiveEdit, Qt::Key_Return);
         EXPECT_TRUE(t.form->maximumButton->isEnabled()) << "no maximum found";
         // Red text marks the solve command in use, so Enter must have the effect of the
         // real-number solve button.
         EXPECT_EQ(t.form->solveRealButton->palette().color(QPalette::ButtonText), QColor(Qt::red));
     }},
    {"EveryPanelButtonIsReachedByTabOrNamesItsKey",
     [](UseFixture& t) {
         t.Activate();
         OnConstraintPanelButtonHover(*t.ws);
         OnHelpButtonHover(*t.ws);
         std::vector<QAbstractButton*> buttons;
         for (QWidget* panel : {static_cast<QWidget*>(t.form->operationPanel),
                                static_cast<QWidget*>(t.form->zoomPanel),
                                static_cast<QWidget*>(t.form->scalePanel)})
             for (QAbstractButton* b : panel->findChildren<QAbstractButton*>())
                 if (b->isEnabled() && !b->isHidden()) // a disabled one has nothing to do
                     buttons.push_back(b);
         // Guards the loop at the end, which would pass without checking much if the filter above
         // left few buttons.
         ASSERT_GE(buttons.size(), 14u);
         // Walk the tab chain from the first field as a user would, collecting what it visits.
         std::set<QWidget*> visited;
         // A disabled field is skipped by Tab, so the objective box is enabled to take its place
         // in the chain.
         t.form->objectiveEdit->setEnabled(true);
         t.form->constraintList->setFocus(Qt::TabFocusReason);
         // The chain is circular, so a fixed number of presses goes round it; the set ignores
         // repeated visits. The focus is read again for each press because the last one moved it.
         for (int i = 0; i < 100 && QApplication::focusWidget(); ++i) {
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
             visited.insert(QApplication::focusWidget());
         }
         ASSERT_GT(visited.size(), 1u) << "Tab went nowhere";
         for (QAbstractButton* b : buttons) {
             SCOPED_TRACE(b->toolTip().toStdString());
             // Accepts a hint ending in, say, "(Ctrl+O)" or "(F1)". The dot stands for one
             // character, so "(Ctrl+Shift+C)" would not count.
             const bool namesKey = b->toolTip().contains(QRegularExpression(
                 QStringLiteral("\\((Ctrl\\+.|F1)\\)$")));
             EXPECT_TRUE(visited.count(b) > 0 || namesKey);
         }
     }},
    {"PopupMenuListsTheShortcuts",
     [](UseFixture& t) {
         const struct {
             const char* keys;
             const char* item;
         } expected[] = {
             {"Ctrl+O", "打开…"},       {"Ctrl+S", "保存…"},       {"Ctrl+Z", "撤销"},
             {"Ctrl+Y", "重做"},        {"Ctrl+=", "放大坐标系"},  {"Ctrl+-", "缩小坐标系"},
             {"Ctrl+0", "恢复坐标系"},  {"F1", "帮助"},         {"Ctrl+P", "打印…"},
             {"Ctrl+Shift+C", "复制图形"},
         };
         for (const auto& e : expected) {
             SCOPED_TRACE(e.keys);
             const QKeySequence keys(QString::fromLatin1(e.keys));
             QAction* found = nullptr;
             // Looks the action up by its keys, not its text, so a wrong label is reported as a
             // mismatch and not as a missing action.
             for (QAction* a : t.form->panelMenu->actions())
                 if (a->shortcuts().contains(keys))
                     found = a;
             ASSERT_NE(found, nullptr);
             EXPECT_EQ(found->text(), QString::fromUtf8(e.item));
             // Qt can leave shortcuts out of context menus, depending on platform and style, so
             // having the shortcut does not prove that the menu shows it.
             EXPECT_TRUE(found->isShortcutVisibleInContextMenu());
         }
     }},
};

// GoogleTest requires these names to be unique and made of letters, digits and underscores only,
// which limits what `name` may hold.
std::string CaseName(const testing::TestParamInfo<UseCase>& info) {
    return info.param.name;
}
} // namespace

// A case runs under a name such as Teacher/WindowUse.Works/F1PressesTheHelpButton, which can be
// given to --gtest_filter.
INSTANTIATE_TEST_SUITE_P(Teacher, WindowUse, testing::ValuesIn(kCases), CaseName);
