/*
 * Builds the operation panel's button row and the pop-up menu, then shows, hides and arms the four
 * floating panels on request. Menu entries come from one table that binds each action field to its
 * caption and handler, while enabled states are worked out afresh whenever the menu is about to
 * open. Whether a panel is shown is read from the widget itself and not kept in a second flag. The
 * click and menu handlers hold the workspace by reference, so it must outlive the window.
 */
#include "interact/panels.h"

#include "window/button_glyphs.h"
#include "window/main_window.h"
#include "window/workspace.h"
#include "interact/drag_tracker.h"
#include "interact/text_notes.h"
#include "constraint_panel/polygon_rows_command.h"
#include "constraint_panel/region_window.h"
#include "objective_panel/corner_table_window.h"
#include "objective_panel/parameter_table_window.h"
#include "objective_panel/steps_window.h"

#include <QAction>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>

#include <array>

namespace {
constexpr int kButtonSize = 25;

// The panel is the button's parent and so deletes it. Without a focus policy, a click leaves the
// keyboard focus where it was.
QPushButton* MakePanelButton(QWidget* panel, ButtonGlyph glyph, const QString& hint) {
    auto* button = new QPushButton(panel);
    button->setFixedSize(kButtonSize, kButtonSize);
    button->setIcon(MakeThemedButtonIcon(glyph));
    button->setToolTip(hint);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// Stores each button in its window field before the layout and the connections read those fields.
// Four of the nine buttons get their click handler here: text tool, constraint panel, corner table
// and steps.
void CreateOperationButtons(Workspace& ws) {
    MainWindow& form = *ws.Window;
    auto* layout = new QHBoxLayout(form.operationPanel);
    layout->setContentsMargins(3, 3, 3, 3);
    layout->setSpacing(1);
    form.savePictureButton = MakePanelButton(form.operationPanel, ButtonGlyph::SaveImage, QStringLiteral("保存函数图像"));
    form.openProblemButton =
        MakePanelButton(form.operationPanel, ButtonGlyph::OpenProblem, QStringLiteral("打开问题文件"));
    form.saveProblemButton =
        MakePanelButton(form.operationPanel, ButtonGlyph::SaveProblem, QStringLiteral("保存问题文件"));
    form.textToolButton = MakePanelButton(form.operationPanel, ButtonGlyph::Text, QStringLiteral("输入文字"));
    // The hint starts empty because it depends on whether the constraint panel is shown;
    // OnConstraintPanelButtonHover fills it in.
    form.constraintPanelButton = MakePanelButton(form.operationPanel, ButtonGlyph::List, {});
    form.helpButton = MakePanelButton(form.operationPanel, ButtonGlyph::Help, {});
    form.decimalsButton = MakePanelButton(form.operationPanel, ButtonGlyph::Decimals, QStringLiteral("设置小数位"));
    form.cornerTableButton = MakePanelButton(form.operationPanel, ButtonGlyph::CornerTable, QStringLiteral("角点表"));
    form.stepsButton = MakePanelButton(form.operationPanel, ButtonGlyph::Steps, QStringLiteral("解题步骤"));
    for (QPushButton* b : {form.savePictureButton, form.openProblemButton, form.saveProblemButton, form.textToolButton, form.constraintPanelButton,
                           form.helpButton, form.decimalsButton, form.cornerTableButton, form.stepsButton})
        layout->addWidget(b);
    // The stretch at the end takes up the spare width, so the buttons stay packed together when
    // the panel is wider than the row.
    layout->addStretch();
    // constraintPanelButton reports pointer moves so that its hint is current when the tooltip shows.
    form.constraintPanelButton->setMouseTracking(true);
    QObject::connect(form.textToolButton, &QPushButton::clicked, &form, [&ws] { OnTextToolClicked(ws); });
    QObject::connect(form.constraintPanelButton, &QPushButton::clicked, &form, [&ws] { OnConstraintPanelButtonClicked(ws); });
    QObject::connect(form.cornerTableButton, &QPushButton::clicked, &form, [&ws] { OnCornerTableClicked(ws); });
    QObject::connect(form.stepsButton, &QPushButton::clicked, &form, [&ws] { OnStepsClicked(ws); });
}

// One row of the pop-up menu. The member pointer names the window field that receives the created
// action, so that OnPanelMenuAboutToShow can reach it later.
struct MenuItem {
    QAction* MainWindow::*action;
    const char* caption; ///< nullptr: a separator
    // Null for separators, which are then left unconnected.
    void (*handler)(Workspace&);
};

// Row order is menu order. The array size must follow the number of rows: too many rows do not
// compile, while too few leave empty entries whose null member pointer CreatePopupMenu would write
// through.
const std::array<MenuItem, 22> kMenuItems{{
    {&MainWindow::hideAllPanelsAction, "隐藏所有面板", OnHideAllPanels},
    {&MainWindow::showAllPanelsAction, "打开所有面板", OnShowAllPanels},
    {&MainWindow::separatorAfterAllPanels, nullptr, nullptr},
    {&MainWindow::showConstraintPanelAction, "打开二元一次不等式（组）面板", OnShowConstraintPanel},
    {&MainWindow::hideConstraintPanelAction, "关闭二元一次不等式（组）面板", OnHideConstraintPanel},
    {&MainWindow::separatorAfterConstraintPanel, nullptr, nullptr},
    {&MainWindow::showOperationPanelAction, "打开操作面板", OnShowOperationPanel},
    {&MainWindow::hideOperationPanelAction, "关闭操作面板", OnHideOperationPanel},
    {&MainWindow::separatorAfterOperationPanel, nullptr, nullptr},
    {&MainWindow::showZoomPanelAction, "打开缩放面板", OnShowZoomPanel},
    {&MainWindow::hideZoomPanelAction, "关闭缩放面板", OnHideZoomPanel},
    {&MainWindow::separatorAfterZoomPanel, nullptr, nullptr},
    {&MainWindow::showScalePanelAction, "打开刻度面板", OnShowScalePanel},
    {&MainWindow::hideScalePanelAction, "关闭刻度面板", OnHideScalePanel},
    {&MainWindow::separatorBeforeTables, nullptr, nullptr},
    {&MainWindow::cornerTableAction, "角点表", OnCornerTableClicked},
    {&MainWindow::stepsAction, "解题步骤", OnStepsClicked},
    {&MainWindow::parameterTableAction, "参数讨论", OnParameterTableClicked},
    {&MainWindow::regionAction, "区域信息", OnRegionClicked},
    {&MainWindow::polygonRowsAction, "由顶点生成约束…", OnPolygonRowsClicked},
    {&MainWindow::separatorBeforeQuit, nullptr, nullptr},
    {&MainWindow::quitAction, "退出", OnQuit},
}};

void CreatePopupMenu(Workspace& ws) {
    MainWindow& form = *ws.Window;
    form.panelMenu = new QMenu(&form);
    for (const MenuItem& item : kMenuItems) {
        // A null caption makes a separator. Captions are narrow literals holding Chinese text,
        // hence the explicit decoding from UTF-8.
        QAction* action = item.caption ? form.panelMenu->addAction(QString::fromUtf8(item.caption))
                                       : form.panelMenu->addSeparator();
        form.*(item.action) = action;
        if (item.handler)
            QObject::connect(action, &QAction::triggered, &form,
                             [&ws, handler = item.handler] { handler(ws); });
    }
    // aboutToShow fires before the menu appears, so code that shows or hides a panel need not
    // update the actions itself.
    QObject::connect(form.panelMenu, &QMenu::aboutToShow, &form, [&ws] { OnPanelMenuAboutToShow(ws); });
}

// The panels that the "all" commands act on. A further panel must be added here as well as to the
// menu table and to the two arrays in OnPanelMenuAboutToShow.
std::array<QWidget*, 4> AllPanels(const MainWindow& form) {
    return {form.scalePanel, form.zoomPanel, form.operationPanel, form.constraintPanel};
}

// Finds the flag by widget identity and returns a pointer into the workspace, so callers write
// through it. A widget that is none of the four panels gives nullptr, which callers must test.
bool* ArmedFlag(Workspace& ws, const QWidget* panel) {
    const MainWindow& form = *ws.Window;
    if (panel == form.constraintPanel) return &ws.DragArmed.constraintPanel;
    if (panel == form.scalePanel) return &ws.DragArmed.scalePanel;
    if (panel == form.zoomPanel) return &ws.DragArmed.zoomPanel;
    if (panel == form.operationPanel) return &ws.DragArmed.operationPanel;
    return nullptr;
}
} // namespace

// The buttons and menu actions are created first, so their window fields are filled before the
// command states are updated.
void SetupInteraction(Workspace& ws) {
    CreateOperationButtons(ws);
    CreatePopupMenu(ws);
    UpdateCornerTableCommand(ws); // nothing solved yet
    UpdateStepsCommand(ws);
    ForgetParameterTable(ws); // nothing solved yet
    new DragTracker(ws); // owned by Window
}

// isHidden looks at the panel's own state. isVisible would also be false for a panel that is
// merely waiting for its window to be shown, and the menu would then offer to open it.
bool PanelShown(const QWidget* panel) { return !panel->isHidden(); }

void OnPanelMenuAboutToShow(Workspace& ws) {
    MainWindow& form = *ws.Window;
    const auto panels = AllPanels(form);
    // Starting values for an "or" and an "and" over the panels. With two of the four shown,
    // anyShown ends true and allShown false, so both "all" commands are enabled; with none shown,
    // only "show all" is.
    bool anyShown = false, allShown = true;
    for (const QWidget* p : panels) {
        anyShown = anyShown || PanelShown(p);
        allShown = allShown && PanelShown(p);
    }
    form.hideAllPanelsAction->setEnabled(anyShown);
    form.showAllPanelsAction->setEnabled(!allShown);
    // Pairs of open and close actions. Row i belongs to panelOf[i] below, so the two arrays must
    // keep the same order, or an item would follow the state of another panel.
    const std::array<std::array<QAction*, 2>, 4> openClose{{
        {form.showConstraintPanelAction, form.hideConstraintPanelAction}, {form.showOperationPanelAction, form.hideOperationPanelAction}, {form.showZoomPanelAction, form.hideZoomPanelAction}, {form.showScalePanelAction, form.hideScalePanelAction}}};
    const std::array<QWidget*, 4> panelOf{form.constraintPanel, form.operationPanel, form.zoomPanel, form.scalePanel};
    for (std::size_t i = 0; i < openClose.size(); ++i) {
        openClose[i][0]->setEnabled(!PanelShown(panelOf[i]));
        openClose[i][1]->setEnabled(PanelShown(panelOf[i]));
    }
    form.quitAction->setEnabled(true);
}

void OnHideAllPanels(Workspace& ws) {
    for (QWidget* p : AllPanels(*ws.Window)) p->hide();
}
void OnShowAllPanels(Workspace& ws) {
    for (QWidget* p : AllPanels(*ws.Window)) p->show();
}
void OnShowConstraintPanel(Workspace& ws) { ws.Window->constraintPanel->show(); }
void OnHideConstraintPanel(Workspace& ws) { ws.Window->constraintPanel->hide(); }
void OnShowOperationPanel(Workspace& ws) { ws.Window->operationPanel->show(); }
void OnHideOperationPanel(Workspace& ws) { ws.Window->operationPanel->hide(); }
void OnShowZoomPanel(Workspace& ws) { ws.Window->zoomPanel->show(); }
void OnHideZoomPanel(Workspace& ws) { ws.Window->zoomPanel->hide(); }
void OnShowScalePanel(Workspace& ws) { ws.Window->scalePanel->show(); }
void OnHideScalePanel(Workspace& ws) { ws.Window->scalePanel->hide(); }
void OnQuit(Workspace& ws) { ws.Window->close(); }

void OnConstraintPanelButtonClicked(Workspace& ws) {
    QGroupBox* box = ws.Window->constraintPanel;
    box->setVisible(!PanelShown(box));
}

// The hint is set on pointer moves, so it is also right after the panel was shown or hidden
// through the menu.
void OnConstraintPanelButtonHover(Workspace& ws) {
    MainWindow& form = *ws.Window;
    form.constraintPanelButton->setToolTip(PanelShown(form.constraintPanel) ? QStringLiteral("关闭函数列表")
                                                        : QStringLiteral("打开函数列表"));
}

// Repeated moves just set the flag again. It stays set until PanelEndDrag, or until the pointer
// moves over the bare plot, where OnPlotMouseMove clears the flags.
void PanelMouseMove(Workspace& ws, const QWidget* panel) {
    if (bool* flag = ArmedFlag(ws, panel)) *flag = true;
}

// Clears only this panel's flag; a widget that is not one of the four panels is ignored.
void PanelEndDrag(Workspace& ws, const QWidget* panel) {
    if (bool* flag = ArmedFlag(ws, panel)) *flag = false;
}
