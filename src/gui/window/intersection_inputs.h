#pragma once
// The key of the session's cached crossing points (plot/intersections.h recomputes them).

#include "model/intersections.h"

#include <string>
#include <vector>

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
