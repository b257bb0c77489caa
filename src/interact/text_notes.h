#pragma once
// Text notes written onto the plot.

struct Workspace;

/// Draws every note placed under the current axis unit.
void DrawTextNotes(Workspace& ws);
