/*
 * An empty function: calling it leaves the workspace as it was.
 */
#include "plot/intersections.h"

void RecomputeIntersections(Workspace&) {}
