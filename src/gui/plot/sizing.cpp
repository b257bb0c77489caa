#include "plot/sizing.h"

#include "window/form2.h"
#include "window/shape_widget.h"
#include "window/workspace.h"
#include "interact/view_controls.h"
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
    TForm2& form = *ws.Form2;
    if (!ws.InteractiveWindow)
        return;
    DeriveOriginFromHandle(ws);
    const QRect plot = form.rect();
    if (plot.width() <= 2 * kOriginMargin || plot.height() <= 2 * kOriginMargin)
        return;
    const int x = std::clamp(ws.OriginX, kOriginMargin, plot.width() - kOriginMargin);
    const int y = std::clamp(ws.OriginY, kOriginMargin, plot.height() - kOriginMargin);
    form.Shape5->move(form.Shape5->pos() + QPoint(x - ws.OriginX, y - ws.OriginY));
}
} // namespace

void FormCanResize(Workspace& ws, int currentWidth, int currentHeight, int requestedWidth,
                   int requestedHeight) {
    TForm2& form = *ws.Form2;
    if (ws.FirstSizing) {
        PlaceOriginHandle(ws);
        ClearPlot(ws);
        ws.FirstSizing = false;
        form.Timer1->start();
    }
    ws.PreResizeWidth = currentWidth;
    ws.PreResizeHeight = currentHeight;
    ws.RequestedWidth = requestedWidth;
    ws.RequestedHeight = requestedHeight;
    if (form.IsMinimised() || currentWidth <= 0 || currentHeight <= 0) return;

    QWidget& handle = *form.Shape5;
    // A burst starts afresh when a command has placed the handle since the last step.
    if (!form.Timer2->isActive() || handle.pos() != ws.ScaledOriginHandle)
        ws.SettledOriginHandle = handle.pos();
    // 32-bit products, truncating division, as the handle's position is scaled with the window.
    const int left = handle.x() * requestedWidth / currentWidth;
    const int top = handle.y() * requestedHeight / currentHeight;
    handle.move(left, top);
    ws.ScaledOriginHandle = handle.pos();
}

void FormResize(Workspace& ws) {
    RedrawPlot(ws);
    if (!ws.Form2->Timer2->isActive()) ws.Form2->Timer2->start();
}

void Timer2Timer(Workspace& ws) {
    TForm2& form = *ws.Form2;
    form.Timer2->stop();
    if (form.IsMinimised()) return;
    // Undo the scaling of the whole burst at once, unless a command has placed the handle
    // since; scaling back step by step would drift when a burst has several steps.
    if (form.Shape5->pos() == ws.ScaledOriginHandle) form.Shape5->move(ws.SettledOriginHandle);
    KeepOriginInside(ws);
    RedrawPlot(ws);
}
