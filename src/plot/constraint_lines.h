#pragma once
// Boundary lines of the constraints.

struct Workspace;

/// Draws the boundary line of every row of the constraint list (membership rows and blank
/// rows are skipped).
void DrawConstraintRows(Workspace& ws);
