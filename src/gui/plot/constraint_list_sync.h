#pragma once
// The constraint list box shows the workspace's rows; every redraw brings it in step.

struct Workspace;

/// Brings constraintList's rows in step with the constraint list, keeping the current row.
void SyncConstraintListBox(Workspace& ws);
