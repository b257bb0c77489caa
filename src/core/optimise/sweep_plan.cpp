/*
 * Plans a sweep by stepping along the longer axis and spreading the other axis's move evenly over
 * the same number of steps. Equal lengths count as vertical, and a zero move gives an empty plan.
 */
#include "optimise/sweep_plan.h"

#include "model/number_format.h"
#include "optimise/tolerances.h"

#include <cstdint>
#include <cstdlib>

namespace {

/// Step length along the main direction, given the move's length along it.
std::int64_t MainStep(std::int64_t length, std::int64_t longMoveSteps) {
    return length > kLongSweepPixels ? length / longMoveSteps : kSweepStepPixels;
}

} // namespace

std::vector<PixelPoint> PlanSweep(PixelPoint start, PixelPoint end) {
    // Widened before subtracting, so that far apart coordinates cannot overflow int.
    const std::int64_t moveX = std::int64_t{end.x} - start.x;
    const std::int64_t moveY = std::int64_t{end.y} - start.y;
    const std::int64_t dx = std::llabs(moveX), dy = std::llabs(moveY);

    std::int64_t steps = 0;
    double stepX = 0, stepY = 0;
    if (dx > dy) {
        const std::int64_t step = MainStep(dx, kLongHorizontalSweepSteps);
        steps = dx / step;
        stepX = static_cast<double>(moveX > 0 ? step : -step);
        if (steps > 0)
            stepY = static_cast<double>(moveY) / static_cast<double>(steps);
    } else {
        const std::int64_t step = MainStep(dy, kLongVerticalSweepSteps);
        steps = dy / step;
        stepY = static_cast<double>(moveY > 0 ? step : -step);
        if (steps > 0)
            stepX = static_cast<double>(moveX) / static_cast<double>(steps);
    }

    std::vector<PixelPoint> plan;
    plan.reserve(static_cast<std::size_t>(steps));
    // Stops one short because end itself is appended, absorbing the division's remainder: a
    // horizontal move of 12 has 12/5=2 steps, the first of 5 pixels and the last of 7.
    for (std::int64_t i = 1; i < steps; ++i) {
        const auto progress = static_cast<double>(i);
        plan.push_back(
            {RoundToInt(start.x + progress * stepX), RoundToInt(start.y + progress * stepY)});
    }
    if (steps > 0)
        plan.push_back(end);
    return plan;
}
