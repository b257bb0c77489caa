#include "objective_panel/result_numbers.h"

#include "window/answer_view.h"
#include "window/main_window.h"
#include "window/workspace.h"
#include "objective_panel/control_helpers.h"
#include "objective_panel/corner_table_window.h"
#include "objective_panel/min_max_commands.h"
#include "objective_panel/optimum_command.h"

#include <QCheckBox>
#include <QSignalBlocker>

void ShowFractions(Workspace& ws, bool shownBefore) {
    {
        const QSignalBlocker block(ws.Window->fractionsCheck);
        ws.Window->fractionsCheck->setChecked(ProblemOf(ws).fractions);
    }
    // An open bound still on screen is written again in the new numbers.
    const QString boundsShown = ToQ(VerdictNotesText(ws, shownBefore));
    if (!boundsShown.isEmpty() && ws.Answer.pointCaption == boundsShown) {
        const QString rewritten = ToQ(VerdictNotesText(ws));
        ShowPointCaption(ws, rewritten);
        ShowPointHint(ws, rewritten);
    }
    RewriteShownResult(ws);
    RefreshCornerTable(ws);
}

void RewriteShownResult(Workspace& ws) {
    // objectiveLineLabel's text tells whether the result is still on screen: every other writer of the
    // label (drag, sweep, edit, solve) puts a different text there.
    if (ws.ResultShown == ShownResult::None || ws.Answer.valueCaption != ToQ(ws.ResultCaptionShown)) {
        ws.ResultShown = ShownResult::None;
        return;
    }
    switch (ws.ResultShown) {
    case ShownResult::Minimum:
        WriteOptimumReport(ws, OptimumKind::Minimum);
        break;
    case ShownResult::Maximum:
        WriteOptimumReport(ws, OptimumKind::Maximum);
        break;
    case ShownResult::Corner:
        WriteCornerLineTexts(ws, ws.CornerShown);
        break;
    case ShownResult::None:
        break;
    }
}
