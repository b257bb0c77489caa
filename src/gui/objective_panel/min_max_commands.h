#pragma once
// "最小值" and "最大值": slide the objective line to the optimum the last solve found and
// report its value and points.

#include "optimise/optimum_report.h"

struct Workspace;

/// The minimum: sweep to point 1 of MinPoints, then the value into objectiveLineLabel, the point into
/// resultLabel, the points into optimumPointsCombo (the first thousand of a longer run, and their number)
/// and, where the optimal points are more than the list shows (a segment, a ray, a line, a
/// long or unending run of lattice points), the sentence naming them all into an information
/// message. Does nothing when the last solve found no minimum or while a
/// sweep runs.
void OnMinimumClicked(Workspace& ws);

/// The maximum, as OnMinimumClicked on MaxPoints.
void OnMaximumClicked(Workspace& ws);

/// Writes the report of the last solve's minimum or maximum into objectiveLineLabel, resultLabel, the
/// handle's hint and optimumPointsCombo (its list and hint), in the current decimals or fractions,
/// and returns it. Shows nothing else: the commands add the sweep and the segment message.
OptimumReport WriteOptimumReport(Workspace& ws, OptimumKind kind);

/// A point chosen in optimumPointsCombo's list of optimal points: the handle goes to it, and resultLabel
/// and the handle's hint name it. The line stays: every point of the list lies on it.
void OnOptimumPointChosen(Workspace& ws);
