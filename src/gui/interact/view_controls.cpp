/*
 * Controls the view transform: the zoom panel's buttons, the wheel, panning and the choice of axis
 * unit. StepZoom changes only the scale and the zoom buttons' states; its callers then place the
 * origin handle and redraw, in that order. Panning works from the pointer and origin saved by
 * StartPan until EndPan drops the grab. The scale is kept in pixels per world unit, while zoom
 * limits and rounding apply to the grid step, which is that scale times the axis unit.
 */
#include "interact/view_controls.h"

#include "window/main_window.h"
#include "window/shape_widget.h"
#include "window/workspace.h"
#include "window/button_glyphs.h"
#include "model/number_format.h"
#include "model/view.h"
#include "plot/redraw.h"
#include "window/problem_commands.h"

#include <QAction>
#include <QPoint>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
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
    QToolButton* MainWindow::*button;
    int unit;
    const char* hint;
};
// Lists the accepted units. The order also fixes the tool bar order and the glyph index passed to
// MakeUnitGlyph.
const std::array<UnitButton, 5> kUnitButtons{{
    {&MainWindow::unit1Button, 1, "单位为1"},
    {&MainWindow::unit10Button, 10, "单位为10"},
    {&MainWindow::unit100Button, 100, "单位为100"},
    {&MainWindow::unit1000Button, 1000, "单位为1000"},
    {&MainWindow::unit10000Button, 10000, "单位为10000"},
}};

} // namespace

double GridStep(const Workspace& ws) { return ws.AxisUnit * ws.Transform.pixelsPerUnit; }

void SetAxisUnit(Workspace& ws, int unit) {
    MainWindow& form = *ws.Window;
    const bool known = std::any_of(kUnitButtons.begin(), kUnitButtons.end(),
                                   [unit](const auto& b) { return b.unit == unit; });
    if (!known) unit = 1;
    for (const auto& b : kUnitButtons) {
        QToolButton* button = form.*(b.button);
        const bool down = b.unit == unit;
        // The current unit's button is checked and also disabled, so a second click cannot uncheck
        // it.
        button->setChecked(down);
        button->setEnabled(!down);
    }
    form.zoomOutButton->setEnabled(true);
    form.zoomInButton->setEnabled(true);
    ws.AxisUnit = unit;
    // Dividing by the unit gives the same grid step in each unit: a base of 40 gives 4 pixels per
    // unit at unit 10, and 10 times 4 is 40 again.
    ws.Transform.pixelsPerUnit = ws.UnitBasePixelsPerUnit / unit;
    RedrawPlot(ws);
}

namespace {
QPushButton* MakeZoomButton(QWidget* panel, ButtonGlyph glyph, const char* hint) {
    auto* button = new QPushButton(panel);
    button->setFixedSize(kButtonSize, kButtonSize);
    button->setIcon(MakeButtonGlyph(glyph));
    button->setToolTip(QString::fromUtf8(hint));
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}
} // namespace

namespace {
/// One step of the zoom buttons: the grid step grows by a fifth, or shrinks to a whole
/// multiple of ten; each button is disabled at its limit.
void StepZoom(Workspace& ws, bool in) {
    // The limit is tested on the step before zooming, so one zoom may pass it: 199 grows to 239,
    // and the next attempt changes nothing but disables the button. A step in either direction
    // enables the opposite button again.
    const double g = GridStep(ws);
    if (in) {
        if (g >= kZoomInLimit)
            ws.Window->zoomInButton->setEnabled(false);
        else
            ws.Transform.pixelsPerUnit = RoundHalfEven(g * kZoomInFactor) / ws.AxisUnit;
        ws.Window->zoomOutButton->setEnabled(true);
        return;
    }
    // A step of 50 gives 4 after rounding and so 40 pixels; 26 gives 2 and so 20, which is under
    // the limit and stops the next zoom out.
    if (g > kZoomOutLimit)
        ws.Transform.pixelsPerUnit = RoundHalfEven(g * kZoomOutFactor) * 10 / ws.AxisUnit;
    else
        ws.Window->zoomOutButton->setEnabled(false);
    ws.Window->zoomInButton->setEnabled(true);
    // At unit 10000 a step of 30 would shrink to 20, a scale of 0.002; the floor puts it back to
    // 0.003, which is 30 pixels.
    if (ws.AxisUnit == kLargestUnit && ws.Transform.pixelsPerUnit <= kSmallestPixelsPerUnit)
        ws.Transform.pixelsPerUnit = kSmallestPixelsPerUnit;
}
} // namespace

void OnZoomInClicked(Workspace& ws) {
    StepZoom(ws, true);
    // The handle first: the redraw derives the origin from it at the new scale, and a handle
    // still placed for the old scale would shift the origin by the change of the gap.
    PlaceOriginHandle(ws);
    RedrawPlot(ws);
}

void OnZoomOutClicked(Workspace& ws) {
    StepZoom(ws, false);
    PlaceOriginHandle(ws);
    RedrawPlot(ws);
}

// Only the scale is restored and the origin stays. Dividing by the unit makes the grid step equal
// RestorePixelsPerUnit in whichever unit is current.
void OnRestoreViewClicked(Workspace& ws) {
    ws.Transform.pixelsPerUnit = ws.RestorePixelsPerUnit / ws.AxisUnit;
    ws.Window->zoomOutButton->setEnabled(true);
    ws.Window->zoomInButton->setEnabled(true);
    PlaceOriginHandle(ws);
    RedrawPlot(ws);
}

// The origin is centred first because OnRestoreViewClicked places the handle and redraws from it.
void OnResetViewClicked(Workspace& ws) {
    ws.Transform.originX = ws.Window->Width() / 2;
    ws.Transform.originY = ws.Window->Height() / 2;
    OnRestoreViewClicked(ws);
    // The notes lay where the view put them: they go with it, in a step that undo reverses.
    ChangeProblem(ws, QStringLiteral("重置"), [](ProblemFile& problem) { problem.notes.clear(); });
}

// Saves both the grab point and the origin at that moment; PanTo needs the pair.
void StartPan(Workspace& ws, QPoint at) {
    ws.PanGrab = at;
    ws.PanStartOrigin = {ws.Transform.originX, ws.Transform.originY};
}

bool PanTo(Workspace& ws, QPoint at) {
    if (!ws.PanGrab)
        return false;
    // Measured from the start of the drag and not from the last move, so no error builds up.
    // Grabbed at (100,100) with origin (300,200), a pointer at (110,95) gives origin (310,195).
    const QPoint origin = ws.PanStartOrigin + (at - *ws.PanGrab);
    // The grab is still active, so the answer is true, but an unchanged origin needs no redraw.
    if (origin == QPoint(ws.Transform.originX, ws.Transform.originY))
        return true;
    ws.Transform.originX = origin.x();
    ws.Transform.originY = origin.y();
    PlaceOriginHandle(ws);
    RedrawPlot(ws);
    return true;
}

void EndPan(Workspace& ws) { ws.PanGrab.reset(); }

// The world point is read before StepZoom changes the scale, then the origin is solved so that the
// point lands under the pointer again. With pointer x 300, origin 200 and scale 50 the point is 2;
// at scale 60 the origin becomes 300 - 120 = 180.
void ZoomAbout(Workspace& ws, QPoint pointer, bool in) {
    const double worldX = PixelToWorldX(ws.Transform, pointer.x());
    const double worldY = PixelToWorldY(ws.Transform, pointer.y());
    const double before = ws.Transform.pixelsPerUnit;
    StepZoom(ws, in);
    const double after = ws.Transform.pixelsPerUnit;
    // At a zoom limit the scale stays as it was, so the origin must not be rounded anew and no
    // redraw is needed.
    if (after == before)
        return;
    ws.Transform.originX = RoundToInt(pointer.x() - worldX * after);
    // World y grows upwards and pixel y downwards, hence the plus sign here against the minus for
    // x.
    ws.Transform.originY = RoundToInt(pointer.y() + worldY * after);
    PlaceOriginHandle(ws);
    RedrawPlot(ws);
}

Qt::CursorShape PlotCursor(const Workspace& ws) {
    return ws.Mode == InteractionMode::PlacingNote ? Qt::IBeamCursor : Qt::SizeAllCursor;
}

void SetupViewControls(Workspace& ws) {
    MainWindow& form = *ws.Window;

    auto* zoomLayout = new QHBoxLayout(form.zoomPanel);
    zoomLayout->setContentsMargins(3, 3, 3, 3);
    zoomLayout->setSpacing(1);
    form.zoomOutButton = MakeZoomButton(form.zoomPanel, ButtonGlyph::ZoomOut, "缩小坐标系");
    form.restoreViewButton = MakeZoomButton(form.zoomPanel, ButtonGlyph::Restore, "恢复坐标系");
    form.zoomInButton = MakeZoomButton(form.zoomPanel, ButtonGlyph::ZoomIn, "放大坐标系");
    form.resetViewButton = MakeZoomButton(form.zoomPanel, ButtonGlyph::Reset, "重设坐标系");
    for (QPushButton* b : {form.zoomOutButton, form.restoreViewButton, form.zoomInButton, form.resetViewButton})
        zoomLayout->addWidget(b);
    zoomLayout->addStretch();
    QObject::connect(form.zoomOutButton, &QPushButton::clicked, &form, [&ws] { OnZoomOutClicked(ws); });
    QObject::connect(form.restoreViewButton, &QPushButton::clicked, &form, [&ws] { OnRestoreViewClicked(ws); });
    QObject::connect(form.zoomInButton, &QPushButton::clicked, &form, [&ws] { OnZoomInClicked(ws); });
    QObject::connect(form.resetViewButton, &QPushButton::clicked, &form, [&ws] { OnResetViewClicked(ws); });

    auto* scaleLayout = new QHBoxLayout(form.scalePanel);
    scaleLayout->setContentsMargins(2, 2, 2, 2);
    form.unitToolBar = new QToolBar(form.scalePanel);
    form.unitToolBar->setIconSize(QSize(16, 16));
    form.unitToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    form.unitToolBar->setMovable(false);
    form.unitToolBar->setStyleSheet(QStringLiteral("QToolBar { spacing: 0px; padding: 0px; }"));
    scaleLayout->addWidget(form.unitToolBar);
    int imageIndex = 0;
    for (const auto& b : kUnitButtons) {
        auto* button = new QToolButton(form.unitToolBar);
        button->setCheckable(true);
        button->setAutoRaise(true);
        button->setToolTip(QString::fromUtf8(b.hint));
        // The index advances with the table rows, so moving a row also changes which glyph its
        // unit gets.
        button->setIcon(MakeUnitGlyph(imageIndex++));
        button->setFocusPolicy(Qt::NoFocus);
        form.*(b.button) = button;
        form.unitToolBar->addWidget(button);
        if (b.unit == 1) form.unitToolBar->addSeparator(); // unitSeparator
    }
    for (const auto& b : kUnitButtons) {
        const int unit = b.unit;
        QObject::connect(form.*(b.button), &QToolButton::clicked, &form,
                         [&ws, unit] { SetAxisUnit(ws, unit); });
    }
    // Shows unit 1 as current by setting the button directly; calling SetAxisUnit would also
    // change the scale and redraw the plot.
    form.unit1Button->setChecked(true);
    form.unit1Button->setEnabled(false);
}
