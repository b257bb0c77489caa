/*
 * Collects from the workspace what the renderer draws: problem, view and overlay. The overlay has
 * two forms, a full one for saving and a reduced one for the kept picture, over which the
 * objective is painted separately. Moving the objective therefore needs only new crossing points
 * and a repaint.
 */
#include "plot/plot_inputs.h"

#include "window/main_window.h"
#include "window/workspace.h"
#include "plot/objective_line.h"
#include "plot/intersections.h"
#include "colour.h"

#include "overlaid_picture.h"
#include "plot_image_save.h"

// Fields not copied here, the objective text among them, keep their defaults, so a new field that
// affects the picture must be added here.
ProblemFile DrawnProblemOf(const Workspace& ws) {
    ProblemFile problem;
    problem.rows = ProblemOf(ws).rows;
    problem.precisionFactor = PrecisionFactorOf(ws);
    problem.grid = ProblemOf(ws).grid;
    return problem;
}

PlotView PlotViewOf(const Workspace& ws) {
    PlotView view;
    view.transform = ws.Transform;
    view.axisUnit = ws.AxisUnit;
    view.area = {ws.Window->Width(), ws.Window->Height()};
    view.visible = ws.Window->rect();
    view.axesShown = !ws.AxesSuppressed;
    view.emphasis = ProblemOf(ws).view.largePrint ? kLargePrintScale : 1;
    return view;
}

PlotScene PlotSceneOf(const Workspace& ws) {
    return {DrawnProblemOf(ws), PlotViewOf(ws), PlotOverlayOf(ws), ws.Window->size()};
}

// The scene must come from the same workspace state: at ratio 1 its overlay is laid over the
// picture already drawn, and a stale scene would not match it.
QImage PlotRasterForSave(const Workspace& ws, const PlotScene& scene) {
    if (ws.PlotBitmap.devicePixelRatio() == 1) {
        OverlaidPicture composer;
        return PlotImageForSave(
            composer.Of(ws.PlotBitmap, scene.view, scene.overlay, scene.problem.precisionFactor),
            scene.size);
    }
    return DrawPlotRaster(scene, ws.PlotBitmap.deviceIndependentSize().toSize());
}

ObjectiveLineOverlay ObjectiveLineAt(const Workspace& ws, double level) {
    return {ws.ObjectiveA, ws.ObjectiveB, ws.ObjectiveRelation, level, kObjectiveLineColour};
}

PlotOverlay PlotOverlayOf(const Workspace& ws) {
    PlotOverlay overlay;
    const NoteAppearance style = CurrentNoteAppearance(ws);
    overlay.noteFont = style.font;
    overlay.noteColour = style.colour;
    overlay.notes.reserve(ProblemOf(ws).notes.size());
    for (const ProblemNote& note : ProblemOf(ws).notes)
        overlay.notes.push_back({note.x, note.y, note.text, note.unit});
    // The line is left out after a curve objective, and ObjectiveCurveOf gives nothing for a
    // linear one, so at most one of the two is set.
    if (ObjectiveHandleShown(ws) && !CurveObjectiveSolved(ws))
        overlay.objective = ObjectiveLineAt(ws, ws.ObjectiveLevel);
    overlay.curve = ObjectiveCurveOf(ws);
    overlay.wholePoints = ProblemOf(ws).view.wholePoints;
    return overlay;
}

PlotOverlay KeptPictureOverlayOf(const Workspace& ws) {
    PlotOverlay overlay = PlotOverlayOf(ws);
    // Drawn into the kept picture, the line or curve would stay at its old place when the
    // objective moves.
    overlay.objective.reset();
    overlay.curve.reset();
    return overlay;
}

void SetObjectiveLevel(Workspace& ws, double level) {
    // Stored first, because the recompute reads the level from the workspace. The handle and its
    // texts are not touched here.
    ws.ObjectiveLevel = level;
    RecomputeIntersections(ws);
    if (ws.Window) ws.Window->update();
}

NoteAppearance CurrentNoteAppearance(const Workspace& ws) {
    return {ws.NoteFont, ws.NoteColour};
}
