#pragma once
// A whole problem run through the hidden window as a user would run it: each row typed into
// the add dialog, the accuracy chosen, the objective typed and solved, the decimal places
// chosen, the minimum and maximum shown. Gives the window's answer and the picture the save
// button would save.

#include "cli_options.h"
#include "optimise/solve_problem.h"
#include "plot_scene.h"

#include <QImage>

#include <optional>
#include <string>

struct WindowRun {
    std::optional<std::string> error; ///< the first message the window showed, if refused
    ProblemAnswer answer;             ///< meaningful without an error
    QImage picture;                   ///< the plot under the client area
    PlotScene scene;                  ///< what that picture is drawn from
};

WindowRun RunInWindow(const CliOptions& options);
