/*
 * Presses the zoom, unit, restore and reset commands and checks the grid step they produce, the
 * limits at which buttons go dark, and where the origin and its handle end up. The step is
 * measured by G(), and Press() collects it over a run of presses. Most expectations start from a
 * step of 50; laying the window out again at 800 by 600 starts from 40.
 */
#include "interact/view_controls.h"
#include "window/shape_widget.h"
#include "plot/redraw.h"
#include "support/form_fixture.h"

#include <QUndoStack>

#include <QPushButton>
#include <QToolButton>

#include <cmath>

class ViewControls : public WindowFixture {
protected:
    // Grid step in pixels, comparable across units: 10000 times 0.005 and 1 times 50 are both 50.
    double G() const { return ws->AxisUnit * ws->Transform.pixelsPerUnit; }
    // Returns the starting step followed by the step after each press, so `times` presses give
    // `times` + 1 values. Rounding to three decimals lets the tests compare whole vectors exactly.
    std::vector<double> Press(void (*handler)(Workspace&), int times) {
        std::vector<double> steps{G()};
        for (int i = 0; i < times; ++i) {
            handler(*ws);
            steps.push_back(std::round(G() * 1000) / 1000);
        }
        return steps;
    }
};

TEST_F(ViewControls, ZoomInSequencesAndLimit) {
    // Each step is the previous one times 1.2, rounded to a whole pixel: 72 gives 86.4, so 86, and
    // 86 gives 103.2, so 103. The repeated 215 is a press that was refused at the limit.
    EXPECT_EQ(Press(OnZoomInClicked, 9),
              (std::vector<double>{50, 60, 72, 86, 103, 124, 149, 179, 215, 215}));
    EXPECT_FALSE(form->zoomInButton->isEnabled());
    EXPECT_TRUE(form->zoomOutButton->isEnabled());
    OnZoomOutClicked(*ws);
    EXPECT_TRUE(form->zoomInButton->isEnabled());

    StartAndLayOut({800, 600});
    EXPECT_EQ(Press(OnZoomInClicked, 10),
              (std::vector<double>{40, 48, 58, 70, 84, 101, 121, 145, 174, 209, 209}));
    EXPECT_FALSE(form->zoomInButton->isEnabled());
}

TEST_F(ViewControls, ZoomOutSequencesAndLimit) {
    // Zooming out subtracts 10 instead of dividing, and stops at 20, so it does not retrace the
    // zoom-in steps.
    EXPECT_EQ(Press(OnZoomOutClicked, 4), (std::vector<double>{50, 40, 30, 20, 20}));
    EXPECT_FALSE(form->zoomOutButton->isEnabled());
    StartAndLayOut({800, 600});
    EXPECT_EQ(Press(OnZoomOutClicked, 3), (std::vector<double>{40, 30, 20, 20}));
    EXPECT_FALSE(form->zoomOutButton->isEnabled());
}

TEST_F(ViewControls, UnitTenThousandHasAFloor) {
    SetAxisUnit(*ws, 10000);
    EXPECT_EQ(ws->AxisUnit, 10000);
    EXPECT_DOUBLE_EQ(ws->Transform.pixelsPerUnit, 0.005);
    OnZoomOutClicked(*ws); // 50 -> 40
    OnZoomOutClicked(*ws); // 40 -> 30
    EXPECT_NEAR(G(), 30, 1e-9);
    OnZoomOutClicked(*ws); // 20 would be 0.002: raised to 0.003
    EXPECT_NEAR(ws->Transform.pixelsPerUnit, 0.003, 1e-12);
    // The floor leaves the step at 30, above the 20 at which zooming out is switched off.
    EXPECT_TRUE(form->zoomOutButton->isEnabled());
}

TEST_F(ViewControls, RestoreAndUnitsBringTheStartUpStepBack) {
    OnZoomInClicked(*ws);
    OnZoomInClicked(*ws);
    OnRestoreViewClicked(*ws);
    EXPECT_EQ(G(), 50);
    SetAxisUnit(*ws, 100);
    EXPECT_EQ(ws->AxisUnit, 100);
    EXPECT_DOUBLE_EQ(G(), 50);
    // The button of the current unit is checked and disabled; the others can be pressed.
    EXPECT_FALSE(form->unit100Button->isEnabled());
    EXPECT_TRUE(form->unit100Button->isChecked());
    EXPECT_TRUE(form->unit1Button->isEnabled());
    EXPECT_FALSE(form->unit1Button->isChecked());
    OnZoomInClicked(*ws);
    // Changing the unit drops the zoom: the step of 60 is not carried over.
    SetAxisUnit(*ws, 1);
    EXPECT_EQ(G(), 50);
    EXPECT_FALSE(form->unit1Button->isEnabled());
}

TEST_F(ViewControls, ResetCentresTheOriginAndDropsNotes) {
    EditProblem(*ws, [](ProblemFile& problem) { problem.notes.push_back({"note", 1, 1, 1, "", "#000000"}); });
    MoveOriginHandle(*ws, {10, 10});
    // The redraw comes before the origin is read, so the check below sees the moved view.
    RedrawPlot(*ws);
    EXPECT_NE(ws->Transform.originX, 400);
    OnZoomInClicked(*ws);
    OnResetViewClicked(*ws);
    EXPECT_EQ(ws->Transform.originX, 400);
    EXPECT_EQ(ws->Transform.originY, 300);
    EXPECT_EQ(G(), 50);
    EXPECT_TRUE(ProblemOf(*ws).notes.empty());
    // The notes are the problem's: undo brings them back, and the view stays reset.
    ws->History->undo();
    ASSERT_EQ(ProblemOf(*ws).notes.size(), 1u);
    EXPECT_EQ(ProblemOf(*ws).notes[0].text, "note");
    EXPECT_EQ(ws->Transform.originX, 400);
}

TEST_F(ViewControls, OriginHandleGap) {
    // Above 30 pixels per unit the handle keeps a tenth of a unit, else 3 pixels.
    EXPECT_EQ(form->originHandle->x() + 30 + 5, 400);
    EXPECT_EQ(form->originHandle->y() - 5, 300);
    // At exactly 30 a tenth of a unit is also 3 pixels, so the gap does not jump where the rule
    // changes.
    ws->Transform.pixelsPerUnit = 30;
    PlaceOriginHandle(*ws);
    EXPECT_EQ(form->originHandle->x() + 30 + 3, 400);
    EXPECT_EQ(form->originHandle->y() - 3, 300);
    RedrawPlot(*ws);
    // Redrawing must leave the origin in place, which needs the same gap for placing the handle
    // and for drawing.
    EXPECT_EQ(ws->Transform.originX, 400);
    EXPECT_EQ(ws->Transform.originY, 300);
}
