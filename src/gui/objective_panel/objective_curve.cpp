/*
 * Serves the objectives that are drawn as a level curve instead of a line. MoveCurveHandle puts
 * the handle at a world point and writes the value and point texts from the parsed objective;
 * KeepFixedPointInView shifts the plot's origin when the constraint panel covers the fixed point.
 */
#include "objective_panel/objective_curve.h"

#include "window/answer_view.h"
#include "window/main_window.h"
#include "window/shape_widget.h"
#include "window/workspace.h"
#include "model/number_format.h"
#include "model/view.h"
#include "plot/objective_line.h"
#include "optimise/result_text.h"
#include "plot/redraw.h"

#include <QGroupBox>
#include <QLabel>

#include <cmath>

namespace {
QString Coordinate(double v) { return QString::fromStdString(FormatGeneral(v)); }

// Room the marker and its label "P(…,…)" take to the upper right of P, in pixels.
constexpr int kFixedMarkLeft = 5;
constexpr int kFixedMarkAbove = 20;
constexpr int kFixedMarkWidth = 100;
constexpr int kFixedMarkHeight = 26;
constexpr int kPanelGap = 6;
} // namespace

void KeepFixedPointInView(Workspace& ws) {
    const ParsedObjective& o = ws.LastSolve.parsed;
    if (!CurveObjectiveSolved(ws) || o.kind == ObjectiveKind::Abs || !ws.Window)
        return;
    const MainWindow& f = *ws.Window;
    const QWidget* panel = f.constraintPanel;
    // A panel dragged out into a window of its own covers nothing of the plot.
    if (!panel || panel->isHidden() || panel->parentWidget() != &f)
        return;
    const PixelPoint p = WorldToNearestPixel(ws.Transform, o.p.get_d(), o.q.get_d());
    // The room taken by marker and label: P at pixel (100,100) gives a rectangle from (95,80), 100
    // wide and 26 high.
    const QRect mark(p.x - kFixedMarkLeft, p.y - kFixedMarkAbove, kFixedMarkWidth,
                     kFixedMarkHeight);
    const QRect covered = panel->geometry();
    // Nothing moves when the mark is already clear of the panel or does not lie wholly inside the
    // window.
    if (!covered.intersects(mark) || !f.rect().contains(mark))
        return;
    // Brings the mark's left edge just past the panel: with the panel's right edge at 200 and the
    // mark's left at 95, the shift is 200 + 6 - 95 = 111, which puts the mark at 206.
    const int shift = covered.right() + kPanelGap - mark.left();
    // There is no partial shift: if the moved mark would leave the window, the axes stay where
    // they are.
    if (!f.rect().contains(mark.translated(shift, 0)))
        return;
    // Moving the origin carries each plotted point by the same number of pixels, P included.
    ws.Transform.originX += shift;
    PlaceOriginHandle(ws);
    RedrawPlot(ws);
}

void MoveCurveHandle(Workspace& ws, double x, double y) {
    PlaceObjectiveHandle(ws, x, y);
    ws.ObjectiveHandleX = x;
    ws.ObjectiveHandleY = y;
    // Read after the handle was placed, so that the last position is the new one and not the one
    // it left.
    ws.ObjectiveHandleLastX = ws.ObjectiveHandleAt.x();
    ws.ObjectiveHandleLastY = ws.ObjectiveHandleAt.y();
    const std::optional<double> z = ws.LastSolve.parsed.ValueAt(x, y);
    // A point where the objective has no value gets a word in place of a number, and the handle
    // still moves there.
    const QString value =
        z ? QString::fromStdString(RoundedText(*z, DecimalFactorOf(ws))) : QStringLiteral("无意义");
    const QString point = QStringLiteral("通过点:(") + Coordinate(x) + QStringLiteral(",") +
                          Coordinate(y) + QStringLiteral(")");
    const QString caption =
        QStringLiteral("z=") + QString::fromStdString(ws.ObjectiveText) + QStringLiteral("= ") + value;
    ShowValueCaption(ws, caption);
    ShowValueHint(ws, caption);
    ShowPointCaption(ws, point);
    ShowHandleHint(ws, QStringLiteral("拖动目标函数") + caption + point);
    ShowObjectiveHandle(ws, true);
    RedrawPlot(ws);
}
