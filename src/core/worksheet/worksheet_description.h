#pragma once
// A worksheet as one JSON document: what lumeqa-cli hands to the picture program to lay out
// the worksheet and key PDFs, and what a script reads for the questions and answers.
//
//   {"format": "lumeqa-worksheet", "version": 1, "level": 1, "seed": "7", "plots": "grid",
//    "exercises": [{"number": 1, "kind": "real", "file": "exercise-01.lumeqa",
//                   "rows": ["x+y≤4", ...], "objective": "2x+y" (or absent),
//                   "question": "...", "box": [xmin, xmax, ymin, ymax],
//                   "keyArguments": ["--steps"], "key": "有最小值和最大值\n..."}]}

#include "exercise_generator.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::string_view kWorksheetFormat = "lumeqa-worksheet";
inline constexpr int kWorksheetVersion = 1;
/// The description's name in the worksheet's folder.
inline constexpr std::string_view kWorksheetDescriptionName = "worksheet.json";
inline constexpr std::string_view kWorksheetPdfName = "worksheet.pdf";
inline constexpr std::string_view kAnswerKeyPdfName = "answers.pdf";
/// Descriptions above this size are refused unread (200 exercises with steps take ~1 MB).
inline constexpr std::size_t kWorksheetDescriptionMaxBytes = 16u << 20;

/// What each exercise's plot on the worksheet shows.
enum class WorksheetPlots { Grid, Lines };

struct WorksheetEntry {
    int number = 1;
    std::string kind;
    std::string file; ///< the problem file's name in the same folder
    std::vector<std::string> rows;
    std::optional<std::string> objective;
    std::string question;
    PlotBox box;
    std::vector<std::string> keyArguments; ///< lumeqa-cli --file FILE <these> prints the key
    std::string key;
    bool operator==(const WorksheetEntry&) const = default;
};

struct WorksheetDescription {
    int level = 1;
    std::string seed; ///< decimal, as given
    WorksheetPlots plots = WorksheetPlots::Grid;
    std::vector<WorksheetEntry> exercises;
    bool operator==(const WorksheetDescription&) const = default;
};

/// "exercise-01.lumeqa": the problem file of exercise `number` (from 1) of `count`, numbered
/// with as many digits as the largest number, at least two.
std::string ExerciseFileName(int number, int count);

/// The description of generated exercises, each with its key.
WorksheetDescription DescribeWorksheet(const WorksheetRequest& request,
                                       const std::vector<Exercise>& exercises,
                                       WorksheetPlots plots);

/// UTF-8 JSON, two-space indented, keys in the order above.
std::string WriteWorksheetDescription(const WorksheetDescription& description);

struct WorksheetDescriptionRead {
    std::optional<WorksheetDescription> description;
    std::string error;
};

/// Reads a description; any fault refuses the whole of it with a message naming the fault.
WorksheetDescriptionRead ReadWorksheetDescription(std::string_view bytes);
