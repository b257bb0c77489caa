#include "optimise/panel/exact_result.h"

#include "app/form2.h"
#include "app/workspace.h"
#include "optimise/panel/corner_table_window.h"


void StoreExactResult(Workspace& ws) {
    ws.ExactResult = ws.LastSolve.exact;
    ws.ExactResultObjective = ws.LastSolve.objective;
    UpdateCornerTableCommand(ws);
    RefreshCornerTable(ws);
}

void ForgetExactResult(Workspace& ws) {
    ws.ExactResult.reset();
    ws.ResultShown = ShownResult::None;
    UpdateCornerTableCommand(ws);
}
