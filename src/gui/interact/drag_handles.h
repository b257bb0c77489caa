#pragma once
// Dragging the origin handle (originHandle), the objective handle (objectiveHandle) and the floating panels
// over the plot. A drag reports each pointer move over the bare plot surface to
// OnPlotDragOver; what moves is decided by the DragArmed flags, which tell which item the
// pointer was last over.

class QObject;
struct Workspace;

/// A pointer move over the bare plot during a drag of `source`, at (X, Y) in client pixels.
/// Moves the objective handle and its line, the origin handle and the armed panels. Returns
/// whether the window accepts `source` as a drop (the handles and the group box; panels not).
bool OnPlotDragOver(Workspace& ws, const QObject* source, int X, int Y);

/// The pointer is over a handle: it arms that handle for dragging.
void OnObjectiveHandleMouseMove(Workspace& ws);
void OnOriginHandleMouseMove(Workspace& ws);

/// End of a handle drag: the plot is redrawn, at the dropped origin for originHandle.
void OnObjectiveHandleEndDrag(Workspace& ws);
void OnOriginHandleEndDrag(Workspace& ws);

/// The objective handle's world position for a pointer at (X, Y): the pointer in units to
/// hundredths, pulled onto the nearest tenth within kSnapReachHundredths.
struct WorldPoint {
    double x = 0;
    double y = 0;
};
WorldPoint ObjectiveHandlePosition(const Workspace& ws, int X, int Y);
