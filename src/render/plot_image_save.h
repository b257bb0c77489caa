#pragma once
// Saving the plot as a picture file.
//
// The picture always comes from the off-screen plot bitmap, never from the screen, so it
// holds everything the plot shows and none of the controls floating over it. Only the part
// under the window's client area is saved: that is the part the user has seen.

#include "image_encoding.h"
#include "plot_scene.h"
#include "safe_file_write.h"

#include <QImage>
#include <QSize>
#include <QString>

/// The format the save button writes for a chosen name: PNG, SVG or PDF when the name ends in
/// ".png", ".svg" or ".pdf" (any case); otherwise BMP when its upper-case form contains ".BMP" anywhere (so "a.bmp.jpg" is a
/// BMP), JPEG for every other name ("plot" included). The dialog's filter entry plays no part.
ImageFormat SaveFormatForName(const QString& fileName);

/// The picture to save: exactly `clientSize` pixels (pixels of the client area), copied from
/// the top-left of `plotBitmap`. Parts of the client area that the bitmap does not cover
/// (a window larger than the screen) are white like the plot background. A client size
/// with a zero or negative side gives a null image.
QImage PlotImageForSave(const QImage& plotBitmap, QSize clientSize);

/// Writes the picture to `fileName` in `format`: the vector formats drawn from `scene`, the
/// others encoded from `raster` (the scene's picture at one pixel per pixel), written with
/// WriteFileSafely; encoder errors are reported like write errors, naming the file.
FileSaveResult SavePlotPicture(const PlotScene& scene, const QImage& raster,
                               const QString& fileName, ImageFormat format);

