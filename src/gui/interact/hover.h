#pragma once
// Hover read-outs: while the pointer moves over the bare plot, the window's tooltip names
// the crossing point, else the line, under it, else gives the pointer's world coordinates.

#include <string>

struct Workspace;

/// Window's own pointer moves (X, Y in client pixels): sets the tooltip and clears every
/// DragArmed flag.
void OnPlotMouseMove(Workspace& ws, int X, int Y);

/// Index of the first crossing point within kPointHitReach of (X, Y) in x and in y, or -1.
int HitPoint(const Workspace& ws, int X, int Y);
/// The hover text of crossing point k.
std::string PointHoverText(const Workspace& ws, int k);

/// Rebuilds BoundaryEquations from the constraint list and the objective line, and the line
/// table for the column X.
void BuildLineHoverTable(Workspace& ws, int X);
/// Index of the first line-table entry within kLineHitReach above or below Y, or -1 when
/// the table is empty or was built for a column more than kLineColumnReach away.
int HitLine(const Workspace& ws, int X, int Y);

/// The tooltip text for line-table entry j: its equation, relation signs as "=", no "*".
std::string LineHoverText(const Workspace& ws, int j);
/// The tooltip text for the bare plot: "(x,y)", world units to hundredths.
std::string CoordinateHoverText(const Workspace& ws, int X, int Y);
