#pragma once
// The exact answer of a solve, kept beside the search result for the fraction texts and the
// corner-point table.

struct Workspace;

/// Marks the exact answer of the last solve (LastSolve) as current, and updates the
/// corner-point table's command and an open table.
void StoreExactResult(Workspace& ws);

/// Forgets the exact answer: the objective changed or the solve failed.
void ForgetExactResult(Workspace& ws);
