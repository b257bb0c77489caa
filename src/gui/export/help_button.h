#pragma once
// The help button of the operation panel.

#include "export/help_file.h"

struct Workspace;

/// The button has no hint of its own; pointing at it shows "打开帮助文件 (F1)".
void OnHelpButtonHover(Workspace& ws);

/// Opens Lumeqa.chm from the working directory, else from the installed data folder, through
/// `open` (the desktop's viewer by default). The viewer runs on its own, so the window stays usable; a missing file
/// opens nothing and shows nothing.
void OnHelpClicked(Workspace& ws, const UrlOpener& open = DesktopUrlOpener());
