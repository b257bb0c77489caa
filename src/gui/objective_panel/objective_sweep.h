#pragma once
// The slide of the objective line to the optimum.

struct Workspace;

/// Moves the objective handle's centre from one pixel of the window to another in the planned
/// steps, moving the line with it and pausing ws.SweepPauseMs after each step while the window
/// keeps painting and answering. The ten controls that could start another command are
/// disabled meanwhile and given their states back afterwards. A second sweep while one runs
/// is refused. False when refused or when the window was closed or destroyed during the
/// sweep: the caller then stops and touches no control.
bool SweepObjectiveLine(Workspace& ws, int startX, int startY, int endX, int endY);

/// The same slide for a slope, distance or absolute-value objective: the handle walks the
/// same path and the level curve is redrawn through it at each step (at most forty steps).
/// It ends short of the optimum; the caller puts the curve there.
bool SweepObjectiveCurve(Workspace& ws, int startX, int startY, int endX, int endY);

/// When milliseconds is positive, waits that long while the window's events are handled,
/// then handles what is still pending.
void PauseWithMessages(int milliseconds);
