#pragma once
// The crossing points of the plotted lines, recomputed after every line drawn.

#include "model/intersections.h"

#include <optional>
#include <string>
#include <vector>

struct Workspace;

/// What the intersection table was last computed from; a recomputation from equal inputs
/// gives the same table and is skipped.
struct IntersectionInputs {
    std::vector<std::string> rows;
    bool objectiveShown = false;
    ObjectiveLine objective;
    int precisionFactor = 1;
    int originX = 0, originY = 0;
    double pixelsPerUnit = 0;

    bool operator==(const IntersectionInputs& o) const {
        return rows == o.rows && objectiveShown == o.objectiveShown &&
               (!objectiveShown || (objective.text == o.objective.text &&
                                    objective.level == o.objective.level &&
                                    objective.offset == o.objective.offset)) &&
               precisionFactor == o.precisionFactor && originX == o.originX &&
               originY == o.originY && pixelsPerUnit == o.pixelsPerUnit;
    }
};

/// Recomputes the intersection table from the constraint list and, while the objective
/// handle is shown, the objective line.
void RecomputeIntersections(Workspace& ws);

/// Empties the intersection table (the list has no lines left).
void ClearIntersections(Workspace& ws);
