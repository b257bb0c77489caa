/*
 * Makes the plot picture at a given pixel density and replaces it when the density changes. The
 * size in screen pixels is read back from the old picture, so the new one covers the same area.
 */
#include "plot/plot_density.h"

#include "window/workspace.h"
#include "plot/plot_inputs.h"
#include "plot_renderer.h"
#include "text_painter.h"

#include <cmath>

QImage NewPlotBitmap(QSize screen, double ratio) {
    // Rounded up so that the picture covers the last partial pixel: 801 at ratio 1.5 is 1201.5,
    // which becomes 1202.
    const QSize pixels(static_cast<int>(std::ceil(screen.width() * ratio)),
                       static_cast<int>(std::ceil(screen.height() * ratio)));
    QImage bitmap(pixels, QImage::Format_RGB32);
    bitmap.setDevicePixelRatio(ratio);
    bitmap.setDotsPerMeterX(kPlotDotsPerMeter);
    bitmap.setDotsPerMeterY(kPlotDotsPerMeter);
    bitmap.fill(Qt::white);
    return bitmap;
}

void MatchPlotBitmapRatio(Workspace& ws, double ratio) {
    if (ws.PlotBitmap.devicePixelRatio() == ratio) return;
    const QSize screen = ws.PlotBitmap.deviceIndependentSize().toSize();
    ws.PlotBitmap = NewPlotBitmap(screen, ratio);
    // The picture alone: the crossings, handles and list the redraw also updates do not
    // depend on the density.
    RenderPlot(ws.PlotBitmap, DrawnProblemOf(ws), PlotViewOf(ws), KeptPictureOverlayOf(ws),
               &ws.ParseCache);
}
