#pragma once
// The floating panels, the operation panel's buttons and the pop-up menu that shows and
// hides the panels.

class QWidget;
struct Workspace;

/// Creates the operation panel's buttons and the pop-up menu, and starts tracking the
/// pointer over the draggable items. Called once while the main window is built.
void SetupInteraction(Workspace& ws);

/// The menu is about to open: "open" items only for hidden panels, "close" items only for
/// shown ones.
void PopupMenu1Popup(Workspace& ws);

void N1Click(Workspace& ws);  ///< hide all panels
void N2Click(Workspace& ws);  ///< show all panels
void N3Click(Workspace& ws);  ///< show the constraint panel
void N4Click(Workspace& ws);  ///< hide the constraint panel
void N7Click(Workspace& ws);  ///< show the operation panel
void N8Click(Workspace& ws);  ///< hide the operation panel
void N10Click(Workspace& ws); ///< show the zoom panel
void N11Click(Workspace& ws); ///< hide the zoom panel
void N13Click(Workspace& ws); ///< show the scale panel
void N14Click(Workspace& ws); ///< hide the scale panel
void N16Click(Workspace& ws); ///< close the main window, which ends the program

/// Shows a hidden constraint panel and hides a shown one.
void BitBtn1Click(Workspace& ws);
/// The pointer is over BitBtn1: its hint names what a click would do.
void BitBtn1MouseMove(Workspace& ws);

/// The pointer is over a panel's own surface (GroupBox1, Panel3, Panel4 or Panel5): it arms
/// that panel for dragging.
void PanelMouseMove(Workspace& ws, const QWidget* panel);
/// The panel's drag has ended.
void PanelEndDrag(Workspace& ws, const QWidget* panel);

/// A panel is shown in the sense of the menu: its own visibility, whatever its window's.
bool PanelShown(const QWidget* panel);
