#pragma once
// The pop-up menu's "由顶点生成约束…": the corners of a convex polygon typed in, and the rows
// that describe it added to the list as one undo step (the maths: optimise/polygon_rows.h).

struct Workspace;

/// Asks for the corners until they are accepted or the input is cancelled: a refused list is
/// said why and offered again, as typed. The rows are added as the add command adds rows.
void OnPolygonRowsClicked(Workspace& ws);
