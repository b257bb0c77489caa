#include "optimise/panel/result_numbers.h"

#include "app/form2.h"
#include "app/workspace.h"
#include "optimise/panel/control_helpers.h"
#include "optimise/panel/corner_table_window.h"
#include "optimise/panel/min_max_commands.h"

#include <QCheckBox>
#include <QLabel>

void CheckBox4Click(Workspace& ws) {
    ws.FractionsShown = ws.Form2->CheckBox4->isChecked();
    RewriteShownResult(ws);
    RefreshCornerTable(ws);
}

void RewriteShownResult(Workspace& ws) {
    TForm2& f = *ws.Form2;
    // Labelcx's text tells whether the result is still on screen: every other writer of the
    // label (drag, sweep, edit, solve) puts a different text there.
    if (ws.ResultShown == ShownResult::None || f.Labelcx->text() != ToQ(ws.ResultCaptionShown)) {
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
