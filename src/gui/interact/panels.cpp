#include "interact/panels.h"

#include "window/button_glyphs.h"
#include "window/form2.h"
#include "window/workspace.h"
#include "interact/drag_tracker.h"
#include "interact/text_notes.h"
#include "objective_panel/corner_table_window.h"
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

QPushButton* MakePanelButton(QWidget* panel, ButtonGlyph glyph, const QString& hint) {
    auto* button = new QPushButton(panel);
    button->setFixedSize(kButtonSize, kButtonSize);
    button->setIcon(MakeThemedButtonIcon(glyph));
    button->setToolTip(hint);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

void CreateOperationButtons(Workspace& ws) {
    TForm2& form = *ws.Form2;
    auto* layout = new QHBoxLayout(form.Panel5);
    layout->setContentsMargins(3, 3, 3, 3);
    layout->setSpacing(1);
    form.BitBtn3 = MakePanelButton(form.Panel5, ButtonGlyph::SaveImage, QStringLiteral("保存函数图像"));
    form.BitBtn13 =
        MakePanelButton(form.Panel5, ButtonGlyph::OpenProblem, QStringLiteral("打开问题文件"));
    form.BitBtn14 =
        MakePanelButton(form.Panel5, ButtonGlyph::SaveProblem, QStringLiteral("保存问题文件"));
    form.BitBtn4 = MakePanelButton(form.Panel5, ButtonGlyph::Text, QStringLiteral("输入文字"));
    form.BitBtn1 = MakePanelButton(form.Panel5, ButtonGlyph::List, {});
    form.BitBtn2 = MakePanelButton(form.Panel5, ButtonGlyph::Help, {});
    form.BitBtn12 = MakePanelButton(form.Panel5, ButtonGlyph::Decimals, QStringLiteral("设置小数位"));
    form.BitBtn15 = MakePanelButton(form.Panel5, ButtonGlyph::CornerTable, QStringLiteral("角点表"));
    form.BitBtn16 = MakePanelButton(form.Panel5, ButtonGlyph::Steps, QStringLiteral("解题步骤"));
    for (QPushButton* b : {form.BitBtn3, form.BitBtn13, form.BitBtn14, form.BitBtn4, form.BitBtn1,
                           form.BitBtn2, form.BitBtn12, form.BitBtn15, form.BitBtn16})
        layout->addWidget(b);
    layout->addStretch();
    // BitBtn1 reports pointer moves so that its hint is current when the tooltip shows.
    form.BitBtn1->setMouseTracking(true);
    QObject::connect(form.BitBtn4, &QPushButton::clicked, &form, [&ws] { BitBtn4Click(ws); });
    QObject::connect(form.BitBtn1, &QPushButton::clicked, &form, [&ws] { BitBtn1Click(ws); });
    QObject::connect(form.BitBtn15, &QPushButton::clicked, &form, [&ws] { BitBtn15Click(ws); });
    QObject::connect(form.BitBtn16, &QPushButton::clicked, &form, [&ws] { BitBtn16Click(ws); });
}

struct MenuItem {
    QAction* TForm2::*action;
    const char* caption; ///< nullptr: a separator
    void (*handler)(Workspace&);
};

const std::array<MenuItem, 19> kMenuItems{{
    {&TForm2::N1, "隐藏所有面板", N1Click},
    {&TForm2::N2, "打开所有面板", N2Click},
    {&TForm2::N5, nullptr, nullptr},
    {&TForm2::N3, "打开二元一次不等式（组）面板", N3Click},
    {&TForm2::N4, "关闭二元一次不等式（组）面板", N4Click},
    {&TForm2::N6, nullptr, nullptr},
    {&TForm2::N7, "打开操作面板", N7Click},
    {&TForm2::N8, "关闭操作面板", N8Click},
    {&TForm2::N9, nullptr, nullptr},
    {&TForm2::N10, "打开缩放面板", N10Click},
    {&TForm2::N11, "关闭缩放面板", N11Click},
    {&TForm2::N12, nullptr, nullptr},
    {&TForm2::N13, "打开刻度面板", N13Click},
    {&TForm2::N14, "关闭刻度面板", N14Click},
    {&TForm2::N18, nullptr, nullptr},
    {&TForm2::N17, "角点表", BitBtn15Click},
    {&TForm2::N19, "解题步骤", BitBtn16Click},
    {&TForm2::N15, nullptr, nullptr},
    {&TForm2::N16, "退出", N16Click},
}};

void CreatePopupMenu(Workspace& ws) {
    TForm2& form = *ws.Form2;
    form.PopupMenu1 = new QMenu(&form);
    for (const MenuItem& item : kMenuItems) {
        QAction* action = item.caption ? form.PopupMenu1->addAction(QString::fromUtf8(item.caption))
                                       : form.PopupMenu1->addSeparator();
        form.*(item.action) = action;
        if (item.handler)
            QObject::connect(action, &QAction::triggered, &form,
                             [&ws, handler = item.handler] { handler(ws); });
    }
    QObject::connect(form.PopupMenu1, &QMenu::aboutToShow, &form, [&ws] { PopupMenu1Popup(ws); });
}

std::array<QWidget*, 4> AllPanels(const TForm2& form) {
    return {form.Panel3, form.Panel4, form.Panel5, form.GroupBox1};
}

bool* ArmedFlag(Workspace& ws, const QWidget* panel) {
    const TForm2& form = *ws.Form2;
    if (panel == form.GroupBox1) return &ws.DragArmed.GroupBox1;
    if (panel == form.Panel3) return &ws.DragArmed.Panel3;
    if (panel == form.Panel4) return &ws.DragArmed.Panel4;
    if (panel == form.Panel5) return &ws.DragArmed.Panel5;
    return nullptr;
}
} // namespace

void SetupInteraction(Workspace& ws) {
    CreateOperationButtons(ws);
    CreatePopupMenu(ws);
    UpdateCornerTableCommand(ws); // nothing solved yet
    UpdateStepsCommand(ws);
    new DragTracker(ws); // owned by Form2
}

bool PanelShown(const QWidget* panel) { return !panel->isHidden(); }

void PopupMenu1Popup(Workspace& ws) {
    TForm2& form = *ws.Form2;
    const auto panels = AllPanels(form);
    bool anyShown = false, allShown = true;
    for (const QWidget* p : panels) {
        anyShown = anyShown || PanelShown(p);
        allShown = allShown && PanelShown(p);
    }
    form.N1->setEnabled(anyShown);
    form.N2->setEnabled(!allShown);
    const std::array<std::array<QAction*, 2>, 4> openClose{{
        {form.N3, form.N4}, {form.N7, form.N8}, {form.N10, form.N11}, {form.N13, form.N14}}};
    const std::array<QWidget*, 4> panelOf{form.GroupBox1, form.Panel5, form.Panel4, form.Panel3};
    for (std::size_t i = 0; i < openClose.size(); ++i) {
        openClose[i][0]->setEnabled(!PanelShown(panelOf[i]));
        openClose[i][1]->setEnabled(PanelShown(panelOf[i]));
    }
    form.N16->setEnabled(true);
}

void N1Click(Workspace& ws) {
    for (QWidget* p : AllPanels(*ws.Form2)) p->hide();
}
void N2Click(Workspace& ws) {
    for (QWidget* p : AllPanels(*ws.Form2)) p->show();
}
void N3Click(Workspace& ws) { ws.Form2->GroupBox1->show(); }
void N4Click(Workspace& ws) { ws.Form2->GroupBox1->hide(); }
void N7Click(Workspace& ws) { ws.Form2->Panel5->show(); }
void N8Click(Workspace& ws) { ws.Form2->Panel5->hide(); }
void N10Click(Workspace& ws) { ws.Form2->Panel4->show(); }
void N11Click(Workspace& ws) { ws.Form2->Panel4->hide(); }
void N13Click(Workspace& ws) { ws.Form2->Panel3->show(); }
void N14Click(Workspace& ws) { ws.Form2->Panel3->hide(); }
void N16Click(Workspace& ws) { ws.Form2->close(); }

void BitBtn1Click(Workspace& ws) {
    QGroupBox* box = ws.Form2->GroupBox1;
    box->setVisible(!PanelShown(box));
}

void BitBtn1MouseMove(Workspace& ws) {
    TForm2& form = *ws.Form2;
    form.BitBtn1->setToolTip(PanelShown(form.GroupBox1) ? QStringLiteral("关闭函数列表")
                                                        : QStringLiteral("打开函数列表"));
}

void PanelMouseMove(Workspace& ws, const QWidget* panel) {
    if (bool* flag = ArmedFlag(ws, panel)) *flag = true;
}

void PanelEndDrag(Workspace& ws, const QWidget* panel) {
    if (bool* flag = ArmedFlag(ws, panel)) *flag = false;
}
