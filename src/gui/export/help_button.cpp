#include "export/help_button.h"

#include "window/main_window.h"
#include "window/workspace.h"

#include <QPushButton>

void OnHelpButtonHover(Workspace& ws) {
    ws.Window->helpButton->setToolTip(QStringLiteral("打开帮助文件 (F1)"));
}

void OnHelpClicked(Workspace& /*ws*/, const UrlOpener& open) {
    // Whether the desktop managed to open it is not acted on: there is nothing to report.
    OpenHelpFile(open);
}
