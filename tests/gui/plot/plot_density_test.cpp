// The window's picture at the screen's density. This file also runs in a second pass with
// QT_SCALE_FACTOR=2 (see tests/CMakeLists.txt), where the window itself is on a screen of
// ratio 2: every expectation below holds on both screens.

#include "plot/plot_density.h"

#include "interact/drag_handles.h"
#include "interact/hover.h"
#include "gui/interact/interact_fixture.h"
#include "plot/plot_inputs.h"
#include "plot/redraw.h"
#include "plot_image_save.h"

#include <QLabel>

#include <cmath>

namespace {

class PlotDensity : public InteractFixture {
  protected:
    QImage FreshPicture(double ratio) const {
        QImage fresh = NewPlotBitmap(QSize(ws->ScreenWidth, ws->ScreenHeight), ratio);
        RenderPlot(fresh, DrawnProblemOf(*ws), PlotViewOf(*ws), PlotOverlayOf(*ws));
        return fresh;
    }
};

TEST_F(PlotDensity, ThePictureHasTheScreensDensity) {
    form->grab(); // paints the window
    const double ratio = form->devicePixelRatioF();
    EXPECT_EQ(ws->PlotBitmap.devicePixelRatio(), ratio);
    EXPECT_EQ(ws->PlotBitmap.size(),
              QSize(static_cast<int>(std::ceil(ws->ScreenWidth * ratio)),
                    static_cast<int>(std::ceil(ws->ScreenHeight * ratio))));
    EXPECT_EQ(ws->PlotBitmap.deviceIndependentSize().toSize(),
              QSize(ws->ScreenWidth, ws->ScreenHeight));
}

TEST_F(PlotDensity, MovingToAnotherScreenRedrawsAtItsDensity) {
    SetRows({"x+2y≤8", "3x+2y≤11", "x≥0", "y≥0"});
    // The picture as a screen of ratio 3 had it; the next paint is on this window's screen.
    MatchPlotBitmapRatio(*ws, 3);
    ASSERT_EQ(ws->PlotBitmap.devicePixelRatio(), 3);
    EXPECT_EQ(form->ShownPicture(), FreshPicture(3));
    form->grab(); // paints the window
    EXPECT_EQ(ws->PlotBitmap.devicePixelRatio(), form->devicePixelRatioF());
    EXPECT_EQ(form->ShownPicture(), FreshPicture(form->devicePixelRatioF()));
}

/// What a user reads after dragging the objective handle and pointing at a crossing.
struct ReadOut {
    double level;
    QString line, point, handleTip, crossingTip, lineTip;
    QPoint handle;
    bool erasedAgain;

    bool operator==(const ReadOut&) const = default;
};

TEST_F(PlotDensity, DragAndHoverGiveTheSameNumbersAtEveryRatio) {
    const auto readOut = [&](double ratio) {
        MatchPlotBitmapRatio(*ws, ratio);
        SetRows({"x+y≤4", "x-y≥2"});
        SetObjective("x+y", "x+y", 1, 1, 0);
        ws->DragArmed.objectiveHandle = true;
        const QImage before = form->ShownPicture().copy();
        ReadOut r;
        const QPoint p = At(2, 0);
        OnPlotDragOver(*ws, form->objectiveHandle, p.x(), p.y());
        r.level = ws->ObjectiveLevel;
        r.line = form->objectiveLineLabel->text();
        r.point = form->resultLabel->text();
        r.handleTip = form->objectiveHandle->toolTip();
        r.handle = form->objectiveHandle->pos();
        ws->DragArmed.objectiveHandle = false; // the pointer moves over the plot, not the handle
        const QPoint crossing = At(3, 1);
        OnPlotMouseMove(*ws, crossing.x() + 10, crossing.y() - 10);
        r.crossingTip = form->toolTip();
        const QPoint onLine = At(5, 3); // on x-y=2
        OnPlotMouseMove(*ws, onLine.x(), onLine.y() + 6);
        r.lineTip = form->toolTip();
        // Back to level 0: the picture shown at this density is the one before the drag.
        ws->DragArmed.objectiveHandle = true;
        const QPoint o = At(-1, 1);
        OnPlotDragOver(*ws, form->objectiveHandle, o.x(), o.y());
        r.erasedAgain = form->ShownPicture() == before;
        ws->DragArmed.objectiveHandle = false;
        return r;
    };
    const ReadOut one = readOut(1);
    const ReadOut two = readOut(2);
    EXPECT_EQ(one.level, 2);
    EXPECT_EQ(one.line, QStringLiteral("直线: x+y= 2"));
    EXPECT_EQ(one.point, QStringLiteral("通过点:(2,0)"));
    EXPECT_EQ(one.crossingTip, QStringLiteral("x+y=4和x-y=2\r\n相交点的坐标是:(3,1)"));
    EXPECT_EQ(one.lineTip, QStringLiteral("x-y=2"));
    EXPECT_TRUE(one.erasedAgain);
    EXPECT_TRUE(one == two);
}

TEST_F(PlotDensity, ASavedPictureIsTheSameOnEveryScreen) {
    SetRows({"x+2y≤8", "3x+2y≤11", "x≥0", "y≥0"});
    MatchPlotBitmapRatio(*ws, 1);
    RedrawPlot(*ws);
    const PlotScene scene = PlotSceneOf(*ws);
    const QImage atOne = PlotRasterForSave(*ws, scene);
    MatchPlotBitmapRatio(*ws, 2);
    const QImage atTwo = PlotRasterForSave(*ws, scene);
    EXPECT_EQ(atTwo.size(), form->size());
    EXPECT_EQ(atTwo.devicePixelRatio(), 1);
    EXPECT_EQ(atTwo, atOne);
}

} // namespace
