#pragma once
// Decimal places shown in results (DecimalFactor) and the accuracy of the lattice search
// (PrecisionFactor, with the accuracy last chosen in AccuracyChoice), set in decimalsBox.
// The buttons send their choice here and show the session; nothing is read back from them.

#include "optimise/decimal_settings.h"

struct Workspace;

/// Shows the session's places and accuracy on decimalsBox's buttons, without running their
/// handlers.
void ShowDecimalsAndAccuracy(Workspace& ws);

/// A number of decimal places was chosen: DecimalFactor follows. Nothing is redrawn; an
/// open corner-point table is written again.
void SetDecimalPlaces(Workspace& ws, int places);

/// The accuracy box was checked or unchecked: PrecisionFactor becomes the accuracy chosen
/// (the decimal places move to match) or 1, the minimum, maximum and integer commands are
/// withdrawn (the integer one comes back when the box is unchecked), and the plot is redrawn
/// in the new scale.
void SetAccuracyOn(Workspace& ws, bool on);

/// 0.1 or 0.01 was chosen: kept for when the accuracy box is checked, and in force at once
/// while it is, as SetAccuracyOn puts it in force.
void SetAccuracyChoice(Workspace& ws, Accuracy choice);

/// Opens decimalsBox when it is closed and closes it when it is open.
void OnDecimalsClicked(Workspace& ws);

/// decimalsButton's hint names what a click will do.
void OnDecimalsButtonHover(Workspace& ws);
