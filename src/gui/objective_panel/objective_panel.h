#pragma once
// The objective and result area (objectiveArea, the lower part of the constraint group box) and the
// decimal places and accuracy box (decimalsBox): their controls and the wiring of their events.
//
// objectiveArea takes constraintPanel's rows from kObjectiveAreaTop down; the constraint list's constraintListArea keeps the
// rows above.

struct Workspace;

/// Top of objectiveArea inside constraintPanel (353 x 323), in pixels; the list panel ends above it.
inline constexpr int kObjectiveAreaTop = 205;

/// Creates objectiveArea with objectiveCheck, objectiveEdit, confirmObjectiveButton (never shown), solveRealButton, solveIntegerButton, minimumButton,
/// maximumButton, objectiveLineLabel, resultLabel and optimumPointsCombo, and connects their events. constraintPanel must exist.
void SetupObjectivePanel(Workspace& ws);

/// Creates decimalsBox with decimals0Radio..7 and accuracyCheck and connects their events; connects
/// decimalsButton (open/close and its hint) when the operation panel already has it.
void SetupDecimalPanel(Workspace& ws);

/// Connects decimalsButton of the operation panel to decimalsBox (click opens/closes it, the hint
/// follows). For an operation panel built after SetupDecimalPanel; connect only once.
void ConnectDecimalsButton(Workspace& ws);
