#pragma once
// The two solve buttons: "求最优解" over the real region and "求最优整数解" over the points
// with whole coordinates. Which search runs is decided by the constraint list itself (a row
// with "∈N" asks for whole numbers), so the real command removes such rows and the integer
// command adds one.

struct Workspace;

/// The real optimum: drops every "∈N" row, solves and redraws.
void OnSolveRealClicked(Workspace& ws);

/// The integer optimum: turns the grid on, adds the row "x,y∈N" unless a row asks for whole
/// numbers already, and solves. No redraw follows: the line the set-up drew stays.
void OnSolveIntegerClicked(Workspace& ws);
