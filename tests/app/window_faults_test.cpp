// The window as a student drives it: list selection, solve buttons, zoom, redraw modes,
// slow drags, hover read-outs and tick values. Each case is one situation that went wrong
// once; the case names say what must hold.

#include "interact/drag_handles.h"
#include "interact/hover.h"
#include "interact/view_controls.h"
#include "optimise/panel/min_max_commands.h"
#include "optimise/panel/objective_entry.h"
#include "optimise/panel/solve_commands.h"
#include "panel/optimise_fixture.h"
#include "plot/redraw.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QListWidget>
#include <QMouseEvent>
#include <QRadioButton>

#include <functional>

namespace {
class WindowFixture : public OptimiseFixture {
  public:
    using FormFixture::dialogs;
    using FormFixture::form;
    using FormFixture::Pixel;
    using FormFixture::ws;
    using OptimiseFixture::Add;
    using OptimiseFixture::HandleCentre;
    using OptimiseFixture::Objective;

    void AddTriangle() { Add({"x+y<=4", "x>=0", "y>=0"}); }

    /// Sends a mouse event to `w` with the pointer at the client pixel `at` of Form2.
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
        for (const QListWidgetItem* item : form->ListBox1->selectedItems())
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

struct WindowCase {
    const char* name;
    std::function<void(WindowFixture&)> run;
};

class Window : public WindowFixture, public testing::WithParamInterface<WindowCase> {};

TEST_P(Window, BehavesSoundly) {
    GetParam().run(*this);
}

const WindowCase kCases[] = {
    {"SweepSelectsNoRow",
     [](WindowFixture& t) {
         // Buttons pressed with the mouse take the focus; the sweep disables the pressed
         // one, which hands the focus on.
         t.form->activateWindow();
         QApplication::setActiveWindow(t.form.get());
         t.AddTriangle();
         t.Objective("2x+y");
         t.form->BitBtn9->setFocus(Qt::MouseFocusReason);
         t.form->BitBtn9->click();
         t.form->Button8->setFocus(Qt::MouseFocusReason);
         t.form->Button8->click();
         EXPECT_TRUE(t.SelectedRows().isEmpty());
         EXPECT_EQ(t.form->ListBox1->currentRow(), -1) << "the list shows a row as current";
         EXPECT_TRUE(t.form->Button8->hasFocus());
         Button1Click(*t.ws);
         EXPECT_EQ(t.ws->ConstraintList.size(), 3u);
         Button4Click(*t.ws);
         EXPECT_EQ(t.dialogs.asked.size(), 3u); // the three adds; modify asked nothing
     }},
    {"FocusFromTheTabOrderMakesNoRowCurrent",
     [](WindowFixture& t) {
         // A focused list shows its current row highlighted, as if the student had chosen it.
         QApplication::setActiveWindow(t.form.get());
         t.AddTriangle();
         t.form->ListBox1->setFocus(Qt::TabFocusReason);
         EXPECT_EQ(t.form->ListBox1->currentRow(), -1);
         EXPECT_TRUE(t.SelectedRows().isEmpty());
     }},
    {"DeleteLeavesNoRowSelected",
     [](WindowFixture& t) {
         t.AddTriangle();
         t.form->ListBox1->setCurrentRow(0);
         Button1Click(*t.ws);
         EXPECT_TRUE(t.SelectedRows().isEmpty());
         Button1Click(*t.ws); // nothing selected: nothing goes
         ASSERT_EQ(t.ws->ConstraintList.size(), 2u);
         EXPECT_EQ(t.ws->ConstraintList[0].text, "x\u22650");
     }},
    {"AddAndRealSolveSelectNothingNew",
     [](WindowFixture& t) {
         // The list is rebuilt when rows come or go; the current row stays current only.
         t.Add({"x+y<=4", "x,y∈N"});
         t.form->ListBox1->setCurrentRow(0);
         t.form->ListBox1->item(0)->setSelected(false);
         t.Add({"x>=0"});
         t.Objective("x+y");
         BitBtn9Click(*t.ws); // removes the membership row
         EXPECT_TRUE(t.SelectedRows().isEmpty());
         EXPECT_EQ(t.form->ListBox1->currentRow(), 0);
     }},
    {"DisabledSolveButtonsLookDisabledAfterClear",
     [](WindowFixture& t) {
         t.AddTriangle();
         t.Objective("2x+y");
         BitBtn9Click(*t.ws); // red caption
         Button2Click(*t.ws);
         t.ExpectLooksDisabled(t.form->BitBtn9);
         t.ExpectLooksDisabled(t.form->BitBtn11);
     }},
    {"DisabledSolveButtonsLookDisabledWithTheObjectiveOff",
     [](WindowFixture& t) {
         t.AddTriangle();
         t.Objective("2x+y");
         BitBtn11Click(*t.ws);
         t.form->CheckBox1->setChecked(false);
         t.ExpectLooksDisabled(t.form->BitBtn9);
         t.ExpectLooksDisabled(t.form->BitBtn11);
     }},
    {"DisabledWholeNumberButtonLooksDisabledWithAnAccuracy",
     [](WindowFixture& t) {
         t.AddTriangle();
         t.Objective("2x+y");
         BitBtn11Click(*t.ws);
         t.form->CheckBox3->setChecked(true); // 0.1
         t.ExpectLooksDisabled(t.form->BitBtn11);
         t.form->RadioButton7->setChecked(true); // 0.01
         t.ExpectLooksDisabled(t.form->BitBtn11);
     }},
    {"ZoomCyclesKeepTheOrigin",
     [](WindowFixture& t) {
         for (int i = 0; i < 5; ++i) {
             BitBtn8Click(*t.ws);
             BitBtn6Click(*t.ws);
         }
         EXPECT_EQ(QPoint(t.ws->OriginX, t.ws->OriginY), QPoint(400, 300));
         for (int i = 0; i < 8; ++i)
             BitBtn8Click(*t.ws);
         EXPECT_EQ(QPoint(t.ws->OriginX, t.ws->OriginY), QPoint(400, 300));
         BitBtn7Click(*t.ws);
         EXPECT_EQ(QPoint(t.ws->OriginX, t.ws->OriginY), QPoint(400, 300));
     }},
    {"RedrawAfterTheObjectiveLineKeepsGridCrossings",
     [](WindowFixture& t) {
         t.AddTriangle();
         t.form->CheckBox2->setChecked(true);
         CheckBox2Click(*t.ws);
         const QRgb crossing = t.Pixel(300, 400); // (-2, -2): outside the region, off every line
         t.Objective("2x+y");
         BitBtn9Click(*t.ws); // ends with a redraw after the objective's strokes
         RedrawPlot(*t.ws);
         EXPECT_EQ(t.Pixel(300, 400), crossing);
         EXPECT_NE(crossing, 0xFFFFFFu);
     }},
    {"SlowOriginDragLandsAtTheRelease",
     [](WindowFixture& t) {
         const QPoint centre = t.form->Shape5->geometry().center() + QPoint(1, 1); // (380, 320)
         ASSERT_EQ(centre, QPoint(380, 320));
         t.SlowDrag(t.form->Shape5, centre, {5, 4}, 20);
         // The point the handle was taken by is under the release point: the origin moved
         // as far as the pointer did.
         EXPECT_EQ(QPoint(t.ws->OriginX, t.ws->OriginY), QPoint(400 + 100, 300 + 80));
     }},
    {"SlowObjectiveDragFollowsThePointer",
     [](WindowFixture& t) {
         t.AddTriangle();
         t.Objective("x+y");
         BitBtn9Click(*t.ws);
         const QPoint start = t.HandleCentre();
         const QPoint end = t.SlowDrag(t.form->Shape1, start, {2, -3}, 25);
         EXPECT_EQ(t.HandleCentre(), end);
         // (450, 225) is (1, 1.5) in world units: the line x + y = 2.5 passes there.
         EXPECT_EQ(end, QPoint(450, 225));
         EXPECT_DOUBLE_EQ(t.ws->ObjectiveLevel, 2.5);
     }},
    {"WholeNumberSolveIsOfferedOnlyWithAnObjective",
     [](WindowFixture& t) {
         t.AddTriangle();
         t.Objective("2x+y");
         t.form->CheckBox1->setChecked(false);
         EXPECT_FALSE(t.form->BitBtn11->isEnabled()) << "objective unticked";
         t.form->CheckBox3->setChecked(true);
         t.form->CheckBox3->setChecked(false);
         EXPECT_FALSE(t.form->BitBtn11->isEnabled()) << "accuracy switched off again";
         t.form->CheckBox1->setChecked(true);
         t.form->Edit1->clear();
         EXPECT_FALSE(t.form->BitBtn11->isEnabled()) << "objective empty";
         t.form->Edit1->setText("2x+y");
         EXPECT_TRUE(t.form->BitBtn11->isEnabled());
         EXPECT_EQ(t.form->BitBtn11->isEnabled(), t.form->BitBtn9->isEnabled());
     }},
    {"ModifyActsOnAnySelectedRow",
     [](WindowFixture& t) {
         t.AddTriangle();
         QItemSelectionModel& selection = *t.form->ListBox1->selectionModel();
         const QAbstractItemModel& rows = *t.form->ListBox1->model();
         selection.select(rows.index(0, 0), QItemSelectionModel::Select);
         selection.setCurrentIndex(rows.index(2, 0), QItemSelectionModel::NoUpdate);
         t.dialogs.inputAnswers.push_back(QStringLiteral("y>=1"));
         Button4Click(*t.ws);
         EXPECT_EQ(t.dialogs.asked.back().initial, QStringLiteral("y≥0")); // the current row
         EXPECT_EQ(t.ws->ConstraintList[2].text, "y\u22651");
     }},
    {"PressBesideTheRowsTakesTheCurrentRowsColour",
     [](WindowFixture& t) {
         t.ws->LineColour = 0x00FF00;
         t.Add({"x>=1"});
         t.ws->LineColour = 0xFF0000;
         t.Add({"y>=1"});
         t.form->ListBox1->setCurrentRow(0);
         QWidget* viewport = t.form->ListBox1->viewport();
         const QPoint below(10, viewport->height() - 5);
         ASSERT_FALSE(t.form->ListBox1->indexAt(below).isValid());
         QMouseEvent press(QEvent::MouseButtonPress, QPointF(below),
                           QPointF(viewport->mapToGlobal(below)), Qt::LeftButton, Qt::LeftButton,
                           Qt::NoModifier);
         QApplication::sendEvent(viewport, &press);
         EXPECT_EQ(t.ws->LineColour, 0x00FF00);
     }},
    {"HoverRoundsHundredthsOfThePixelDistance",
     [](WindowFixture& t) {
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
             t.ws->PixelsPerUnit = c.ppu;
             EXPECT_EQ(CoordinateHoverText(*t.ws, t.ws->OriginX + c.dx, t.ws->OriginY - c.dy),
                       c.text);
         }
     }},
    {"NoTickValueIsCutAtTheWindowEdge",
     [](WindowFixture& t) {
         const struct {
             QPoint origin;
             QRect blank; ///< where only cut-off tick values could show
         } cases[] = {
             {{-15, 300}, {0, 40, 20, 240}}, // y values would start 5 pixels left of the edge
             {{400, -15}, {0, 0, 360, 20}},  // x values would start 5 pixels above the edge
         };
         for (const auto& c : cases) {
             SCOPED_TRACE(testing::Message() << c.origin.x() << "," << c.origin.y());
             t.ws->OriginX = c.origin.x();
             t.ws->OriginY = c.origin.y();
             PlaceOriginHandle(*t.ws);
             RedrawPlot(*t.ws);
             ASSERT_EQ(QPoint(t.ws->OriginX, t.ws->OriginY), c.origin);
             t.ExpectBlank(c.blank);
         }
     }},
};

std::string CaseName(const testing::TestParamInfo<WindowCase>& info) {
    return info.param.name;
}
} // namespace

INSTANTIATE_TEST_SUITE_P(Faults, Window, testing::ValuesIn(kCases), CaseName);
