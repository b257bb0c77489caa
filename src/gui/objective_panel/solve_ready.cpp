#include "objective_panel/solve_ready.h"

#include "window/workspace.h"


bool SolveReady(const Workspace& ws) {
    return !ws.ObjectiveEntry.empty() && ws.ObjectiveEnabled && !ws.ConstraintList.empty();
}

bool WholeNumberSolveReady(const Workspace& ws) {
    return SolveReady(ws) && ws.PrecisionFactor == 1;
}
