#pragma once
// What the window hands the renderer: its problem, its view and what is drawn over them.

#include "model/problem_file.h"
#include "plot_renderer.h"

#include <QColor>
#include <QFont>
#include "plot_scene.h"
#include <QImage>

struct Workspace;

/// Every note is written in the session's one note font and text colour.
struct NoteAppearance {
    QFont font;
    QColor colour;
};

NoteAppearance CurrentNoteAppearance(const Workspace& ws);

/// The rows with their colours, the accuracy and the grid: what the picture is drawn from.
ProblemFile DrawnProblemOf(const Workspace& ws);

/// The origin and scale in force, the axis unit and the window's size.
PlotView PlotViewOf(const Workspace& ws);

/// The notes in the note font, and the objective line at its level while its handle is shown.
PlotOverlay PlotOverlayOf(const Workspace& ws);

/// What the window's kept picture (PlotBitmap) holds of the overlay: the notes and the
/// whole-number points. The objective is painted over it when shown (OverlaidPicture).
PlotOverlay KeptPictureOverlayOf(const Workspace& ws);

/// The picture the save button saves: problem, view and overlay, the client area's size.
PlotScene PlotSceneOf(const Workspace& ws);

/// The saved raster: the plot under the client area at one pixel per pixel. Taken from the
/// window's picture at ratio 1; drawn afresh at ratio 1 from `scene` on a denser screen, so
/// that a file is the same whatever screen it was saved on.
QImage PlotRasterForSave(const Workspace& ws, const PlotScene& scene);

/// The objective line at `level` (world units).
ObjectiveLineOverlay ObjectiveLineAt(const Workspace& ws, double level);

/// Moves the objective line to `level`: the crossing points follow and the window repaints
/// (the line is painted over the kept picture, which stays as it is).
void SetObjectiveLevel(Workspace& ws, double level);
