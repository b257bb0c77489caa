#pragma once
// The rows as the point tests read them.

struct Workspace;

/// Rebuilds ParsedConstraints from the constraint list (membership rows left out).
void RebuildParsedConstraints(Workspace& ws);
