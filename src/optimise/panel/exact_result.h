#pragma once
// The exact answer of a solve, kept beside the search result for the fraction texts and the
// corner-point table.

struct Workspace;

/// Keeps the exact answer of the last solve (LastSolve) in ExactResult and
/// ExactResultObjective, and updates the corner-point table's command and an open table.
void StoreExactResult(Workspace& ws);

/// Forgets the exact answer: the objective changed or the solve failed.
void ForgetExactResult(Workspace& ws);
