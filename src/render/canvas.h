#pragma once
// The device every part of the plot is drawn onto, through one painter, with the view that
// places world points on it. Positions handed to the drawing functions are origin-relative
// pixel offsets, y upward, unless a name says otherwise. The painter maps the plot's pixels
// (one per logical pixel) to the device: a raster image at any pixel ratio, or a vector file.

#include "model/view.h"

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QSize>

#include <vector>

struct Canvas {
    QPainter& painter;    ///< draws onto the device; its state is left as it was found
    View view;            ///< world units <-> pixels of the picture
    QSize area;           ///< pixels the plot's rules measure: the window's outer size
    QRect visible;        ///< pixels the viewer sees (a tick value must fit whole)
    double emphasis = 1;  ///< line widths and label sizes multiplied by this (the "大字" view)
    /// What has been drawn so far, one pixel per picture pixel: the shading dots only white
    /// pixels of it. On a raster device at ratio 1 this is the device itself.
    const QImage* coverage = nullptr;
    /// When set, each text cell drawn is added here: the shading leaves these cells without
    /// dots, so that tick values, labels and notes stay legible over the region.
    std::vector<QRect>* clearCells = nullptr;
};

/// True when the painter draws pixel for pixel into a raster image (ratio 1, no transform):
/// the device is then its own coverage.
bool PaintsPixelForPixel(const QPainter& painter);
