#pragma once
// The steps of the objective sweep, planned in whole pixels so that the window only walks
// them (moving the handle and pausing at each).

#include "model/view.h"

#include <vector>

/// The handle positions, in pixels of the plot (y downward), from start (excluded) to end,
/// in order; the last is end itself. The move goes in steps of 5 pixels along its main
/// direction (x when it is longer in x), or of 1/200 (horizontal) or 1/100 (vertical) of the
/// move when that is longer than 1000 pixels; the other coordinate follows proportionally. A
/// move shorter than one step gives no steps.
std::vector<PixelPoint> PlanSweep(PixelPoint start, PixelPoint end);
