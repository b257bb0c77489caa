#pragma once
// The plot of one worksheet exercise: its box (worksheet_description.h) filling a square
// picture, with an empty grid or the rows for the student, or for the key the rows, the
// objective line through the optimum shown and that optimum's points.

#include "plot_scene.h"
#include "worksheet/worksheet_description.h"

#include <array>
#include <string>
#include <vector>

/// What an exercise's plot shows.
enum class ExercisePlotShows {
    EmptyGrid, ///< axes and grid only: the student draws the rows
    Rows,      ///< the rows and their region, for the student to work on
    Answer,    ///< the key: the rows, the objective line at the optimum, its points marked
};

struct ExercisePlot {
    PlotScene scene;
    /// Key only: the points of the optimum shown, world units (segment and ray: the ends).
    std::vector<std::array<double, 2>> marked;
    /// Key only: "最大值 Zmax=8" and the like, for the optimum shown; empty when none.
    std::string markedCaption;
};

/// The exercise's plot; `folder` holds its problem file, read as lumeqa-cli --file reads it.
/// A file that cannot be read gives the empty grid.
ExercisePlot PlotOfExercise(const std::string& folder, const WorksheetEntry& entry,
                            ExercisePlotShows shows);

/// Pixel of a world point in the exercise's picture.
QPointF PictureAt(const PlotScene& scene, const std::array<double, 2>& world);
