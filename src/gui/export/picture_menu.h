#pragma once
// The plot's pictures beyond the save button: the printed page ("打印…", Ctrl+P) and a copy on
// the clipboard ("复制图形", Ctrl+Shift+C, so that the list's and the objective box's own
// Ctrl+C stay theirs). Both items stand in the pop-up menu after the problem file items.

#include "print_page.h"

struct Workspace;

/// Adds both items and the view switches "大字" and "显示整点" to the pop-up menu and the window
/// (for their shortcuts).
void SetupPictureMenu(Workspace& ws);

/// The page as printed now: the plot, the constraint list, the objective while it is shown
/// and the optimum shown, at the decimal places chosen and in fractions when "分数" is ticked.
PrintPage PrintPageOf(const Workspace& ws);

/// The "大字" view for a projector: lines and labels of the plot 1.5 times as large. Its menu
/// item follows; the plot is redrawn. One undo step.
void SetLargePrint(Workspace& ws, bool on);

/// "显示整点": the region's whole-number points marked with dots on the plot (the
/// renderer's whole_points.h). Its menu item follows; the plot is redrawn. One undo step.
void SetWholePointsShown(Workspace& ws, bool on);

/// Shows the problem's "大字" and "显示整点" switches on their menu items.
void ShowPrintSwitches(Workspace& ws);

/// Opens the print dialog with its preview of the page.
void OnPrintClicked(Workspace& ws);

/// Puts the plot on the clipboard: the picture the save button saves, and the same as SVG.
void OnCopyPictureClicked(Workspace& ws);
