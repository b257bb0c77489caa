#pragma once
// Everything one picture of the plot is drawn from: what the window's save button and the
// pictures of lumeqa-cli --export hand to the raster and the vector writers alike.

#include "model/problem_file.h"
#include "plot_renderer.h"

#include <QImage>
#include <QSize>

struct PlotScene {
    ProblemFile problem;
    PlotView view;
    PlotOverlay overlay;
    QSize size; ///< the picture's pixels: the client area, from the top-left of the plot
};

/// The scene drawn at one pixel per picture pixel, `size` pixels, on a plot of at least
/// `screen` pixels (the off-screen plot of a window on that screen), RGB32 at 96 dots per inch.
QImage DrawPlotRaster(const PlotScene& scene, QSize screen);
