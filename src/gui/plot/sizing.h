#pragma once
// Keeping the origin in place while the main window is resized.

struct Workspace;

/// Before a size change from the current outer size to the requested one. The first call
/// after start-up also clears the plot and arms the deferred first layout.
void WindowCanResize(Workspace& ws, int currentWidth, int currentHeight, int requestedWidth,
                   int requestedHeight);
/// After a size change: redraw and arm the settle timer.
void OnWindowResized(Workspace& ws);
/// The settle step, 100 ms after a resize burst.
void OnOriginSettleTimer(Workspace& ws);
