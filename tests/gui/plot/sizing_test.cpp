/*
 * Checks that resizing the window leaves the plot origin where it was once the settle step has
 * run, and that a live resize scales the origin handle's position.
 */
#include "plot/sizing.h"
#include "window/shape_widget.h"
#include "support/form_fixture.h"

#include <QTimer>

class Sizing : public WindowFixture {};

TEST_F(Sizing, OriginStaysWhereItWasAfterTheSettleStep) {
    form->SetOuterSize(1000, 700);
    EXPECT_TRUE(form->originSettleTimer->isActive());
    // Called directly, so the test need not wait for the timer to fire.
    OnOriginSettleTimer(*ws);
    EXPECT_EQ(ws->Transform.originX, 400);
    EXPECT_EQ(ws->Transform.originY, 300);
    // A burst of several steps settles back as well.
    form->SetOuterSize(900, 650);
    form->SetOuterSize(950, 500);
    form->SetOuterSize(700, 720);
    OnOriginSettleTimer(*ws);
    EXPECT_EQ(ws->Transform.originX, 400);
    EXPECT_EQ(ws->Transform.originY, 300);
}

TEST_F(Sizing, LiveStepScalesTheHandle) {
    const QPoint before = form->originHandle->pos();
    WindowCanResize(*ws, 800, 600, 1600, 1200);
    EXPECT_EQ(form->originHandle->pos(), before * 2);
}
