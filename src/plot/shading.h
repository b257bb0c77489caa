#pragma once
// The dotted marking of the feasible region.

struct Workspace;

void ShadeFeasibleRegion(Workspace& ws);
