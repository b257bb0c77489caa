#include "optimise/panel/objective_line.h"

void DrawObjectiveLines(Workspace&) {}
