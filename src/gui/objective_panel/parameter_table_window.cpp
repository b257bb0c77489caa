/*
 * Keeps the parameter table's lines in the workspace and shows them in a text window that is
 * created on first use and then reused. Whether the command is enabled, what the window shows and
 * what is copied all derive from those lines, so they are stored or cleared before anything else
 * is updated.
 */
#include "objective_panel/parameter_table_window.h"

#include "window/main_window.h"
#include "window/tool_window.h"
#include "window/workspace.h"
#include "objective_panel/control_helpers.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>

namespace {
// Null without a main window, before the first table is shown, or for a form of another type.
TextToolWindow* ParameterWindowOf(const Workspace& ws) {
    return ws.Window ? dynamic_cast<TextToolWindow*>(ws.Window->ParameterForm) : nullptr;
}

QString TableText(const Workspace& ws) {
    QStringList lines;
    for (const std::string& line : ws.ParameterTable)
        lines << ToQ(line);
    return lines.join(u'\n');
}

void EnableCommand(Workspace& ws) {
    if (QAction* action = ws.Window->parameterTableAction)
        action->setEnabled(ParameterTableAvailable(ws));
}
} // namespace

// An empty table disables the command and opens nothing.
void ShowParameterTableWindow(Workspace& ws, std::vector<std::string> lines) {
    ws.ParameterTable = std::move(lines);
    EnableCommand(ws);
    OnParameterTableClicked(ws);
}

bool ParameterTableAvailable(const Workspace& ws) {
    return !ws.ParameterTable.empty();
}

void ForgetParameterTable(Workspace& ws) {
    ws.ParameterTable.clear();
    EnableCommand(ws);
    if (TextToolWindow* form = ParameterWindowOf(ws))
        form->hide();
}

void OnParameterTableClicked(Workspace& ws) {
    if (!ParameterTableAvailable(ws))
        return;
    MainWindow& f = *ws.Window;
    if (!f.ParameterForm) {
        Workspace* w = &ws;
        f.ParameterForm = new TextToolWindow(QStringLiteral("参数讨论"),
                                             QStringLiteral("把参数讨论的表作为文本复制到剪贴板"),
                                             [w] { CopyParameterTable(*w); }, &f);
    }
    // The text is set at each opening, so a reused window does not keep an earlier table.
    ParameterWindowOf(ws)->ShowText(TableText(ws));
    f.ParameterForm->show();
    f.ParameterForm->raise();
}

void CopyParameterTable(Workspace& ws) {
    if (ParameterTableAvailable(ws))
        QGuiApplication::clipboard()->setText(TableText(ws) + u'\n');
}
