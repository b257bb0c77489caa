/*
 * Writes the solution steps into a text window and onto the clipboard. Opening, refreshing and
 * copying each do nothing unless the corner table is available, and each works the text out afresh
 * from the stored rows, the objective and the plotted range, so no copy of the steps is kept here.
 * The window is made at the first opening and reused afterwards.
 */
#include "objective_panel/steps_window.h"

#include "window/main_window.h"
#include "window/tool_window.h"
#include "window/workspace.h"
#include "objective_panel/control_helpers.h"
#include "objective_panel/corner_table_window.h"
#include "objective_panel/optimum_command.h"
#include "optimise/steps_for_rows.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {
// Null until the window has first been made, so callers test the result.
TextToolWindow* StepsWindowOf(const Workspace& ws) {
    return ws.Window ? dynamic_cast<TextToolWindow*>(ws.Window->StepsForm) : nullptr;
}

/// The steps of the last solve as one text, a line each.
QString CurrentSteps(const Workspace& ws) {
    QStringList lines;
    for (const std::string& line :
         StepsForStoredRows(StoredRowTexts(ws), ws.ObjectiveText, PrecisionFactorOf(ws), PlottedWorldBoxOf(ws)))
        lines << ToQ(line);
    return lines.join(u'\n');
}
} // namespace

void UpdateStepsCommand(Workspace& ws) {
    const bool available = CornerTableAvailable(ws);
    SetEnabledIfPresent(ws.Window->stepsButton, available);
    if (ws.Window->stepsAction)
        ws.Window->stepsAction->setEnabled(available);
    if (TextToolWindow* form = StepsWindowOf(ws); form && !available)
        form->hide();
}

void OnStepsClicked(Workspace& ws) {
    if (!CornerTableAvailable(ws))
        return;
    MainWindow& f = *ws.Window;
    if (!f.StepsForm) {
        // The callback keeps this pointer, so the workspace must outlive the window.
        Workspace* w = &ws;
        f.StepsForm = new TextToolWindow(QStringLiteral("解题步骤"),
                                         QStringLiteral("把解题步骤作为文本复制到剪贴板"),
                                         [w] { CopySteps(*w); }, &f);
    }
    // Filled before it is shown, so that a reopened window does not come up with the steps of an
    // earlier solve.
    RefreshSteps(ws);
    f.StepsForm->show();
    f.StepsForm->raise();
}

void RefreshSteps(Workspace& ws) {
    TextToolWindow* form = StepsWindowOf(ws);
    if (form && CornerTableAvailable(ws))
        form->ShowText(CurrentSteps(ws));
}

void CopySteps(Workspace& ws) {
    if (!CornerTableAvailable(ws))
        return;
    // The join puts breaks only between lines; this one ends the last line.
    QGuiApplication::clipboard()->setText(CurrentSteps(ws) + u'\n');
}

StepsParts StepsPartsOf(const Workspace& ws) {
    const TextToolWindow* form = StepsWindowOf(ws);
    return form ? StepsParts{form->text, form->copy} : StepsParts{};
}
