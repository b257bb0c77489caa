#pragma once
// Problem files (".lumeqa"): the whole problem and its view as UTF-8 JSON that people and
// scripts can read and write. No Qt: the command line reads these files too.
//
//   {"format": "lumeqa", "version": 1,
//    "constraints": [{"text": "x+y≤4", "colour": "#0000ff"}, ...],
//    "objective": {"text": "2x+y", "on": true},
//    "accuracy": 1, "decimals": 2, "fractions": true, "parameter": "a=2", "grid": false,
//    "view": {"unit": 1, "pixelsPerUnit": 50, "origin": [400, 300]},
//             (and "largePrint": true, "wholePoints": true when those switches are on)
//    "notes": [{"text": "...", "x": 2, "y": 3, "unit": 1, "font": "...", "colour": "#000000"}]}
//
// Only "format", "version" and "constraints" are required; a missing key keeps the start-up
// value given by the defaults below. A file is read whole or not at all: any fault, in any
// row, refuses the file with one message that names it.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::string_view kProblemFileFormat = "lumeqa";
inline constexpr int kProblemFileVersion = 1;
inline constexpr std::string_view kProblemFileExtension = ".lumeqa";
/// Files above this size are refused unread: a problem of thousands of rows fits in a few
/// hundred kilobytes.
inline constexpr std::size_t kProblemFileMaxBytes = 4u << 20;
/// Arrays and objects nested deeper than this are refused (the format itself needs 3).
inline constexpr int kProblemFileMaxDepth = 16;

struct ProblemRow {
    std::string text;               ///< as the list shows it (the add command's stored form)
    std::string colour = "#0000ff"; ///< "#rrggbb"
    bool operator==(const ProblemRow&) const = default;
};

struct ProblemNote {
    std::string text;
    double x = 0;     ///< grid steps right of the origin
    double y = 0;     ///< grid steps above the origin
    int unit = 1;     ///< the axis unit the note belongs to
    std::string font; ///< the font in the window toolkit's own description; empty: the default
    std::string colour = "#000000";
    bool operator==(const ProblemNote&) const = default;
};

/// The view. A value the file leaves out is the window's start-up value, which depends on
/// the screen and the window size, so only the window can fill it in.
struct ProblemView {
    int unit = 1;                        ///< axis unit: 1, 10, 100, 1000 or 10000
    std::optional<double> pixelsPerUnit; ///< pixels per world unit, > 0
    std::optional<int> originX, originY; ///< pixels of the client area
    bool largePrint = false;             ///< the "大字" view: lines and labels 1.5 times
    bool wholePoints = false;            ///< "显示整点": the region's whole-number points marked
    bool operator==(const ProblemView&) const = default;
};

struct ProblemFile {
    std::vector<ProblemRow> rows;
    std::string objectiveText = "2x+y";
    bool objectiveOn = false;
    int precisionFactor = 1; ///< accuracy 1, 0.1, 0.01 stored as 1, 10, 100
    int decimals = 2;        ///< decimal places shown, 0..4
    bool fractions = false;  ///< "分数": results written as fractions; written only when true
    /// The value of the problem's parameter ("a=2", as ReadParameterValue reads it); written
    /// only when set.
    std::optional<std::string> parameter;
    bool grid = false;
    ProblemView view;
    std::vector<ProblemNote> notes;
    bool operator==(const ProblemFile&) const = default;
};

/// Either the file's problem or the message that says, in Chinese and naming the file, why
/// it cannot be opened.
struct ProblemFileRead {
    std::optional<ProblemFile> file;
    std::string error;
    bool ok() const { return file.has_value(); }
};

/// Reads a problem file's bytes. `fileName` is used only in the message.
ProblemFileRead ReadProblemFile(std::string_view bytes, std::string_view fileName);

/// Reads the file at `path` (at most kProblemFileMaxBytes; a larger file is refused unread).
ProblemFileRead LoadProblemFile(const std::string& path);

/// The file's text: UTF-8 JSON, two-space indented, keys in the documented order, non-ASCII
/// text written as it is. Reading it back gives an equal ProblemFile.
std::string WriteProblemFile(const ProblemFile& file);

/// The message for a file that cannot be opened because of `reason`.
std::string ProblemFileErrorText(std::string_view fileName, std::string_view reason);

/// True for "#rrggbb" with six hexadecimal digits (either case).
bool IsColourText(std::string_view text);
