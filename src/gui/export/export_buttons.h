#pragma once

struct Workspace;

/// Connects the save and help buttons of the operation panel to their handlers.
void SetupExportButtons(Workspace& ws);
