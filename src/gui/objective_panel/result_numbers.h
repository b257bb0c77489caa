#pragma once
// Decimals or fractions: the "分数" box of decimalsBox switches how exact results are written.
// The switch only rewrites what is on screen; nothing is solved again.

struct Workspace;

/// The problem's "分数" switch changed from `shownBefore`: the box follows, and the result the
/// labels show and the open corner-point table are written again.
void ShowFractions(Workspace& ws, bool shownBefore);

/// Writes the result the objective labels show (a minimum, a maximum or the line through a
/// corner) again in the current number style. Does nothing once something else has replaced
/// it, such as a drag of the objective line or an edit of the objective.
void RewriteShownResult(Workspace& ws);
