/*
 * Copies parsed options into a Problem and derives its plotted window from the picture size.
 */
#include "app/cli/cli_problem.h"

#include "model/view.h"

WorldBox CliPlottedWindow(int width, int height) {
    // Integer halves: a width of 801 gives 400, as 800 does.
    return PlottedWindow(View{width / 2, height / 2, kCliPixelsPerUnit}, width, height);
}

Problem ProblemFromOptions(const CliOptions& options) {
    Problem problem;
    problem.constraints = options.constraints;
    problem.objective = options.objective;
    problem.integer = options.integer;
    problem.precisionFactor = options.precisionFactor;
    problem.decimalPlaces = options.decimalPlaces;
    problem.window = CliPlottedWindow(options.width, options.height);
    return problem;
}
