#pragma once
// Decimal places shown in results (DecimalFactor) and the accuracy of the lattice search
// (PrecisionFactor), set in decimalsBox.

struct Workspace;

/// A decimal-place button became checked: DecimalFactor follows it. Nothing is redrawn; an
/// open corner-point table is written again.
void OnDecimalsRadioClicked(Workspace& ws);

/// The accuracy box changed: the accuracy choices follow it, the minimum, maximum and integer
/// commands are withdrawn (the integer one comes back when the box is unchecked), and the
/// plot is redrawn in the new scale.
void OnAccuracyCheckClicked(Workspace& ws);

/// An accuracy was chosen: PrecisionFactor 10 or 100 (1 when neither is checked), the decimal
/// places move to match, the plot is redrawn and the minimum, maximum and integer commands
/// are withdrawn.
void OnAccuracyRadioClicked(Workspace& ws);

/// Opens decimalsBox when it is closed and closes it when it is open.
void OnDecimalsClicked(Workspace& ws);

/// decimalsButton's hint names what a click will do.
void OnDecimalsButtonHover(Workspace& ws);
