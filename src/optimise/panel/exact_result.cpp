/*
 * Marks the last solve's exact answer as current or stale before updating the corner table and
 * steps.
 */
#include "optimise/panel/exact_result.h"

#include "app/form2.h"
#include "app/workspace.h"
#include "optimise/panel/corner_table_window.h"
#include "optimise/panel/steps_window.h"


void StoreExactResult(Workspace& ws) {
    ws.ExactResultCurrent = ws.LastSolve.objectiveAccepted;
    UpdateCornerTableCommand(ws);
    RefreshCornerTable(ws);
    UpdateStepsCommand(ws);
    RefreshSteps(ws);
}

void ForgetExactResult(Workspace& ws) {
    ws.ExactResultCurrent = false;
    // With None here, RewriteShownResult leaves the labels alone.
    ws.ResultShown = ShownResult::None;
    UpdateCornerTableCommand(ws);
    UpdateStepsCommand(ws);
}
