#pragma once
// The solve: set up the objective, solve the stored rows and say which optima exist.

#include "optimise/solve_problem.h"

struct Workspace;

/// The plotted window of the workspace's view over the client area, in world units.
WorldBox PlottedWorldBoxOf(const Workspace& ws);

/// The never-visible confirmObjectiveButton: sets the objective up, solves into the workspace's result,
/// enables "最小值"/"最大值" for the optima found and puts the sentence into objectiveLineLabel; a bound
/// approached but not reached, or an empty region, is said in resultLabel (VerdictNotesText).
void OnConfirmObjective(Workspace& ws);

/// The sentences under the last solve's verdict, one a line: "可行域是空集", and
/// "Z 可无限接近 4，但取不到（边界 x+y=4 为虚线）" for each open bound (the infimum first), in
/// the current decimals or fractions; empty when there are none.
std::string VerdictNotesText(const Workspace& ws);
/// The same written with or without fractions.
std::string VerdictNotesText(const Workspace& ws, bool fractions);
