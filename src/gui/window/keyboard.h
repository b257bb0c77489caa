#pragma once
// The window by keyboard alone: F1 for help; Ctrl+= (or Ctrl++), Ctrl+- and Ctrl+0 to zoom
// in, out and back; Delete in the constraint list removes the selected row; Enter in the
// objective box runs "求最优解". The panel buttons take the focus by Tab (Space presses them),
// and a button with a shortcut names it in its hint. The pop-up menu lists the shortcuts.

struct Workspace;

/// Adds the shortcuts, their pop-up menu items and the buttons' tab stops. After every panel
/// and the pop-up menu exist.
void SetupKeyboard(Workspace& ws);
