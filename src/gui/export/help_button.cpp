#include "export/help_button.h"

#include "window/form2.h"
#include "window/workspace.h"

#include <QPushButton>

void BitBtn2MouseMove(Workspace& ws) {
    ws.Form2->BitBtn2->setToolTip(QStringLiteral("打开帮助文件 (F1)"));
}

void BitBtn2Click(Workspace& /*ws*/, const UrlOpener& open) {
    // Whether the desktop managed to open it is not acted on: there is nothing to report.
    OpenHelpFile(open);
}
