#include "interact/drag_handles.h"

#include "interact/hover.h"
#include "interact_fixture.h"

#include <QFrame>
#include <QGroupBox>

class DragHandles : public InteractFixture {};

TEST_F(DragHandles, ObjectiveHandleSnapsWithinThreeHundredths) {
    ws->PixelsPerUnit = 100; // one pixel is a hundredth
    struct Case {
        int dx, dy;
        double x, y;
    };
    const Case cases[] = {{197, 0, 2, 0}, {196, 0, 1.96, 0}, {-197, 103, -2, 1}, {5, -104, 0.05, -1.04}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        const WorldPoint p = ObjectiveHandlePosition(*ws, ws->OriginX + c.dx, ws->OriginY - c.dy);
        EXPECT_DOUBLE_EQ(p.x, c.x);
        EXPECT_DOUBLE_EQ(p.y, c.y);
    }
}

TEST_F(DragHandles, ObjectiveDragShowsTheLineAndThePoint) {
    SetObjective("2x+y+1", "2*x+y", 2, 1, -1);
    ws->DragArmed.Shape1 = true;
    const QPoint p = At(1.5, 0.5);
    EXPECT_TRUE(FormDragOver(*ws, form->Shape1, p.x(), p.y()));
    EXPECT_EQ(form->Shape1->pos(), p);
    EXPECT_DOUBLE_EQ(ws->ObjectiveLevel, 3.5);
    EXPECT_EQ(form->Label3->text(), QStringLiteral("通过点:(1.5,0.5)"));
    EXPECT_EQ(form->Labelcx->text(), QStringLiteral("直线: 2x+y+1= 4.5"));
    EXPECT_EQ(form->Labelcx->toolTip(), form->Labelcx->text());
    EXPECT_EQ(form->Shape1->toolTip(), QStringLiteral("拖动目标函数2x+y+1=4.5通过点:(1.5,0.5)"));
    EXPECT_EQ(ws->ObjectiveHandleLastX, p.x());
    EXPECT_EQ(ws->ObjectiveHandleLastY, p.y());
}

TEST_F(DragHandles, ObjectiveDragStepKeepingXOrYIsIgnored) {
    SetObjective("2x+y", "2*x+y", 2, 1, 0);
    ws->DragArmed.Shape1 = true;
    const QPoint p = At(1, 1);
    FormDragOver(*ws, form->Shape1, p.x(), p.y());
    ASSERT_DOUBLE_EQ(ws->ObjectiveLevel, 3);
    for (QPoint q : {QPoint(p.x() + 50, p.y()), QPoint(p.x(), p.y() - 50)}) {
        SCOPED_TRACE(testing::Message() << q.x() << "," << q.y());
        FormDragOver(*ws, form->Shape1, q.x(), q.y());
        EXPECT_EQ(form->Shape1->pos(), p);
        EXPECT_DOUBLE_EQ(ws->ObjectiveLevel, 3);
    }
    const QPoint q = At(2, 2);
    FormDragOver(*ws, form->Shape1, q.x(), q.y());
    EXPECT_DOUBLE_EQ(ws->ObjectiveLevel, 6);
}

TEST_F(DragHandles, ObjectiveLineFollowsAndErasesItself) {
    SetObjective("x+y", "x+y", 1, 1, 0);
    ws->DragArmed.Shape1 = true;
    const QImage before = ws->PlotBitmap.copy();
    const QPoint p = At(2, 0);
    FormDragOver(*ws, form->Shape1, p.x(), p.y());
    EXPECT_NE(ws->PlotBitmap, before); // the line x+y=2
    const QPoint o = At(-1, 1); // level 0: the old line is erased and none drawn
    FormDragOver(*ws, form->Shape1, o.x(), o.y());
    EXPECT_EQ(ws->PlotBitmap, before);
    EXPECT_EQ(ws->ObjectiveLevel, 0);
}

TEST_F(DragHandles, ObjectiveHandleMovesOnlyWhenArmedAndShown) {
    SetObjective("x+y", "x+y", 1, 1, 0);
    const QPoint p = At(1, 1);
    FormDragOver(*ws, form->Shape1, p.x(), p.y()); // not armed
    EXPECT_EQ(ws->ObjectiveLevel, 0);
    Shape1MouseMove(*ws);
    form->Shape1->hide();
    FormDragOver(*ws, form->Shape1, p.x(), p.y()); // hidden
    EXPECT_EQ(ws->ObjectiveLevel, 0);
    form->Shape1->show();
    FormDragOver(*ws, form->Shape1, p.x(), p.y());
    EXPECT_EQ(ws->ObjectiveLevel, 2);
    Shape1EndDrag(*ws);
    EXPECT_FALSE(ws->DragArmed.Shape1);
}

TEST_F(DragHandles, OriginJumpsOnceAtTheDrop) {
    Shape5MouseMove(*ws);
    EXPECT_EQ(form->toolTip(), QStringLiteral("移动坐标系"));
    EXPECT_TRUE(FormDragOver(*ws, form->Shape5, 100, 120));
    EXPECT_TRUE(FormDragOver(*ws, form->Shape5, 110, 130));
    EXPECT_EQ(form->Shape5->pos(), QPoint(110, 130));
    EXPECT_EQ(ws->OriginX, 400); // unchanged until the drop
    EXPECT_EQ(ws->OriginY, 300);
    Shape5EndDrag(*ws);
    EXPECT_FALSE(ws->DragArmed.Shape5);
    // Right of the handle by its width and the gap, above it by the gap (5 pixels at 50).
    EXPECT_EQ(ws->OriginX, 110 + 30 + 5);
    EXPECT_EQ(ws->OriginY, 130 - 5);
}

TEST_F(DragHandles, ArmedPanelsFollowThePointerButAreNotAccepted) {
    ws->DragArmed.Panel4 = true;
    ws->DragArmed.GroupBox1 = true;
    const QPoint panel3 = form->Panel3->pos();
    EXPECT_FALSE(FormDragOver(*ws, form->Panel4, 500, 400));
    EXPECT_EQ(form->Panel4->pos(), QPoint(500, 400));
    EXPECT_EQ(form->GroupBox1->pos(), QPoint(500, 400));
    EXPECT_EQ(form->Panel3->pos(), panel3);
    EXPECT_TRUE(FormDragOver(*ws, form->GroupBox1, 10, 10));
}

TEST_F(DragHandles, BarePlotMoveDisarmsEverything) {
    ws->DragArmed = {true, true, true, true, true, true};
    FormMouseMove(*ws, 700, 500);
    EXPECT_FALSE(ws->DragArmed.GroupBox1 || ws->DragArmed.Panel3 || ws->DragArmed.Panel4 ||
                 ws->DragArmed.Panel5 || ws->DragArmed.Shape1 || ws->DragArmed.Shape5);
}
