/*
 * Switches the exact answer of the last solve between current and withdrawn, then brings the
 * corner table and the steps window's command in line with it.
 */
#include "objective_panel/exact_result.h"

#include "window/main_window.h"
#include "window/workspace.h"
#include "objective_panel/corner_table_window.h"
#include "objective_panel/steps_window.h"


void StoreExactResult(Workspace& ws) {
    // Set first, because both corner table calls below test this flag.
    ws.ExactResultCurrent = ws.LastSolve.objectiveAccepted;
    UpdateCornerTableCommand(ws);
    RefreshCornerTable(ws);
    UpdateStepsCommand(ws);
    RefreshSteps(ws);
}

void ForgetExactResult(Workspace& ws) {
    ws.ExactResultCurrent = false;
    ws.ResultShown = ShownResult::None;
    UpdateCornerTableCommand(ws);
    UpdateStepsCommand(ws);
}
