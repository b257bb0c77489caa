/*
 * Moves the axis unit, scale and origin between the live window and a problem file's view,
 * together with the document's problem.
 */
#include "app/problem_state.h"

#include "window/main_window.h"
#include "window/problem_commands.h"
#include "window/workspace.h"
#include "interact/view_controls.h"
#include "model/problem_edits.h"
#include "plot/redraw.h"

ProblemFile CaptureProblem(const Workspace& ws) {
    ProblemFile problem = ProblemOf(ws);
    // The live values replace those in the copy only; the document itself is not changed by
    // saving.
    problem.view.unit = ws.AxisUnit;
    problem.view.pixelsPerUnit = ws.Transform.pixelsPerUnit;
    problem.view.originX = ws.Transform.originX;
    problem.view.originY = ws.Transform.originY;
    return problem;
}

void OpenProblem(Workspace& ws, const ProblemFile& problem) {
    const ProblemView& view = problem.view;
    SetAxisUnit(ws, view.unit);
    // Divides by ws.AxisUnit, so the unit must be set first: a restore scale of 40 with unit 2
    // gives 20.
    ws.Transform.pixelsPerUnit = view.pixelsPerUnit.value_or(ws.RestorePixelsPerUnit / ws.AxisUnit);
    ws.Transform.originX = view.originX.value_or(ws.Window->Width() / 2);
    ws.Transform.originY = view.originY.value_or(ws.Window->Height() / 2);
    PlaceOriginHandle(ws);
    StartProblemHistory(ws, ConsistentProblem(problem));
    // The same problem again changes nothing of the document: the view is drawn all the same.
    RedrawPlot(ws);
}
