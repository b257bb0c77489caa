#pragma once
// Decimal places shown in results and the accuracy of the lattice search, set in decimalsBox
// (the accuracy last chosen is kept in AccuracyChoice while the box is off). The buttons send
// their choice here as commands and show the problem; nothing is read back from them.

#include "model/problem_file.h"
#include "optimise/decimal_settings.h"

struct Workspace;

/// Shows the session's places and accuracy on decimalsBox's buttons, without running their
/// handlers.
void ShowDecimalsAndAccuracy(Workspace& ws);

/// The commands that follow the problem's accuracy: the minimum, maximum and integer commands
/// are withdrawn, and the integer one comes back when no accuracy is in force.
void ShowAccuracyCommands(Workspace& ws);

/// A number of decimal places was chosen: one undo step.
void ChooseDecimalPlaces(Workspace& ws, int places);

/// The accuracy box was checked or unchecked, or 0.1 or 0.01 chosen: the choice is kept for
/// when the box is checked, and the problem takes it (and the places matching it) at once
/// while the box is; one undo step.
void ChooseAccuracy(Workspace& ws, bool on, Accuracy choice);

/// The problem's accuracy on (the choice in force, the decimal places following it) or off.
void PutAccuracyInForce(ProblemFile& problem, bool on, Accuracy choice);

/// Opens decimalsBox when it is closed and closes it when it is open.
void OnDecimalsClicked(Workspace& ws);

/// decimalsButton's hint names what a click will do.
void OnDecimalsButtonHover(Workspace& ws);
