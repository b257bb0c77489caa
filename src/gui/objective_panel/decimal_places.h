#pragma once
// Decimal places shown in results (DecimalFactor) and the accuracy of the lattice search
// (PrecisionFactor), set in GroupBox2.

struct Workspace;

/// A decimal-place button became checked: DecimalFactor follows it. Nothing is redrawn; an
/// open corner-point table is written again.
void RadioButton1Click(Workspace& ws);

/// The accuracy box changed: the accuracy choices follow it, the minimum, maximum and integer
/// commands are withdrawn (the integer one comes back when the box is unchecked), and the
/// plot is redrawn in the new scale.
void CheckBox3Click(Workspace& ws);

/// An accuracy was chosen: PrecisionFactor 10 or 100 (1 when neither is checked), the decimal
/// places move to match, the plot is redrawn and the minimum, maximum and integer commands
/// are withdrawn.
void RadioButton6Click(Workspace& ws);

/// Opens GroupBox2 when it is closed and closes it when it is open.
void BitBtn12Click(Workspace& ws);

/// BitBtn12's hint names what a click will do.
void BitBtn12MouseMove(Workspace& ws);
