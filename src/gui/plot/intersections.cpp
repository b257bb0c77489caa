/*
 * Gathers what the crossing points depend on into one value and searches again only when it
 * differs from that of the last search. The validity flag guards this comparison, and clearing the
 * table drops it.
 */
#include "plot/intersections.h"

#include "window/main_window.h"
#include "window/shape_widget.h"
#include "window/workspace.h"
#include "plot/objective_line.h"

void RecomputeIntersections(Workspace& ws) {
    IntersectionInputs in;
    in.rows.reserve(ProblemOf(ws).rows.size());
    for (const ProblemRow& row : ProblemOf(ws).rows) in.rows.push_back(row.text);
    // A slope, distance or absolute-value objective has no line to cross the rows with.
    in.objectiveShown = ws.ObjectiveLineShown && !CurveObjectiveSolved(ws);
    // Left at its defaults while no line is shown, so a change to a hidden objective forces no new
    // search.
    if (in.objectiveShown) in.objective = {ws.ObjectiveText, ws.ObjectiveLevel, ws.ObjectiveOffset};
    in.precisionFactor = PrecisionFactorOf(ws);
    in.originX = ws.Transform.originX;
    in.originY = ws.Transform.originY;
    in.pixelsPerUnit = ws.Transform.pixelsPerUnit;
    if (ws.IntersectionsValid && in == ws.IntersectionsFrom) return;

    IntersectionInput input;
    input.rows.assign(in.rows.begin(), in.rows.end());
    if (in.objectiveShown) input.objective = in.objective;
    input.precisionFactor = in.precisionFactor;
    input.view = {in.originX, in.originY, in.pixelsPerUnit};
    FindIntersections(input, ws.Intersections, &ws.ParseCache);
    ws.IntersectionsFrom = std::move(in);
    ws.IntersectionsValid = true;
}

void ClearIntersections(Workspace& ws) {
    ws.Intersections = {};
    // Otherwise a recompute with unchanged inputs would return early and leave the table empty.
    ws.IntersectionsValid = false;
}
