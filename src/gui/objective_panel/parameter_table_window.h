#pragma once
// The "参数讨论" window: for an objective with a parameter ("ax+y"), where the minimum and the
// maximum are for every value of it, as the real solve found them, with "复制". It opens with
// the solve and can be opened again from the pop-up menu until the problem changes.

#include <string>
#include <vector>

struct Workspace;

/// Keeps the table of the solve just made and opens the window on it.
void ShowParameterTableWindow(Workspace& ws, std::vector<std::string> lines);

/// True while the answer on screen is such a table.
bool ParameterTableAvailable(const Workspace& ws);

/// The table is no longer the answer: the menu item is disabled and the window closed.
void ForgetParameterTable(Workspace& ws);

/// The menu item: opens the window (or brings it to the front).
void OnParameterTableClicked(Workspace& ws);

/// "复制": the table as plain text on the clipboard, a line each.
void CopyParameterTable(Workspace& ws);
