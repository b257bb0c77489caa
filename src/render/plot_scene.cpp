#include "plot_scene.h"

#include "plot_image_save.h"

QImage DrawPlotRaster(const PlotScene& scene, QSize screen) {
    // Drawn on the whole screen-sized plot and cut to the client area, as the window saves it:
    // a tick value half outside the client area is decided on the whole plot.
    QImage image = PlotCoverageImage(screen.expandedTo(scene.size));
    RenderPlot(image, scene.problem, scene.view, scene.overlay);
    return PlotImageForSave(image, scene.size);
}
