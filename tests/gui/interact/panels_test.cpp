/*
 * Works the panel menu, the tool buttons and panel dragging on a laid-out window and checks what
 * the window then shows. Menu states are read through Menu(), which runs the about-to-show handler
 * before looking. Drags are built by Drag() and Mouse() in window pixels and delivered as real
 * mouse events, so they pass through the widgets' own event handling. Steps within a test build on
 * one another: a later position or menu state depends on the drags and clicks before it.
 */
#include "interact/panels.h"

#include "interact/drag_handles.h"
#include "plot/redraw.h"
#include "interact_fixture.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>

class Panels : public InteractFixture {
protected:
    // Enabled states in the order Menu() lists the actions: hide all, show all, then show/hide
    // pairs for the constraint panel, hide/show aside, the operation, zoom and scale panels, and
    // last quit. The struct is filled by position, so the fields and that list must change
    // together.
    struct MenuState {
        bool n1, n2, n3, n4, n7, n8, n10, n11, n13, n14, n16;
        bool operator==(const MenuState&) const = default;
    };
    // The handler has to run first, because the enabled states are brought up to date when the
    // menu is about to open, not when a panel changes.
    MenuState Menu() {
        OnPanelMenuAboutToShow(*ws);
        const MainWindow& f = *form;
        return {f.hideAllPanelsAction->isEnabled(),  f.showAllPanelsAction->isEnabled(),  f.showConstraintPanelAction->isEnabled(),  f.hideConstraintPanelAction->isEnabled(),
                f.showOperationPanelAction->isEnabled(),  f.hideOperationPanelAction->isEnabled(),  f.showZoomPanelAction->isEnabled(), f.hideZoomPanelAction->isEnabled(),
                f.showScalePanelAction->isEnabled(), f.hideScalePanelAction->isEnabled(), f.quitAction->isEnabled()};
    }

    /// Sends a mouse event to `w` with the pointer at the client pixel `at` of Window.
    void Mouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button,
               Qt::MouseButtons held) {
        // Going through global coordinates gives the right local position even when `w` has moved
        // since the last event or sits in another top-level window.
        const QPoint global = form->mapToGlobal(at);
        QMouseEvent e(type, QPointF(w->mapFromGlobal(global)), QPointF(global), button, held,
                      Qt::NoModifier);
        // Delivery is synchronous, so the event can live on the stack and its effects are visible
        // on return.
        QApplication::sendEvent(w, &e);
    }
    // Hovers at `from`, presses the left button there, moves through `path` with the button held
    // and releases at the last point. With an empty path the release falls on `from`.
    void Drag(QWidget* w, QPoint from, std::initializer_list<QPoint> path) {
        Mouse(w, QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
        Mouse(w, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        QPoint last = from;
        // The assignment inside the argument remembers where the release has to happen.
        for (QPoint p : path) Mouse(w, QEvent::MouseMove, last = p, Qt::NoButton, Qt::LeftButton);
        Mouse(w, QEvent::MouseButtonRelease, last, Qt::LeftButton, Qt::NoButton);
    }
};

TEST_F(Panels, MenuOffersOnlyWhatWouldChangeSomething) {
    // Hide all and quit are on, show all is off, and in each show/hide pair the hide item is the
    // enabled one.
    const MenuState allShown{true, false, false, true, false, true, false, true, false, true, true};
    EXPECT_EQ(Menu(), allShown);
    OnHideAllPanels(*ws);
    const MenuState allHidden{false, true, true, false, true, false, true, false, true, false, true};
    EXPECT_EQ(Menu(), allHidden);
    OnShowOperationPanel(*ws);
    // With one panel back, hide all and show all are both enabled, since each would still change
    // something.
    EXPECT_TRUE(Menu().n1 && Menu().n2 && Menu().n8 && !Menu().n7 && Menu().n10);
    OnShowAllPanels(*ws);
    EXPECT_EQ(Menu(), allShown);
    OnHideConstraintPanel(*ws);
    OnHideZoomPanel(*ws);
    OnHideScalePanel(*ws);
    OnHideOperationPanel(*ws);
    // Hiding the four panels one by one must end in the same menu state as hiding them together.
    EXPECT_EQ(Menu(), allHidden);
    OnShowConstraintPanel(*ws);
    OnShowZoomPanel(*ws);
    OnShowScalePanel(*ws);
    EXPECT_FALSE(form->operationPanel->isVisible());
    EXPECT_TRUE(form->scalePanel->isVisible() && form->zoomPanel->isVisible() && form->constraintPanel->isVisible());
}

TEST_F(Panels, MenuItemsInOrder) {
    QStringList captions;
    // Separators become "-", so one string comparison covers both the order and the grouping.
    for (QAction* a : form->panelMenu->actions()) captions << (a->isSeparator() ? "-" : a->text());
    // The problem-file, picture and history items come first, then the panel items of the
    // design.
    EXPECT_EQ(captions.join('|'),
              QStringLiteral("打开…|保存…|另存为…|打印…|复制图形|大字|显示整点|-|撤销|重做|-|隐藏所有面板|打开所有面板|-|"
                             "打开二元一次不等式（组）面板|"
                             "关闭二元一次不等式（组）面板|-|打开操作面板|关闭操作面板|-|"
                             "打开缩放面板|关闭缩放面板|-|打开刻度面板|关闭刻度面板|-|角点表|解题步骤|参数讨论|区域信息|由顶点生成约束…|-|"
                             "放大坐标系|缩小坐标系|恢复坐标系|帮助|-|退出"));
    EXPECT_TRUE(form->separatorAfterAllPanels->isSeparator());
}

TEST_F(Panels, QuitClosesTheWindow) {
    form->quitAction->trigger();
    EXPECT_FALSE(form->isVisible());
}

TEST_F(Panels, ConstraintPanelButtonTogglesThePanelAndNamesIt) {
    // The tooltip is written by the hover handler, so it has to run again after every toggle
    // before the text is read.
    OnConstraintPanelButtonHover(*ws);
    EXPECT_EQ(form->constraintPanelButton->toolTip(), QStringLiteral("关闭函数列表"));
    form->constraintPanelButton->click();
    EXPECT_TRUE(form->constraintPanel->isHidden());
    OnConstraintPanelButtonHover(*ws);
    EXPECT_EQ(form->constraintPanelButton->toolTip(), QStringLiteral("打开函数列表"));
    form->constraintPanelButton->click();
    EXPECT_FALSE(form->constraintPanel->isHidden());
}

TEST_F(Panels, OperationPanelButtons) {
    QList<QPushButton*> order = form->operationPanel->findChildren<QPushButton*>();
    // findChildren follows the object tree, not the layout; sorting by x gives the order seen from
    // left to right.
    std::sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
    ASSERT_EQ(order.size(), 9);
    EXPECT_EQ(order,
              (QList<QPushButton*>{form->savePictureButton, form->openProblemButton, form->saveProblemButton, form->textToolButton,
                                   form->constraintPanelButton, form->helpButton, form->decimalsButton, form->cornerTableButton,
                                   form->stepsButton}));
    EXPECT_EQ(form->openProblemButton->toolTip(), QStringLiteral("打开问题文件 (Ctrl+O)"));
    EXPECT_EQ(form->saveProblemButton->toolTip(), QStringLiteral("保存问题文件 (Ctrl+S)"));
    EXPECT_EQ(form->savePictureButton->toolTip(), QStringLiteral("保存函数图像"));
    EXPECT_EQ(form->textToolButton->toolTip(), QStringLiteral("输入文字"));
    EXPECT_EQ(form->decimalsButton->toolTip(), QStringLiteral("设置小数位"));
    EXPECT_EQ(form->cornerTableButton->toolTip(), QStringLiteral("角点表"));
    EXPECT_EQ(form->stepsButton->toolTip(), QStringLiteral("解题步骤"));
    for (QPushButton* b : order) EXPECT_EQ(b->size(), QSize(25, 25));
    form->textToolButton->click();
    EXPECT_FALSE(form->textToolButton->isEnabled());
}

TEST_F(Panels, ToolPanelMovesOnlyOverTheBarePlot) {
    QFrame* panel = form->zoomPanel;
    const QPoint grab = panel->geometry().topLeft() + QPoint(106, 30); // its frame, no button
    // A point over a button would send the press to the wrong target, so the test stops here if
    // the frame is not bare at this spot.
    ASSERT_EQ(panel->childAt(panel->mapFrom(form.get(), grab)), nullptr);
    // Over the constraint panel nothing is reported.
    Drag(panel, grab, {QPoint(120, 200)});
    EXPECT_EQ(panel->pos(), QPoint(236, 0));
    // Over the bare plot the panel follows, also when the next move lies on the moved panel
    // itself: the dragged item never hides the plot beneath it.
    Drag(panel, grab, {QPoint(500, 20), QPoint(505, 25)});
    // The panel's top-left corner lands on the pointer itself; the offset of (106, 30) at which it
    // was grabbed is not kept.
    EXPECT_EQ(panel->pos(), QPoint(505, 25));
    EXPECT_FALSE(ws->DragArmed.zoomPanel);
}

TEST_F(Panels, HandleDragThroughMouseEvents) {
    // Puts the corner at (500, 400), so the press at (510, 410) is 10 pixels in both ways and the
    // last move to (440, 370) leaves the corner at (430, 360).
    MoveOriginHandle(*ws, {500, 400});
    Drag(form->originHandle, QPoint(510, 410), {QPoint(450, 380), QPoint(440, 370)});
    // Taken 10 pixels in from its corner, it keeps the pointer 10 pixels in.
    EXPECT_EQ(form->originHandle->pos(), QPoint(430, 360));
    // The origin follows the handle: 35 pixels right of its corner and 5 above it, here (465,
    // 355). The 5 is a tenth of the 50-pixel unit.
    EXPECT_EQ(ws->Transform.originX, 430 + 30 + 5);
    EXPECT_EQ(ws->Transform.originY, 360 - 5);
    // A right press starts no handle drag.
    Mouse(form->originHandle, QEvent::MouseButtonPress, QPoint(445, 375), Qt::RightButton, Qt::RightButton);
    Mouse(form->originHandle, QEvent::MouseMove, QPoint(600, 500), Qt::NoButton, Qt::RightButton);
    Mouse(form->originHandle, QEvent::MouseButtonRelease, QPoint(600, 500), Qt::RightButton, Qt::NoButton);
    EXPECT_EQ(form->originHandle->pos(), QPoint(430, 360));
}

TEST_F(Panels, ConstraintPanelFloatsAfterItsFirstDrag) {
    QGroupBox* box = form->constraintPanel;
    const QPoint grab = box->geometry().topLeft() + QPoint(100, 2); // caption strip
    ASSERT_EQ(box->childAt(box->mapFrom(form.get(), grab)), nullptr);
    Drag(box, grab, {QPoint(300, 200)});
    QWidget* window = box->window();
    // The first drag takes the box out of the main window, so its top-level window is now a
    // different one.
    ASSERT_NE(window, form.get());
    EXPECT_TRUE(window->windowFlags() & Qt::Tool);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("二元一次不等式（组）"));
    EXPECT_TRUE(window->isVisible());
    // Closing the floating window must count as hiding the panel, or the button would go on
    // offering to close it.
    window->close();
    EXPECT_TRUE(box->isHidden());
    OnConstraintPanelButtonHover(*ws);
    EXPECT_EQ(form->constraintPanelButton->toolTip(), QStringLiteral("打开函数列表"));
    // From here the button and the menu commands have to act on the floating window that holds the
    // box.
    OnConstraintPanelButtonClicked(*ws);
    EXPECT_TRUE(window->isVisible());
    OnHideAllPanels(*ws);
    EXPECT_FALSE(window->isVisible());
    OnShowAllPanels(*ws);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(box->window(), window); // never back into the main window
}
