#pragma once
// The command line of lumeqa-cli, parsed into what the run needs. Plain C++: the tool answers
// without Qt, and the window program's picture mode reads the same options.

#include "worksheet/exercise_kind.h"
#include "worksheet/worksheet_description.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// Limits of --size, in pixels of the window's client area. The picture is held three times
/// while it is saved (plot bitmap, copy, encoded file), so the side is kept moderate.
inline constexpr int kCliMinSide = 64;
inline constexpr int kCliMaxSide = 4096;
inline constexpr int kCliDefaultWidth = 800;
inline constexpr int kCliDefaultHeight = 600;
/// Decimal places the window offers (小数位数为0 .. 小数位数为4).
inline constexpr int kCliMaxDecimals = 4;
/// Most threads --jobs takes.
inline constexpr int kCliMaxJobs = 256;
/// --export's name for standard output.
inline constexpr const char* kStandardStream = "-";

/// Which optimum the objective line is slid to before the picture is exported.
enum class CliShow { None, Minimum, Maximum };

/// A picture format asked for by --format.
enum class CliPictureFormat { ByName, Bmp, Jpeg, Png, Svg, Pdf };

struct CliOptions {
    bool integer = false;             ///< --integer: the integer command instead of the real one
    int precisionFactor = 1;          ///< --accuracy: 1 (off), 10 (0.1) or 100 (0.01)
    std::optional<int> decimalPlaces; ///< --decimals; unset keeps what the window would show
    bool json = false;
    bool fractions = false; ///< --fractions: exact values as fractions, as "分数" shows them
    bool corners = false;   ///< --corners: the corner-point table (text) or "corners" (JSON)
    bool steps = false;     ///< --steps: the solution steps (text) or "steps" (JSON)
    bool region = false;    ///< --region: the region's own numbers (text) or "region" (JSON)
    std::optional<std::string> parameter; ///< --param a=2: the objective's parameter
    /// --check, as often as given: a student's answer to judge; the texts together are one
    /// answer, as if joined with ";".
    std::vector<std::string> checks;
    /// --when, in the order given: conditions on the parameter's values.
    std::vector<std::string> when;
    bool checkHint = false; ///< --check-hint: a not-optimal point's reason names a better one
    std::string exportFile; ///< --export; empty: no picture; "-": standard output
    CliPictureFormat format = CliPictureFormat::ByName; ///< --format
    bool page = false; ///< --page: the PDF is the printed page (plot, rows, answer) on A4
    int width = kCliDefaultWidth;                       ///< --size, client area in pixels
    int height = kCliDefaultHeight;
    CliShow show = CliShow::None;
    std::optional<std::string> objective; ///< -z
    std::vector<std::string> constraints; ///< in the order given
    std::string batchFile;                ///< --batch FILE or "-"; empty: one problem
    std::optional<int> jobs; ///< --jobs: threads answering the batch; unset: every usable core
    std::string problemFile;              ///< --file PROBLEM.lumeqa; empty: none
    /// --rows-of: the corners of a convex polygon, whose rows are printed instead of a solve.
    std::optional<std::string> rowsOf;

    /// --worksheet N: N exercises written into --out instead of a solve.
    std::optional<int> worksheet;
    std::string outFolder;             ///< --out FOLDER
    std::optional<std::uint64_t> seed; ///< --seed; unset: one taken from the clock
    std::optional<std::vector<ExerciseKind>> kinds; ///< --kinds; unset: every kind
    std::optional<int> level;                       ///< --level 1..3; unset: 1
    std::optional<WorksheetPlots> plots;            ///< --plots grid|lines; unset: grid

    // Which of the settings the command line itself gave (a problem file fills the others).
    bool integerGiven = false;
    bool accuracyGiven = false;
    bool objectiveGiven = false;
};

struct CliParse {
    std::optional<CliOptions> options; ///< set when the command line is good
    bool helpRequested = false;        ///< --help or -h: print the usage and stop
    std::string error;                 ///< why the command line was refused
};

/// Parses the arguments after the program name. Options and constraints may be mixed; "--"
/// ends the options, so that a constraint such as -x+y<=2 can follow it. Long options take
/// their value as the next argument or after "=".
CliParse ParseCliArguments(const std::vector<std::string>& arguments);

/// True when --export writes a PDF: --format pdf, or no format and a name ending in ".pdf"
/// (any case).
bool ExportsPdf(const CliOptions& options);

/// The --check texts as one answer.
std::string JoinedCheckText(const CliOptions& options);

/// Checks the combinations the window itself would not allow or that have nothing to act on,
/// and that a --check answer can be read;
/// run once the options are complete (after a problem file has filled them in). An error text,
/// or empty.
std::string CheckCliCombination(const CliOptions& options);

/// The arguments that give exactly these options (constraints after "--").
std::vector<std::string> CliArgumentsFor(const CliOptions& options);

/// The usage text printed for --help and after a refused command line.
std::string CliUsage();
