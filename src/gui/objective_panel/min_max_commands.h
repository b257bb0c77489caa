#pragma once
// "最小值" and "最大值": slide the objective line to the optimum the last solve found and
// report its value and points.

#include "optimise/optimum_report.h"

struct Workspace;

/// The minimum: sweep to point 1 of MinPoints, then the value into Labelcx, the point into
/// Label3, the points into ComboBox1 (the first thousand of a longer run, and their number)
/// and, where the optimal points are more than the list shows (a segment, a ray, a line, a
/// long or unending run of lattice points), the sentence naming them all into an information
/// message. Does nothing when the last solve found no minimum or while a
/// sweep runs.
void Button6Click(Workspace& ws);

/// The maximum, as Button6Click on MaxPoints.
void Button8Click(Workspace& ws);

/// Writes the report of the last solve's minimum or maximum into Labelcx, Label3, the
/// handle's hint and ComboBox1 (its list and hint), in the current decimals or fractions,
/// and returns it. Shows nothing else: the commands add the sweep and the segment message.
OptimumReport WriteOptimumReport(Workspace& ws, OptimumKind kind);

/// A point chosen in ComboBox1's list of optimal points: the handle goes to it, and Label3
/// and the handle's hint name it. The line stays: every point of the list lies on it.
void ComboBox1Change(Workspace& ws);
