#pragma once
// Start-up of the program, up to the first drawn picture.

#include <QSize>
#include <QString>

#include <optional>

struct Workspace;

/// Window's creation: centring, tooltip timing and the initial workspace flags.
void InitialiseWindowState(Workspace& ws);
/// The hidden main form's creation: PlotBitmap (screen-sized) and the initial scale.
/// ScreenWidth and ScreenHeight must be set before Window is made.
void CreatePlotBitmap(Workspace& ws);
/// Applies the command line: the second and third arguments are the window's Left and Top.
void ApplyStartPosition(Workspace& ws);
/// The deferred first layout: axes on, panels shown, 800 x 600, origin centred.
void OnFirstLayoutTimer(Workspace& ws);

/// Parses a decimal integer as the command line needs it (optional sign, digits, within
/// int); nothing for any other text.
std::optional<int> ParseDecimalInteger(const QString& text);
