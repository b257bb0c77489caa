#pragma once
// The objective line on the plot.

struct Workspace;

/// Draws the objective line (and its reference line through the origin) while the
/// objective handle is shown.
void DrawObjectiveLines(Workspace& ws);
