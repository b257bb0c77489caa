#include "plot/constraint_lines.h"

void DrawConstraintRows(Workspace&) {}
