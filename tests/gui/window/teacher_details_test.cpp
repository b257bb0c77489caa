// Details a teacher noticed in class: a refused row offered again to be corrected, a row
// already listed said so, the colour dialog opening at the swatch's colour, six rows of the
// list in view, an empty region said so, and the plot panned by dragging any bare part of it
// and zoomed with the wheel about the pointer.

#include "constraint_panel/constraint_panel.h"
#include "gui/panel/optimise_fixture.h"
#include "interact/view_controls.h"
#include "model/view.h"
#include "objective_panel/solve_commands.h"
#include "plot/redraw.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QListWidget>
#include <QMouseEvent>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

class TeacherDetails : public OptimiseFixture {
  protected:
    QPoint Origin() const { return {ws->Transform.originX, ws->Transform.originY}; }

    /// A pixel of the bare plot: right of the constraint panel, below the tool panels.
    QPoint BarePlot() const { return {600, 450}; }

    void Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent e(type, QPointF(at), QPointF(form->mapToGlobal(at)), button, held,
                      Qt::NoModifier);
        QApplication::sendEvent(form.get(), &e);
    }

    void Wheel(QPoint at, int delta) {
        QWheelEvent e(QPointF(at), QPointF(form->mapToGlobal(at)), QPoint(), QPoint(0, delta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(form.get(), &e);
    }
};

TEST_F(TeacherDetails, ARefusedRowIsOfferedAgainAsTyped) {
    dialogs.inputAnswers = {QStringLiteral("x+y<=4x*x"), QStringLiteral("x+y<=4")};
    OnAddClicked(*ws);
    ASSERT_EQ(dialogs.asked.size(), 3u);
    EXPECT_EQ(dialogs.asked[0].kind, QStringLiteral("input"));
    EXPECT_EQ(dialogs.asked[1].kind, QStringLiteral("message"));
    EXPECT_EQ(dialogs.asked[2].kind, QStringLiteral("input"));
    EXPECT_EQ(dialogs.asked[2].initial, QStringLiteral("x+y<=4x*x")) << "the text to correct";
    ASSERT_EQ(ProblemOf(*ws).rows.size(), 1u);
    EXPECT_EQ(ProblemOf(*ws).rows[0].text, "x+y≤4");

    // Cancelling the second offer adds nothing.
    dialogs.inputAnswers = {QStringLiteral("x+"), std::nullopt};
    OnAddClicked(*ws);
    EXPECT_EQ(ProblemOf(*ws).rows.size(), 1u);
}

TEST_F(TeacherDetails, ARowAlreadyListedIsSaidSo) {
    Add({"x+y<=4", "x>=0"});
    EXPECT_TRUE(dialogs.Messages().empty());
    Add({"x,y>=0"}); // x≥0 is there already, y≥0 is new
    ASSERT_EQ(ProblemOf(*ws).rows.size(), 3u);
    ASSERT_EQ(dialogs.Messages().size(), 1u);
    EXPECT_TRUE(dialogs.Messages().back().text.contains(QStringLiteral("x≥0")));
    EXPECT_FALSE(dialogs.Messages().back().text.contains(QStringLiteral("y≥0")));
}

TEST_F(TeacherDetails, TheColourDialogOpensAtTheSwatchColour) {
    dialogs.colourAnswers = {QColor(0, 128, 0)};
    OnColourSwatchClicked(*ws);
    ASSERT_FALSE(dialogs.asked.empty());
    EXPECT_EQ(dialogs.asked.back().text, QStringLiteral("#0000ff")) << "the start-up blue";
    OnColourSwatchClicked(*ws);
    EXPECT_EQ(dialogs.asked.back().text, QStringLiteral("#008000")) << "the colour chosen last";
}

TEST_F(TeacherDetails, SixRowsOfTheListAreInView) {
    StartAndLayOut({800, 600});
    form->constraintPanel->show();
    Add({"x+y<=4", "x>=0", "y>=0", "x-y<=2", "2x+y<=7", "y<=3"});
    QListWidget& list = *form->constraintList;
    ASSERT_EQ(list.count(), 6);
    for (int row = 0; row < list.count(); ++row)
        EXPECT_TRUE(list.viewport()->rect().contains(list.visualItemRect(list.item(row))))
            << "row " << row;
    // The objective area still fits below the list, inside the panel.
    EXPECT_GE(form->objectiveArea->geometry().top(), form->constraintListArea->geometry().bottom());
    EXPECT_LE(form->objectiveArea->geometry().bottom(), form->constraintPanel->height());
}

TEST_F(TeacherDetails, AnEmptyRegionIsSaidUnderTheVerdict) {
    Add({"x+y<=-1", "x>=0", "y>=0"});
    Objective(QStringLiteral("x+y"));
    OnSolveRealClicked(*ws);
    EXPECT_EQ(form->objectiveLineLabel->text(), QStringLiteral("没有最小值和最大值"));
    EXPECT_EQ(form->resultLabel->text(), QStringLiteral("可行域是空集"));
}

TEST_F(TeacherDetails, DraggingTheBarePlotMovesTheAxes) {
    const QPoint before = Origin();
    EXPECT_FALSE(form->childAt(BarePlot())) << "the pixel must be bare plot";
    Mouse(QEvent::MouseMove, BarePlot(), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(form->cursor().shape(), Qt::SizeAllCursor) << "the pointer says a drag pans";
    Mouse(QEvent::MouseButtonPress, BarePlot(), Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseMove, BarePlot() + QPoint(30, -20), Qt::NoButton, Qt::LeftButton);
    Mouse(QEvent::MouseMove, BarePlot() + QPoint(70, 40), Qt::NoButton, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, BarePlot() + QPoint(70, 40), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(Origin(), before + QPoint(70, 40));
    // Released: a move no longer pans.
    Mouse(QEvent::MouseMove, BarePlot(), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(Origin(), before + QPoint(70, 40));
    // The picture follows: it is what a fresh drawing at the new origin gives.
    const QImage shown = ws->PlotBitmap.copy();
    RedrawPlot(*ws);
    EXPECT_EQ(shown, ws->PlotBitmap);
}

TEST_F(TeacherDetails, TheWheelZoomsAboutThePointer) {
    const QPoint pointer = BarePlot();
    const auto world = [&] {
        return QPointF(PixelToWorldX(ws->Transform, pointer.x()),
                       PixelToWorldY(ws->Transform, pointer.y()));
    };
    const QPointF under = world();
    const double scale = ws->Transform.pixelsPerUnit;
    Wheel(pointer, 120);
    EXPECT_GT(ws->Transform.pixelsPerUnit, scale);
    // Whole pixels: the point under the pointer moves by less than one.
    EXPECT_NEAR(world().x(), under.x(), 1 / ws->Transform.pixelsPerUnit);
    EXPECT_NEAR(world().y(), under.y(), 1 / ws->Transform.pixelsPerUnit);
    Wheel(pointer, -120);
    Wheel(pointer, -120);
    EXPECT_LT(ws->Transform.pixelsPerUnit, scale);
    EXPECT_NEAR(world().x(), under.x(), 1 / ws->Transform.pixelsPerUnit);
    EXPECT_NEAR(world().y(), under.y(), 1 / ws->Transform.pixelsPerUnit);
}

TEST_F(TeacherDetails, WithTheTextToolOnAClickPlacesANoteInsteadOfPanning) {
    const QPoint before = Origin();
    OnTextToolClicked(*ws);
    dialogs.inputAnswers = {QStringLiteral("最优解")};
    Mouse(QEvent::MouseMove, BarePlot(), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(form->cursor().shape(), Qt::IBeamCursor);
    Mouse(QEvent::MouseButtonPress, BarePlot(), Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseMove, BarePlot() + QPoint(30, 30), Qt::NoButton, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, BarePlot() + QPoint(30, 30), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(Origin(), before);
    ASSERT_EQ(ProblemOf(*ws).notes.size(), 1u);
    EXPECT_EQ(ProblemOf(*ws).notes[0].text, "最优解");
}

} // namespace
