#pragma once
// The text tool: notes written onto the plot. A note keeps its place in grid steps from the
// origin and belongs to the axis unit it was placed under; it is shown only in that unit.
// The tool is armed while the workspace is in the PlacingNote mode.

#include "plot/plot_inputs.h"

#include <QColor>
#include <QFont>
#include <Qt>

class QString;
struct Workspace;

/// Arms the tool: the next press on the bare plot places a note.
void OnTextToolClicked(Workspace& ws);

/// Window's own mouse presses (X, Y in client pixels): places a note while the tool is armed,
/// with any button, asking for its text; the tool is disarmed either way.
void OnPlotMouseDown(Workspace& ws, Qt::MouseButton button, int X, int Y);

