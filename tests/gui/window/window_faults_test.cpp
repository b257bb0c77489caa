// The window as a student drives it: list selection, solve buttons, zoom, redraw modes,
// slow drags, hover read-outs and tick values. Each case is one situation that went wrong
// once; the case names say what must hold.

#include "interact/drag_handles.h"
#include "interact/hover.h"
#include "interact/view_controls.h"
#include "objective_panel/min_max_commands.h"
#include "objective_panel/objective_entry.h"
#include "objective_panel/solve_commands.h"
#include "gui/panel/optimise_fixture.h"
#include "plot/redraw.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QListWidget>
#include <QMouseEvent>
#include <QRadioButton>


namespace {
class WindowFaults : public OptimiseFixture {
  protected:
    void AddTriangle() { Add({"x+y<=4", "x>=0", "y>=0"}); }

    /// Sends a mouse event to `w` with the pointer at the client pixel `at` of Window.
    void Mouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button,
               Qt::MouseButtons held) {
        const QPoint global = form->mapToGlobal(at);
        QMouseEvent e(type, QPointF(w->mapFromGlobal(global)), QPointF(global), button, held,
                      Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }

    /// A slow drag of `w`: pressed at `from`, then `steps` moves of `step` each, released at
    /// the last. Returns where the button went up.
    QPoint SlowDrag(QWidget* w, QPoint from, QPoint step, int steps) {
        Mouse(w, QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
        Mouse(w, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        QPoint at = from;
        for (int i = 0; i < steps; ++i)
            Mouse(w, QEvent::MouseMove, at += step, Qt::NoButton, Qt::LeftButton);
        Mouse(w, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
        return at;
    }

    QStringList SelectedRows() const {
        QStringList out;
        for (const QListWidgetItem* item : form->constraintList->selectedItems())
            out << item->text();
        return out;
    }

    /// A disabled button looks like any disabled button of its panel with the same caption.
    void ExpectLooksDisabled(QPushButton* button) {
        SCOPED_TRACE(button->text().toStdString());
        ASSERT_FALSE(button->isEnabled());
        QPushButton reference(button->text(), button->parentWidget());
        reference.setFont(button->font());
        reference.setGeometry(button->geometry());
        reference.setEnabled(false);
        EXPECT_EQ(button->grab().toImage(), reference.grab().toImage());
    }

    /// The picture holds nothing but white in the client rectangle `area`.
    void ExpectBlank(QRect area) {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (Pixel(x, y) != 0xFFFFFFu) {
                    ADD_FAILURE() << "pixel " << x << "," << y << " is " << std::hex << Pixel(x, y);
                    return;
                }
    }
};

TEST_F(WindowFaults, SweepSelectsNoRow) {
    // Buttons pressed with the mouse take the focus; the sweep disables the pressed
    // one, which hands the focus on.
    form->activateWindow();
    QApplication::setActiveWindow(form.get());
    AddTriangle();
    Objective("2x+y");
    form->solveRealButton->setFocus(Qt::MouseFocusReason);
    form->solveRealButton->click();
    form->maximumButton->setFocus(Qt::MouseFocusReason);
    form->maximumButton->click();
    EXPECT_TRUE(SelectedRows().isEmpty());
    EXPECT_EQ(form->constraintList->currentRow(), -1) << "the list shows a row as current";
    EXPECT_TRUE(form->maximumButton->hasFocus());
    OnDeleteClicked(*ws);
    EXPECT_EQ(ProblemOf(*ws).rows.size(), 3u);
    OnModifyClicked(*ws);
    EXPECT_EQ(dialogs.asked.size(), 3u); // the three adds; modify asked nothing
}

TEST_F(WindowFaults, FocusFromTheTabOrderMakesNoRowCurrent) {
    // A focused list shows its current row highlighted, as if the student had chosen it.
    QApplication::setActiveWindow(form.get());
    AddTriangle();
    form->constraintList->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(form->constraintList->currentRow(), -1);
    EXPECT_TRUE(SelectedRows().isEmpty());
}

TEST_F(WindowFaults, DeleteLeavesNoRowSelected) {
    AddTriangle();
    form->constraintList->setCurrentRow(0);
    OnDeleteClicked(*ws);
    EXPECT_TRUE(SelectedRows().isEmpty());
    OnDeleteClicked(*ws); // nothing selected: nothing goes
    ASSERT_EQ(ProblemOf(*ws).rows.size(), 2u);
    EXPECT_EQ(ProblemOf(*ws).rows[0].text, "x\u22650");
}

TEST_F(WindowFaults, AddAndRealSolveSelectNothingNew) {
    // The list is rebuilt when rows come or go; the current row stays current only.
    Add({"x+y<=4", "x,y∈N"});
    form->constraintList->setCurrentRow(0);
    form->constraintList->item(0)->setSelected(false);
    Add({"x>=0"});
    Objective("x+y");
    OnSolveRealClicked(*ws); // removes the membership row
    EXPECT_TRUE(SelectedRows().isEmpty());
    EXPECT_EQ(form->constraintList->currentRow(), 0);
}

TEST_F(WindowFaults, DisabledSolveButtonsLookDisabledAfterClear) {
    AddTriangle();
    Objective("2x+y");
    OnSolveRealClicked(*ws); // red caption
    OnClearClicked(*ws);
    ExpectLooksDisabled(form->solveRealButton);
    ExpectLooksDisabled(form->solveIntegerButton);
}

TEST_F(WindowFaults, DisabledSolveButtonsLookDisabledWithTheObjectiveOff) {
    AddTriangle();
    Objective("2x+y");
    OnSolveIntegerClicked(*ws);
    form->objectiveCheck->setChecked(false);
    ExpectLooksDisabled(form->solveRealButton);
    ExpectLooksDisabled(form->solveIntegerButton);
}

TEST_F(WindowFaults, DisabledWholeNumberButtonLooksDisabledWithAnAccuracy) {
    AddTriangle();
    Objective("2x+y");
    OnSolveIntegerClicked(*ws);
    form->accuracyCheck->setChecked(true); // 0.1
    ExpectLooksDisabled(form->solveIntegerButton);
    form->accuracyHundredthRadio->setChecked(true); // 0.01
    ExpectLooksDisabled(form->solveIntegerButton);
}

TEST_F(WindowFaults, ZoomCyclesKeepTheOrigin) {
    for (int i = 0; i < 5; ++i) {
        OnZoomInClicked(*ws);
        OnZoomOutClicked(*ws);
    }
    EXPECT_EQ(QPoint(ws->Transform.originX, ws->Transform.originY), QPoint(400, 300));
    for (int i = 0; i < 8; ++i)
        OnZoomInClicked(*ws);
    EXPECT_EQ(QPoint(ws->Transform.originX, ws->Transform.originY), QPoint(400, 300));
    OnRestoreViewClicked(*ws);
    EXPECT_EQ(QPoint(ws->Transform.originX, ws->Transform.originY), QPoint(400, 300));
}

TEST_F(WindowFaults, RedrawAfterTheObjectiveLineKeepsGridCrossings) {
    AddTriangle();
    SetGridVisible(*ws, true);
    const QRgb crossing = Pixel(300, 400); // (-2, -2): outside the region, off every line
    Objective("2x+y");
    OnSolveRealClicked(*ws); // ends with a redraw after the objective's strokes
    RedrawPlot(*ws);
    EXPECT_EQ(Pixel(300, 400), crossing);
    EXPECT_NE(crossing, 0xFFFFFFu);
}

TEST_F(WindowFaults, SlowOriginDragLandsAtTheRelease) {
    const QPoint centre = form->originHandle->geometry().center() + QPoint(1, 1); // (380, 320)
    ASSERT_EQ(centre, QPoint(380, 320));
    SlowDrag(form->originHandle, centre, {5, 4}, 20);
    // The point the handle was taken by is under the release point: the origin moved
    // as far as the pointer did.
    EXPECT_EQ(QPoint(ws->Transform.originX, ws->Transform.originY), QPoint(400 + 100, 300 + 80));
}

TEST_F(WindowFaults, SlowObjectiveDragFollowsThePointer) {
    AddTriangle();
    Objective("x+y");
    OnSolveRealClicked(*ws);
    const QPoint start = HandleCentre();
    const QPoint end = SlowDrag(form->objectiveHandle, start, {2, -3}, 25);
    EXPECT_EQ(HandleCentre(), end);
    // (450, 225) is (1, 1.5) in world units: the line x + y = 2.5 passes there.
    EXPECT_EQ(end, QPoint(450, 225));
    EXPECT_DOUBLE_EQ(ws->ObjectiveLevel, 2.5);
}

TEST_F(WindowFaults, WholeNumberSolveIsOfferedOnlyWithAnObjective) {
    AddTriangle();
    Objective("2x+y");
    form->objectiveCheck->setChecked(false);
    EXPECT_FALSE(form->solveIntegerButton->isEnabled()) << "objective unticked";
    form->accuracyCheck->setChecked(true);
    form->accuracyCheck->setChecked(false);
    EXPECT_FALSE(form->solveIntegerButton->isEnabled()) << "accuracy switched off again";
    form->objectiveCheck->setChecked(true);
    form->objectiveEdit->clear();
    EXPECT_FALSE(form->solveIntegerButton->isEnabled()) << "objective empty";
    form->objectiveEdit->setText("2x+y");
    EXPECT_TRUE(form->solveIntegerButton->isEnabled());
    EXPECT_EQ(form->solveIntegerButton->isEnabled(), form->solveRealButton->isEnabled());
}

TEST_F(WindowFaults, ModifyActsOnAnySelectedRow) {
    AddTriangle();
    QItemSelectionModel& selection = *form->constraintList->selectionModel();
    const QAbstractItemModel& rows = *form->constraintList->model();
    selection.select(rows.index(0, 0), QItemSelectionModel::Select);
    selection.setCurrentIndex(rows.index(2, 0), QItemSelectionModel::NoUpdate);
    dialogs.inputAnswers.push_back(QStringLiteral("y>=1"));
    OnModifyClicked(*ws);
    EXPECT_EQ(dialogs.asked.back().initial, QStringLiteral("y≥0")); // the current row
    EXPECT_EQ(ProblemOf(*ws).rows[2].text, "y\u22651");
}

TEST_F(WindowFaults, PressBesideTheRowsTakesTheCurrentRowsColour) {
    ws->LineColour = 0x00FF00;
    Add({"x>=1"});
    ws->LineColour = 0xFF0000;
    Add({"y>=1"});
    form->constraintList->setCurrentRow(0);
    QWidget* viewport = form->constraintList->viewport();
    const QPoint below(10, viewport->height() - 5);
    ASSERT_FALSE(form->constraintList->indexAt(below).isValid());
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(below),
                      QPointF(viewport->mapToGlobal(below)), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(viewport, &press);
    EXPECT_EQ(ws->LineColour, 0x00FF00);
}

TEST_F(WindowFaults, HoverRoundsHundredthsOfThePixelDistance) {
    const struct {
        double ppu;
        int dx, dy;
        const char* text;
    } cases[] = {
        {40, -403, 397, "(-10.08,9.92)"}, // halves to even: -1007.5 and 992.5
        {40, 3, -1, "(0.08,-0.02)"},      // 7.5 and -2.5
        {50, 100, 50, "(2,1)"},
        {60, 1, 0, "(0.02,0)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ws->Transform.pixelsPerUnit = c.ppu;
        EXPECT_EQ(CoordinateHoverText(*ws, ws->Transform.originX + c.dx, ws->Transform.originY - c.dy),
                  c.text);
    }
}

TEST_F(WindowFaults, NoTickValueIsCutAtTheWindowEdge) {
    const struct {
        QPoint origin;
        QRect blank; ///< where only cut-off tick values could show
    } cases[] = {
        {{-15, 300}, {0, 40, 20, 240}}, // y values would start 5 pixels left of the edge
        {{400, -15}, {0, 0, 360, 20}},  // x values would start 5 pixels above the edge
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.origin.x() << "," << c.origin.y());
        ws->Transform.originX = c.origin.x();
        ws->Transform.originY = c.origin.y();
        PlaceOriginHandle(*ws);
        RedrawPlot(*ws);
        ASSERT_EQ(QPoint(ws->Transform.originX, ws->Transform.originY), c.origin);
        ExpectBlank(c.blank);
    }
}
} // namespace
