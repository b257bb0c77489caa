#pragma once
// The "解题步骤" window: the solution steps of the last solve (optimise/solution_steps.h) as
// plain text, with "复制" putting them on the clipboard. A tool window over the main one,
// made when first opened; it follows every solve while it is open.

class QPlainTextEdit;
class QPushButton;
struct Workspace;

/// Enables the steps button (stepsButton) and menu item (stepsAction) after a solve, until the
/// objective is edited; hides an open window when there is nothing to show.
void UpdateStepsCommand(Workspace& ws);

/// stepsButton and the menu item: opens the window (or brings it to the front), filled.
void OnStepsClicked(Workspace& ws);

/// Fills the window again when it is open.
void RefreshSteps(Workspace& ws);

/// "复制": the steps as plain text on the clipboard, one step a line.
void CopySteps(Workspace& ws);

/// The window's parts, for the handlers and for tests.
struct StepsParts {
    QPlainTextEdit* text = nullptr;
    QPushButton* copy = nullptr;
};
StepsParts StepsPartsOf(const Workspace& ws);
