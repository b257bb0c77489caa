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
void OnPanelMenuAboutToShow(Workspace& ws);

void OnHideAllPanels(Workspace& ws);  ///< hide all panels
void OnShowAllPanels(Workspace& ws);  ///< show all panels
void OnShowConstraintPanel(Workspace& ws);  ///< show the constraint panel
void OnHideConstraintPanel(Workspace& ws);  ///< hide the constraint panel
void OnShowOperationPanel(Workspace& ws);  ///< show the operation panel
void OnHideOperationPanel(Workspace& ws);  ///< hide the operation panel
void OnShowZoomPanel(Workspace& ws); ///< show the zoom panel
void OnHideZoomPanel(Workspace& ws); ///< hide the zoom panel
void OnShowScalePanel(Workspace& ws); ///< show the scale panel
void OnHideScalePanel(Workspace& ws); ///< hide the scale panel
void OnQuit(Workspace& ws); ///< close the main window, which ends the program

/// Shows a hidden constraint panel and hides a shown one.
void OnConstraintPanelButtonClicked(Workspace& ws);
/// The pointer is over constraintPanelButton: its hint names what a click would do.
void OnConstraintPanelButtonHover(Workspace& ws);

/// The pointer is over a panel's own surface (constraintPanel, scalePanel, zoomPanel or operationPanel): it arms
/// that panel for dragging.
void PanelMouseMove(Workspace& ws, const QWidget* panel);
/// The panel's drag has ended.
void PanelEndDrag(Workspace& ws, const QWidget* panel);

/// A panel is shown in the sense of the menu: its own visibility, whatever its window's.
bool PanelShown(const QWidget* panel);
