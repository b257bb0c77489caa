#include "plot/shading.h"

void ShadeFeasibleRegion(Workspace&) {}
