#pragma once
// "最小值" and "最大值": slide the objective line to the optimum the last solve found and
// report its value and points.

struct Workspace;

/// The minimum: sweep to point 1 of MinPoints, then the value into Labelcx, the point into
/// Label3, all points into ComboBox1 and, for a whole edge outside lattice mode, the edge into
/// an information message. Does nothing when the last solve found no minimum or while a
/// sweep runs.
void Button6Click(Workspace& ws);

/// The maximum, as Button6Click on MaxPoints.
void Button8Click(Workspace& ws);
