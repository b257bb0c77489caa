#pragma once
// When the solve commands may be given: an objective is switched on and typed, and the
// constraint list holds rows. The whole-number command also needs no accuracy chosen.

struct Workspace;

/// The objective switched on and typed, and the list not empty (the clear-all button enabled).
bool SolveReady(const Workspace& ws);

/// "求最优整数解" is offered exactly when "求最优解" is and no accuracy is chosen: with no
/// objective set it must not solve, any more than the real command does.
bool WholeNumberSolveReady(const Workspace& ws);
