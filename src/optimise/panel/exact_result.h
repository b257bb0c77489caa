#pragma once
// The exact answer of a solve, kept beside the search result for the fraction texts and the
// corner-point table.

struct Workspace;

/// Solves the workspace's problem exactly (rows with a line, the objective of the last
/// set-up, lattice mode and accuracy) into ExactResult and ExactResultObjective, and updates
/// the corner-point table's command and an open table.
void StoreExactResult(Workspace& ws);

/// Forgets the exact answer: the objective changed or the solve failed.
void ForgetExactResult(Workspace& ws);
