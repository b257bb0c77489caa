#include "interact/view_controls.h"

#include "window/form2.h"
#include "window/shape_widget.h"
#include "window/workspace.h"
#include "window/button_glyphs.h"
#include "model/number_format.h"
#include "model/view.h"
#include "plot/redraw.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>

#include <array>

namespace {
constexpr double kZoomInLimit = 200;   // grid step in pixels beyond which zoom in stops
constexpr double kZoomOutLimit = 25;   // grid step at or below which zoom out stops
constexpr double kZoomInFactor = 1.2;
constexpr double kZoomOutFactor = 0.08; // times 10: the new step is a whole multiple of 10
constexpr double kSmallestPixelsPerUnit = 0.003; // floor at unit 10000
constexpr int kLargestUnit = 10000;
constexpr int kButtonSize = 25;

struct UnitButton {
    QToolButton* TForm2::*button;
    int unit;
    const char* hint;
};
const std::array<UnitButton, 5> kUnitButtons{{
    {&TForm2::ToolButton1, 1, "单位为1"},
    {&TForm2::ToolButton2, 10, "单位为10"},
    {&TForm2::ToolButton3, 100, "单位为100"},
    {&TForm2::ToolButton4, 1000, "单位为1000"},
    {&TForm2::ToolButton6, 10000, "单位为10000"},
}};

double GridStep(const Workspace& ws) { return ws.AxisUnit * ws.PixelsPerUnit; }

void SelectAxisUnit(Workspace& ws, QToolButton* TForm2::*chosen, int unit) {
    TForm2& form = *ws.Form2;
    for (const auto& b : kUnitButtons) {
        QToolButton* button = form.*(b.button);
        const bool down = b.button == chosen;
        button->setChecked(down);
        button->setEnabled(!down);
    }
    form.BitBtn6->setEnabled(true);
    form.BitBtn8->setEnabled(true);
    ws.AxisUnit = unit;
    ws.PixelsPerUnit = ws.UnitBasePixelsPerUnit / unit;
    RedrawPlot(ws);
}

QPushButton* MakeZoomButton(QWidget* panel, ButtonGlyph glyph, const char* hint) {
    auto* button = new QPushButton(panel);
    button->setFixedSize(kButtonSize, kButtonSize);
    button->setIcon(MakeButtonGlyph(glyph));
    button->setToolTip(QString::fromUtf8(hint));
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}
} // namespace

void PlaceOriginHandle(Workspace& ws) {
    QWidget& handle = *ws.Form2->Shape5;
    const PixelPoint topLeft =
        OriginHandleTopLeft({ws.OriginX, ws.OriginY, ws.PixelsPerUnit}, handle.width());
    handle.move(topLeft.x, topLeft.y);
}

void BitBtn8Click(Workspace& ws) {
    const double g = GridStep(ws);
    if (g >= kZoomInLimit)
        ws.Form2->BitBtn8->setEnabled(false);
    else
        ws.PixelsPerUnit = RoundHalfEven(g * kZoomInFactor) / ws.AxisUnit;
    ws.Form2->BitBtn6->setEnabled(true);
    // The handle first: the redraw derives the origin from it at the new scale, and a handle
    // still placed for the old scale would shift the origin by the change of the gap.
    PlaceOriginHandle(ws);
    RedrawPlot(ws);
}

void BitBtn6Click(Workspace& ws) {
    const double g = GridStep(ws);
    if (g > kZoomOutLimit)
        ws.PixelsPerUnit = RoundHalfEven(g * kZoomOutFactor) * 10 / ws.AxisUnit;
    else
        ws.Form2->BitBtn6->setEnabled(false);
    ws.Form2->BitBtn8->setEnabled(true);
    if (ws.AxisUnit == kLargestUnit && ws.PixelsPerUnit <= kSmallestPixelsPerUnit)
        ws.PixelsPerUnit = kSmallestPixelsPerUnit;
    PlaceOriginHandle(ws);
    RedrawPlot(ws);
}

void BitBtn7Click(Workspace& ws) {
    ws.PixelsPerUnit = ws.RestorePixelsPerUnit / ws.AxisUnit;
    ws.Form2->BitBtn6->setEnabled(true);
    ws.Form2->BitBtn8->setEnabled(true);
    PlaceOriginHandle(ws);
    RedrawPlot(ws);
}

void BitBtn10Click(Workspace& ws) {
    ws.OriginX = ws.Form2->Width() / 2;
    ws.OriginY = ws.Form2->Height() / 2;
    ws.TextNotes.clear();
    BitBtn7Click(ws);
}

void ToolButton1Click(Workspace& ws) { SelectAxisUnit(ws, &TForm2::ToolButton1, 1); }
void ToolButton2Click(Workspace& ws) { SelectAxisUnit(ws, &TForm2::ToolButton2, 10); }
void ToolButton3Click(Workspace& ws) { SelectAxisUnit(ws, &TForm2::ToolButton3, 100); }
void ToolButton4Click(Workspace& ws) { SelectAxisUnit(ws, &TForm2::ToolButton4, 1000); }
void ToolButton6Click(Workspace& ws) { SelectAxisUnit(ws, &TForm2::ToolButton6, 10000); }

void SetupViewControls(Workspace& ws) {
    TForm2& form = *ws.Form2;

    auto* zoomLayout = new QHBoxLayout(form.Panel4);
    zoomLayout->setContentsMargins(3, 3, 3, 3);
    zoomLayout->setSpacing(1);
    form.BitBtn6 = MakeZoomButton(form.Panel4, ButtonGlyph::ZoomOut, "缩小坐标系");
    form.BitBtn7 = MakeZoomButton(form.Panel4, ButtonGlyph::Restore, "恢复坐标系");
    form.BitBtn8 = MakeZoomButton(form.Panel4, ButtonGlyph::ZoomIn, "放大坐标系");
    form.BitBtn10 = MakeZoomButton(form.Panel4, ButtonGlyph::Reset, "重设坐标系");
    for (QPushButton* b : {form.BitBtn6, form.BitBtn7, form.BitBtn8, form.BitBtn10})
        zoomLayout->addWidget(b);
    zoomLayout->addStretch();
    QObject::connect(form.BitBtn6, &QPushButton::clicked, &form, [&ws] { BitBtn6Click(ws); });
    QObject::connect(form.BitBtn7, &QPushButton::clicked, &form, [&ws] { BitBtn7Click(ws); });
    QObject::connect(form.BitBtn8, &QPushButton::clicked, &form, [&ws] { BitBtn8Click(ws); });
    QObject::connect(form.BitBtn10, &QPushButton::clicked, &form, [&ws] { BitBtn10Click(ws); });

    auto* scaleLayout = new QHBoxLayout(form.Panel3);
    scaleLayout->setContentsMargins(2, 2, 2, 2);
    form.ToolBar1 = new QToolBar(form.Panel3);
    form.ToolBar1->setIconSize(QSize(16, 16));
    form.ToolBar1->setToolButtonStyle(Qt::ToolButtonIconOnly);
    form.ToolBar1->setMovable(false);
    form.ToolBar1->setStyleSheet(QStringLiteral("QToolBar { spacing: 0px; padding: 0px; }"));
    scaleLayout->addWidget(form.ToolBar1);
    int imageIndex = 0;
    for (const auto& b : kUnitButtons) {
        auto* button = new QToolButton(form.ToolBar1);
        button->setCheckable(true);
        button->setAutoRaise(true);
        button->setToolTip(QString::fromUtf8(b.hint));
        button->setIcon(MakeUnitGlyph(imageIndex++));
        button->setFocusPolicy(Qt::NoFocus);
        form.*(b.button) = button;
        form.ToolBar1->addWidget(button);
        if (b.unit == 1) form.ToolBar1->addSeparator(); // ToolButton5
    }
    QObject::connect(form.ToolButton1, &QToolButton::clicked, &form, [&ws] { ToolButton1Click(ws); });
    QObject::connect(form.ToolButton2, &QToolButton::clicked, &form, [&ws] { ToolButton2Click(ws); });
    QObject::connect(form.ToolButton3, &QToolButton::clicked, &form, [&ws] { ToolButton3Click(ws); });
    QObject::connect(form.ToolButton4, &QToolButton::clicked, &form, [&ws] { ToolButton4Click(ws); });
    QObject::connect(form.ToolButton6, &QToolButton::clicked, &form, [&ws] { ToolButton6Click(ws); });
    form.ToolButton1->setChecked(true);
    form.ToolButton1->setEnabled(false);
}
