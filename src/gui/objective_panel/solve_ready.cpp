/*
 * Lets the solve commands through by the problem's objective and rows, the whole-number one also
 * by accuracy factor 1.
 */
#include "objective_panel/solve_ready.h"

#include "window/workspace.h"


bool SolveReady(const Workspace& ws) {
    return !ProblemOf(ws).objectiveText.empty() && ProblemOf(ws).objectiveOn && !ProblemOf(ws).rows.empty();
}

bool WholeNumberSolveReady(const Workspace& ws) {
    return SolveReady(ws) && PrecisionFactorOf(ws) == 1;
}
