#include "plot/sizing.h"

#include "window/main_window.h"
#include "window/shape_widget.h"
#include "window/workspace.h"
#include "plot/redraw.h"

#include <QTimer>

#include <algorithm>

namespace {
/// The origin keeps this far inside the plot after a resize, so that the axes' arrows and
/// letters around it show.
constexpr int kOriginMargin = 40;

/// A window shrunk past the origin brings it back in: the handle moves by as much as the
/// origin must.
void KeepOriginInside(Workspace& ws) {
    MainWindow& form = *ws.Window;
    if (!ws.InteractiveWindow)
        return;
    DeriveOriginFromHandle(ws);
    const QRect plot = form.rect();
    if (plot.width() <= 2 * kOriginMargin || plot.height() <= 2 * kOriginMargin)
        return;
    const int x = std::clamp(ws.Transform.originX, kOriginMargin, plot.width() - kOriginMargin);
    const int y = std::clamp(ws.Transform.originY, kOriginMargin, plot.height() - kOriginMargin);
    MoveOriginHandle(ws, ws.OriginHandleAt + QPoint(x - ws.Transform.originX, y - ws.Transform.originY));
}
} // namespace

void WindowCanResize(Workspace& ws, int currentWidth, int currentHeight, int requestedWidth,
                   int requestedHeight) {
    MainWindow& form = *ws.Window;
    if (ws.FirstSizing) {
        PlaceOriginHandle(ws);
        ClearPlot(ws);
        ws.FirstSizing = false;
        form.firstLayoutTimer->start();
    }
    ws.PreResizeWidth = currentWidth;
    ws.PreResizeHeight = currentHeight;
    ws.RequestedWidth = requestedWidth;
    ws.RequestedHeight = requestedHeight;
    if (form.IsMinimised() || currentWidth <= 0 || currentHeight <= 0) return;

    // A burst starts afresh when a command has placed the handle since the last step.
    if (!form.originSettleTimer->isActive() || ws.OriginHandleAt != ws.ScaledOriginHandle)
        ws.SettledOriginHandle = ws.OriginHandleAt;
    // 32-bit products, truncating division, as the handle's position is scaled with the window.
    const int left = ws.OriginHandleAt.x() * requestedWidth / currentWidth;
    const int top = ws.OriginHandleAt.y() * requestedHeight / currentHeight;
    MoveOriginHandle(ws, {left, top});
    ws.ScaledOriginHandle = ws.OriginHandleAt;
}

void OnWindowResized(Workspace& ws) {
    RedrawPlot(ws);
    if (!ws.Window->originSettleTimer->isActive()) ws.Window->originSettleTimer->start();
}

void OnOriginSettleTimer(Workspace& ws) {
    MainWindow& form = *ws.Window;
    form.originSettleTimer->stop();
    if (form.IsMinimised()) return;
    // Undo the scaling of the whole burst at once, unless a command has placed the handle
    // since; scaling back step by step would drift when a burst has several steps.
    if (ws.OriginHandleAt == ws.ScaledOriginHandle) MoveOriginHandle(ws, ws.SettledOriginHandle);
    KeepOriginInside(ws);
    RedrawPlot(ws);
}
