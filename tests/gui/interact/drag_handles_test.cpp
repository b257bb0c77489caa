/*
 * Checks what dragging the handles and panels does to the window state. Each test arms a drag,
 * either by setting a flag or through a handle's mouse-move handler, feeds pointer positions to
 * the drag-over handler and then reads positions, labels and levels. The objective handle changes
 * the level at each accepted step, while the origin handle changes the transform only when the
 * drag ends. The flags that say which items are armed decide what moves, and they are cleared at
 * the end of a drag or by a plain move over the plot.
 */
#include "interact/drag_handles.h"

#include "interact/hover.h"
#include "interact_fixture.h"

#include <QFrame>
#include <QGroupBox>

class DragHandles : public InteractFixture {};

TEST_F(DragHandles, ObjectiveHandleSnapsWithinThreeHundredths) {
    ws->Transform.pixelsPerUnit = 100; // one pixel is a hundredth
    struct Case {
        int dx, dy;
        double x, y;
    };
    // At this scale 197 pixels are 1.97, which is 0.03 from 2 and snaps, while 196 pixels are 1.96
    // and stay. Each coordinate snaps on its own. The y offset is subtracted from the origin
    // because pixels count downwards and world coordinates upwards.
    const Case cases[] = {{197, 0, 2, 0}, {196, 0, 1.96, 0}, {-197, 103, -2, 1}, {5, -104, 0.05, -1.04}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        const WorldPoint p = ObjectiveHandlePosition(*ws, ws->Transform.originX + c.dx, ws->Transform.originY - c.dy);
        EXPECT_DOUBLE_EQ(p.x, c.x);
        EXPECT_DOUBLE_EQ(p.y, c.y);
    }
}

TEST_F(DragHandles, ObjectiveDragShowsTheLineAndThePoint) {
    // The objective's constant 1 is passed as -1, on the other side of the equation. The level
    // leaves the constant out, 2*1.5+0.5=3.5, while the texts shown to the user include it and
    // read 4.5.
    SetObjective("2x+y+1", "2*x+y", 2, 1, -1);
    ws->DragArmed.objectiveHandle = true;
    const QPoint p = At(1.5, 0.5);
    EXPECT_TRUE(OnPlotDragOver(*ws, form->objectiveHandle, p.x(), p.y()));
    EXPECT_EQ(form->objectiveHandle->pos(), p);
    EXPECT_DOUBLE_EQ(ws->ObjectiveLevel, 3.5);
    EXPECT_EQ(form->resultLabel->text(), QStringLiteral("通过点:(1.5,0.5)"));
    EXPECT_EQ(form->objectiveLineLabel->text(), QStringLiteral("直线: 2x+y+1= 4.5"));
    EXPECT_EQ(form->objectiveLineLabel->toolTip(), form->objectiveLineLabel->text());
    EXPECT_EQ(form->objectiveHandle->toolTip(), QStringLiteral("拖动目标函数2x+y+1=4.5通过点:(1.5,0.5)"));
    // The accepted position is remembered, and the next drag step is judged against it.
    EXPECT_EQ(ws->ObjectiveHandleLastX, p.x());
    EXPECT_EQ(ws->ObjectiveHandleLastY, p.y());
}

TEST_F(DragHandles, ObjectiveDragStepKeepingXOrYIsIgnored) {
    SetObjective("2x+y", "2*x+y", 2, 1, 0);
    ws->DragArmed.objectiveHandle = true;
    const QPoint p = At(1, 1);
    OnPlotDragOver(*ws, form->objectiveHandle, p.x(), p.y());
    ASSERT_DOUBLE_EQ(ws->ObjectiveLevel, 3);
    // Each point shares one coordinate with the last accepted position, so the step is dropped.
    // The handle stays at p and remains the reference for the step after it.
    for (QPoint q : {QPoint(p.x() + 50, p.y()), QPoint(p.x(), p.y() - 50)}) {
        SCOPED_TRACE(testing::Message() << q.x() << "," << q.y());
        OnPlotDragOver(*ws, form->objectiveHandle, q.x(), q.y());
        EXPECT_EQ(form->objectiveHandle->pos(), p);
        EXPECT_DOUBLE_EQ(ws->ObjectiveLevel, 3);
    }
    // Both coordinates differ from p now, so the step counts and the level becomes 2*2+2=6.
    const QPoint q = At(2, 2);
    OnPlotDragOver(*ws, form->objectiveHandle, q.x(), q.y());
    EXPECT_DOUBLE_EQ(ws->ObjectiveLevel, 6);
}

TEST_F(DragHandles, ObjectiveLineFollowsWithoutTouchingThePlot) {
    SetObjective("x+y", "x+y", 1, 1, 0);
    ws->DragArmed.objectiveHandle = true;
    // Deep copies, so that later drawing cannot change the pictures used for comparison.
    const QImage kept = ws->PlotBitmap.copy();
    const QImage before = form->ShownPicture().copy();
    const QPoint p = At(2, 0);
    OnPlotDragOver(*ws, form->objectiveHandle, p.x(), p.y());
    EXPECT_NE(form->ShownPicture(), before); // the line x+y=2
    const QPoint o = At(-1, 1); // level 0: only the line through the origin again
    OnPlotDragOver(*ws, form->objectiveHandle, o.x(), o.y());
    // Exact equality means that the line of the previous step has been wiped, not just drawn over.
    EXPECT_EQ(form->ShownPicture(), before);
    EXPECT_EQ(ws->ObjectiveLevel, 0);
    EXPECT_EQ(ws->PlotBitmap, kept) << "the drag drew into the kept picture of the plot";
}

// The handle has to be both armed and shown. The same point is sent three times: unarmed, armed
// but hidden, and armed and shown. Only the last gives the level 1+1=2.
TEST_F(DragHandles, ObjectiveHandleMovesOnlyWhenArmedAndShown) {
    SetObjective("x+y", "x+y", 1, 1, 0);
    const QPoint p = At(1, 1);
    OnPlotDragOver(*ws, form->objectiveHandle, p.x(), p.y()); // not armed
    EXPECT_EQ(ws->ObjectiveLevel, 0);
    // Moving the mouse over the handle is what arms it.
    OnObjectiveHandleMouseMove(*ws);
    ShowObjectiveHandle(*ws, false);
    OnPlotDragOver(*ws, form->objectiveHandle, p.x(), p.y()); // hidden
    EXPECT_EQ(ws->ObjectiveLevel, 0);
    ShowObjectiveHandle(*ws, true);
    OnPlotDragOver(*ws, form->objectiveHandle, p.x(), p.y());
    EXPECT_EQ(ws->ObjectiveLevel, 2);
    OnObjectiveHandleEndDrag(*ws);
    EXPECT_FALSE(ws->DragArmed.objectiveHandle);
}

TEST_F(DragHandles, OriginJumpsOnceAtTheDrop) {
    OnOriginHandleMouseMove(*ws);
    EXPECT_EQ(form->toolTip(), QStringLiteral("移动坐标系"));
    // Two steps show that the handle follows the pointer each time while the coordinate origin
    // waits for the end of the drag.
    EXPECT_TRUE(OnPlotDragOver(*ws, form->originHandle, 100, 120));
    EXPECT_TRUE(OnPlotDragOver(*ws, form->originHandle, 110, 130));
    EXPECT_EQ(form->originHandle->pos(), QPoint(110, 130));
    EXPECT_EQ(ws->Transform.originX, 400); // unchanged until the drop
    EXPECT_EQ(ws->Transform.originY, 300);
    OnOriginHandleEndDrag(*ws);
    EXPECT_FALSE(ws->DragArmed.originHandle);
    // Right of the handle by its width and the gap, above it by the gap (5 pixels at 50).
    EXPECT_EQ(ws->Transform.originX, 110 + 30 + 5);
    EXPECT_EQ(ws->Transform.originY, 130 - 5);
}

// The panels that move are chosen by their flags, not by the widget passed in: dragging the zoom
// panel also takes the armed constraint panel to the same point, and the unarmed scale panel
// stays. The return value is separate from the movement, being false for the zoom panel although
// it moved.
TEST_F(DragHandles, ArmedPanelsFollowThePointerButAreNotAccepted) {
    ws->DragArmed.zoomPanel = true;
    ws->DragArmed.constraintPanel = true;
    const QPoint panel3 = form->scalePanel->pos();
    EXPECT_FALSE(OnPlotDragOver(*ws, form->zoomPanel, 500, 400));
    EXPECT_EQ(form->zoomPanel->pos(), QPoint(500, 400));
    EXPECT_EQ(form->constraintPanel->pos(), QPoint(500, 400));
    EXPECT_EQ(form->scalePanel->pos(), panel3);
    EXPECT_TRUE(OnPlotDragOver(*ws, form->constraintPanel, 10, 10));
}

TEST_F(DragHandles, BarePlotMoveDisarmsEverything) {
    // Sets all six flags, so one that the move forgets to clear is noticed below.
    ws->DragArmed = {true, true, true, true, true, true};
    OnPlotMouseMove(*ws, 700, 500);
    EXPECT_FALSE(ws->DragArmed.constraintPanel || ws->DragArmed.scalePanel || ws->DragArmed.zoomPanel ||
                 ws->DragArmed.operationPanel || ws->DragArmed.objectiveHandle || ws->DragArmed.originHandle);
}
