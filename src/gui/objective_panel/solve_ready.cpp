#include "objective_panel/solve_ready.h"

#include "window/main_window.h"
#include "window/workspace.h"

#include <QCheckBox>
#include <QPushButton>

bool SolveReady(const Workspace& ws) {
    const MainWindow& f = *ws.Window;
    const bool listHasRows = f.clearButton && f.clearButton->isEnabled();
    return !ws.ObjectiveEntry.empty() && ws.ObjectiveEnabled && listHasRows;
}

bool WholeNumberSolveReady(const Workspace& ws) {
    const MainWindow& f = *ws.Window;
    return SolveReady(ws) && !(f.accuracyCheck && f.accuracyCheck->isChecked());
}
