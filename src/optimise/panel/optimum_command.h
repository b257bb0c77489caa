#pragma once
// The solve: set up the objective, search the optimum and say which optima exist.

#include "optimise/optimum_search.h"

struct Workspace;

/// The search of the solve on the workspace as it stands: the intersection table's crossings
/// as corner candidates, ParsedConstraints as the point test, LatticeMode and the objective.
OptimumResult SearchWorkspaceOptimum(const Workspace& ws);

/// The never-visible Button5: sets the objective up, runs the search into the workspace's
/// result, enables "最小值"/"最大值" for the optima found and puts the sentence into Labelcx.
void Button5Click(Workspace& ws);
