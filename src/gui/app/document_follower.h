#pragma once
// The window follows its problem document: after each change (a command, an undo or redo, an
// opened file) every panel shows what changed, an answer of another problem goes, and the
// plot is drawn again, once.

struct Workspace;

/// From now on the window follows ws.Document.
void FollowProblemDocument(Workspace& ws);
