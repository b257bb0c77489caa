/*
 * Gathers values from the workspace into the plain structures that describe a picture: the
 * problem, the view and the overlay. These builders take the workspace as const;
 * DrawObjectiveLineAt alone changes it, combining the view with an objective line and drawing
 * straight into PlotBitmap.
 */
#include "plot/plot_inputs.h"

#include "app/form2.h"
#include "app/workspace.h"
#include "interact/text_notes.h"
#include "optimise/panel/objective_curve.h"
#include "optimise/panel/objective_line.h"
#include "optimise/panel/panel_constants.h"
#include "plot/intersections.h"
#include "render/colour.h"

ProblemFile DrawnProblemOf(const Workspace& ws) {
    ProblemFile problem;
    problem.rows.reserve(ws.ConstraintList.size());
    // QColor::name gives the colour as "#rrggbb" text, without alpha.
    for (const ConstraintRow& row : ws.ConstraintList)
        problem.rows.push_back({row.text, ColourFromValue(row.colour).name().toStdString()});
    problem.precisionFactor = ws.PrecisionFactor;
    problem.grid = ws.GridVisible;
    return problem;
}

PlotView PlotViewOf(const Workspace& ws) {
    PlotView view;
    view.transform = {ws.OriginX, ws.OriginY, ws.PixelsPerUnit};
    view.axisUnit = ws.AxisUnit;
    view.area = {ws.Form2->Width(), ws.Form2->Height()};
    view.visible = ws.Form2->rect();
    view.axesShown = !ws.AxesSuppressed;
    return view;
}

// The level is a parameter, so a caller can ask for a line at a level other than the stored
// ObjectiveLevel.
ObjectiveLineOverlay ObjectiveLineAt(const Workspace& ws, double level) {
    return {ws.ObjectiveA, ws.ObjectiveB, ws.ObjectiveRelation, level, kObjectiveLineColour};
}

PlotOverlay PlotOverlayOf(const Workspace& ws) {
    PlotOverlay overlay;
    const NoteAppearance style = CurrentNoteAppearance(ws);
    overlay.noteFont = style.font;
    overlay.noteColour = style.colour;
    overlay.notes.reserve(ws.TextNotes.size());
    for (const TextNote& note : ws.TextNotes)
        overlay.notes.push_back({note.X, note.Y, note.Text, note.Unit});
    // The straight line is left out when the objective was solved as a curve; the curve field
    // below is filled in either case.
    if (ObjectiveHandleShown(ws) && !CurveObjectiveSolved(ws))
        overlay.objective = ObjectiveLineAt(ws, ws.ObjectiveLevel);
    overlay.curve = ObjectiveCurveOf(ws);
    return overlay;
}

void DrawObjectiveLineAt(Workspace& ws, double level) {
    DrawObjectiveLine(ws.PlotBitmap, PlotViewOf(ws), ObjectiveLineAt(ws, level), ws.PrecisionFactor);
    RecomputeIntersections(ws);
}
