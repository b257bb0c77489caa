#pragma once
// The raster every part of the plot is drawn into, with the view that places world points on
// it. Positions handed to the drawing functions are origin-relative pixel offsets, y upward,
// unless a name says otherwise.

#include "model/view.h"

#include <QImage>
#include <QRect>
#include <QSize>

struct Canvas {
    QImage& image;        ///< RGB32; the plot is drawn into it pixel by pixel
    View view;            ///< world units <-> pixels of `image`
    QSize area;           ///< pixels the plot's rules measure: the window's outer size
    QRect visible;        ///< pixels the viewer sees (a tick value must fit whole)
    bool invert = false;  ///< strokes in not-xor mode: the objective line erases itself
};
