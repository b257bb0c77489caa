/*
 * Turns the finished options into the problem the solver takes, with the plotted window worked out
 * from the picture size, so options must be complete first.
 */
#include "cli_problem.h"

#include "model/stated_answer.h"
#include "model/view.h"

WorldBox CliPlottedWindow(int width, int height) {
    // Integer halves of the frame, margins included: 800 × 600 puts the origin at pixel (402,
    // 302).
    const View view{(width + 2 * kHiddenFrameMargin) / 2, (height + 2 * kHiddenFrameMargin) / 2,
                    kCliPixelsPerUnit};
    return PlottedWindow(view, width, height);
}

Problem ProblemFromOptions(CliOptions options) {
    Problem problem;
    problem.constraints = std::move(options.constraints);
    problem.objective = std::move(options.objective);
    problem.integer = options.integer;
    problem.precisionFactor = options.precisionFactor;
    problem.decimalPlaces = options.decimalPlaces;
    problem.window = CliPlottedWindow(options.width, options.height);
    problem.fractions = options.fractions;
    problem.corners = options.corners;
    problem.steps = options.steps;
    problem.region = options.region;
    problem.parameter = std::move(options.parameter);
    problem.when = std::move(options.when);
    // JoinedCheckText still reads options here, so checks must not be moved out above.
    if (!options.checks.empty()) {
        // CheckCliCombination has read it already.
        problem.check = ReadStatedAnswer(JoinedCheckText(options)).optima;
        problem.checkHint = options.checkHint;
    }
    return problem;
}
