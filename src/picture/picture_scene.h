#pragma once
// The picture lumeqa-cli --export asks for, worked out without a window: the rows as the add
// command stores them, the grid the window would have switched on, the view of a freshly
// reset window of the requested size and the objective line where the solve and the shown
// optimum leave it.

#include "cli_options.h"
#include "model/problem_file.h"
#include "plot_renderer.h"
#include "plot_scene.h"

#include <QImage>

#include <optional>
#include <string>
#include <vector>

/// Everything the renderer needs for one picture, or the message the window would show.
struct PictureScene {
    std::optional<std::string> error;
    ProblemFile problem;
    PlotView view;
    PlotOverlay overlay;
    QSize clientSize; ///< the part of the picture that is saved
    /// What the printed page writes beside the plot: the stored rows, the objective and the
    /// answer to the optimum shown.
    std::vector<std::string> rows;
    std::string objective;
    std::vector<std::string> answer;
};

PictureScene SceneForOptions(const CliOptions& options);

/// What the renderer draws for the scene (which must have no error).
PlotScene PlotSceneOf(const PictureScene& scene);

/// The picture of the scene, exactly `clientSize` pixels.
QImage DrawScene(const PictureScene& scene);
