/*
 * Builds the plot of one exercise from its problem file. The options read from it are cut down to
 * what may be shown, solved to choose an optimum, and turned into a scene by SceneForOptions,
 * which then gets the exercise's own box as its view. A file that fails to apply and a scene with
 * an error both fall back to the empty grid, so the caller has a plot to draw either way.
 * PictureAt maps through the view stored in the scene, which keeps marks in line with the axes.
 */
#include "exercise_plot.h"

#include "cli_problem.h"
#include "cli_problem_file.h"
#include "picture_scene.h"

#include <algorithm>
#include <cmath>

namespace {
/// The square picture of every exercise's plot, in pixels at 96 per inch.
constexpr int kPlotPixels = 320;

/// The view that shows the box, centred, as large as the square picture allows.
PlotView ViewOfBox(const PlotBox& box) {
    PlotView view;
    const QSize size(kPlotPixels, kPlotPixels);
    view.area = size;
    view.visible = QRect(QPoint(0, 0), size);
    const double width = box.xmax - box.xmin, height = box.ymax - box.ymin;
    // Whole pixels per unit, set by the longer side: a box 12 wide and 8 high gets floor(320 / 12)
    // = 26 and covers 312 by 208 pixels.
    const double perUnit = std::floor(kPlotPixels / std::max(width, height));
    view.transform.pixelsPerUnit = perUnit;
    view.transform.originX =
        static_cast<int>(std::lround(kPlotPixels / 2.0 - (box.xmin + width / 2) * perUnit));
    // Added here but subtracted for x, because pixel rows grow downwards while y grows upwards.
    view.transform.originY =
        static_cast<int>(std::lround(kPlotPixels / 2.0 + (box.ymin + height / 2) * perUnit));
    return view;
}

ExercisePlot EmptyGrid(const WorksheetEntry& entry) {
    ExercisePlot plot;
    plot.scene.problem.grid = true;
    plot.scene.view = ViewOfBox(entry.box);
    plot.scene.size = plot.scene.view.visible.size();
    return plot;
}
} // namespace

ExercisePlot PlotOfExercise(const std::string& folder, const WorksheetEntry& entry,
                            ExercisePlotShows shows) {
    if (shows == ExercisePlotShows::EmptyGrid) return EmptyGrid(entry);
    CliOptions options;
    options.problemFile = folder + "/" + entry.file;
    options.width = options.height = kPlotPixels;
    if (!ApplyProblemFile(options).empty()) return EmptyGrid(entry);
    const bool parametric = entry.kind == ExerciseKindName(ExerciseKind::Parameter);
    if (shows == ExercisePlotShows::Rows || parametric) {
        // The rows alone: the objective is the student's to draw (and a parameter has none).
        options.objective.reset();
        options.integer = false;
    }
    std::optional<OptimumAnswer> shown;
    if (options.objective) {
        const ProblemOutcome outcome = SolveProblem(ProblemFromOptions(options));
        const ProblemAnswer& answer = outcome.answer;
        // The optimum the exercise is about: an edge or a ray before a single corner, and
        // the maximum before the minimum.
        const auto weight = [](const std::optional<OptimumAnswer>& optimum) {
            return !optimum ? 0 : (optimum->face == "point" ? 1 : 2);
        };
        // A tie goes to the maximum. With neither optimum present both weigh 0 and `shown` stays
        // empty, so nothing is marked.
        const bool maximum = weight(answer.maximum) >= weight(answer.minimum);
        shown = maximum ? answer.maximum : answer.minimum;
        // Has to be set before SceneForOptions, which slides the objective line to the optimum
        // named here.
        if (shown) options.show = maximum ? CliShow::Maximum : CliShow::Minimum;
    }
    PictureScene picture = SceneForOptions(options);
    if (picture.error) return EmptyGrid(entry);
    ExercisePlot plot;
    plot.scene = PlotSceneOf(picture);
    plot.scene.problem.grid = true;
    // Replaces the view SceneForOptions made for a window; the size below is taken from the new
    // view.
    plot.scene.view = ViewOfBox(entry.box);
    plot.scene.size = plot.scene.view.visible.size();
    plot.scene.overlay.wholePoints =
        shows == ExercisePlotShows::Answer && entry.kind == ExerciseKindName(ExerciseKind::Points);
    if (shown) {
        plot.markedCaption = shown->caption;
        if (shown->ends.empty())
            plot.marked = shown->points;
        else
            for (const OptimumAnswer::End& end : shown->ends) plot.marked.push_back(end.point);
    }
    return plot;
}

QPointF PictureAt(const PlotScene& scene, const std::array<double, 2>& world) {
    const View& view = scene.view.transform;
    return {view.originX + world[0] * view.pixelsPerUnit,
            view.originY - world[1] * view.pixelsPerUnit};
}
