#pragma once
// The window's picture at the screen's density: on a screen with r device pixels per pixel
// the plot is drawn into a picture r times as large, so lines, text and dots are sharp.
// Everything else (the origin, hit tests, drags, hover, every number) stays in pixels.

#include <QImage>
#include <QSize>

struct Workspace;

/// A white plot picture covering `screen` pixels at `ratio` device pixels per pixel, at the
/// plot's resolution (96 dots per inch, so fonts keep their size in pixels).
QImage NewPlotBitmap(QSize screen, double ratio);

/// Gives PlotBitmap the density `ratio` and draws the plot into it afresh; nothing when it
/// has that density already. Called before the window shows the picture, so that moving to a
/// screen of another density redraws at the new one.
void MatchPlotBitmapRatio(Workspace& ws, double ratio);
