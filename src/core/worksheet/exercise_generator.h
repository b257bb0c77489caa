#pragma once
// Worksheet exercises generated from a seed. Each is built backwards from the answer its kind
// asks for: a convex polygon (or an open chain for a ray) with corners on a grid of whole
// numbers or simple fractions, its rows written as a textbook writes them
// (optimise/polygon_rows.h), and an objective chosen so that the one solve
// (optimise/solve_problem.h) gives that kind of answer. A draw that misses (a degenerate
// polygon, numbers beyond the level, an answer of another kind) is redrawn from the same
// random stream, so the same seed always gives the same exercises.

#include "exercise_kind.h"
#include "worksheet_level.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// The part of the plane an exercise's plot shows, in world units (whole numbers).
struct PlotBox {
    int xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    bool operator==(const PlotBox&) const = default;
};

struct Exercise {
    ExerciseKind kind = ExerciseKind::Real;
    int level = 1;
    /// The constraint list as the add command stores it, "x,y∈N" included where asked.
    std::vector<std::string> rows;
    std::optional<std::string> objective; ///< unset for the region's own questions
    std::string question;                 ///< what the student is asked, in Chinese
    PlotBox box;
};

struct WorksheetRequest {
    int count = 10;
    std::uint64_t seed = 1;
    std::vector<ExerciseKind> kinds; ///< taken in turn; empty: every kind
    int level = 1;
};

/// Most exercises one worksheet holds.
inline constexpr int kMaxWorksheetExercises = 200;

/// Exercise `index` (from 0) of the worksheet: its kind is the request's kinds in turn, and
/// its random stream depends only on the seed and the index.
Exercise GenerateExercise(const WorksheetRequest& request, int index);

/// The request's exercises, in order.
std::vector<Exercise> GenerateWorksheet(const WorksheetRequest& request);
