#pragma once
// The one solve of a problem, without a window. The window's solve and report commands, the
// command-line tool and its batch mode all go through here, so every rule has one home:
//
//   typed rows --EnterConstraint--> stored rows --solve command's rows--> SolveStoredRows
//   --> SolveOutcome (what the window keeps) --AnswerOptimum--> the report texts.
//
// Points are world units unless a name says search coordinates (world units times the
// accuracy factor, the space the window's search state and texts use).

#include "model/stated_answer.h"
#include "optimise/check_report.h"
#include "optimise/corner_table.h"
#include "optimise/exact_solver.h"
#include "optimise/kind_solution.h"
#include "optimise/optimum_report.h"
#include "optimise/optimum_result.h"
#include "optimise/condition_values.h"
#include "optimise/parametric_region.h"
#include "optimise/region_text.h"
#include "optimise/steps_for_rows.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct View;

/// The stored rows of the constraint list solved for an objective.
struct SolveRequest {
    std::span<const std::string> rows; ///< the constraint list as stored, in list order
    std::string_view objective;        ///< the objective text as the solve reads it
    int precisionFactor = 1;           ///< 1, 10 or 100
    WorldBox window;                   ///< the plotted window, for unending lattice optima
    /// When given: the rows with a line (no "∈"), already parsed, in list order and numbered
    /// from 0; their texts are then not read again. The solve takes them (moves them out).
    std::vector<ExactRow>* parsedLines = nullptr;
    /// The region's corners and rays in the outcome (the corner table reads them).
    bool describeRegion = true;
};

/// The exact side of one optimum, beside the doubles the window keeps.
struct ExactOptimumTexts {
    std::string value;                              ///< "23/2"
    std::vector<std::array<std::string, 2>> points; ///< exact world points, point 1 first
    std::vector<std::array<double, 2>> worldPoints; ///< their nearest doubles
};

struct SolveOutcome {
    bool objectiveAccepted = false; ///< false: "目标函数错误!" and nothing was solved
    Refusal objectiveRefusal;       ///< why the objective was refused
    bool latticeMode = false;
    /// Which optima exist, their values (nearest doubles, constant included), their points in
    /// search coordinates and the verdict sentence: the window's search state.
    OptimumResult result;
    ExactOptimumTexts minimum; ///< empty unless result.HasMinimum
    ExactOptimumTexts maximum; ///< empty unless result.HasMaximum
    /// The exact answer itself, with the region's corners (fractions, the corner-point table),
    /// and the objective it was found for.
    ExactSolution exact;
    ExactObjective objective;
    /// The objective as read: its kind and, for the non-linear kinds, its fixed point or line.
    ParsedObjective parsed;
    /// Non-linear kinds: the bounds approached but not reached (exact.infimum and
    /// exact.supremum are for linear objectives), and why a whole-number search on an
    /// unbounded region decided nothing.
    std::optional<KindBound> kindInfimum;
    std::optional<KindBound> kindSupremum;
    std::string undecided;
};

/// Decides the objective and, when it is accepted, solves exactly. Membership rows only
/// switch lattice mode; every other row is one line, in list order.
SolveOutcome SolveStoredRows(const SolveRequest& request);

/// The corner-point table of a solve, whatever the objective's kind: the table of the linear
/// objective (with the slope ranges of `rows`, the rows with a line in list order) or of the
/// slope, distance or absolute-value objective.
CornerTable CornerTableOf(const SolveOutcome& solved, std::string_view objectiveText,
                          CornerDisplay display, std::span<const ExactInequality> rows = {});

/// The corners of the real region with z there, for scripts, whatever the objective's kind.
std::vector<CornerAnswer> CornerAnswersOf(const SolveOutcome& solved);

/// The plotted window of a view over a client area of width × height pixels, in world units.
WorldBox PlottedWindow(const View& view, int width, int height);

/// One optimum as the minimum or maximum command reports it.
struct OptimumAnswer {
    double value = 0;         ///< the objective at the optimum, nearest double of `exact`
    std::string exact;        ///< the exact value, "23/2"
    std::string valueText;    ///< the value as shown, rounded to the decimal places
    std::string caption;      ///< "最小值 Zmin=..." or "最大值 Zmax=..."
    std::string pointCaption; ///< "通过点:(...)"
    std::vector<std::string> pointItems;       ///< "(x,y)" per point, point 1 first
    std::vector<std::array<double, 2>> points; ///< world units
    std::vector<std::array<std::string, 2>> pointsExact;
    /// The sentence naming every optimal point (FaceSentence): "其解为连接点(..)和点(..)之间线段上的
    /// 所有点", a ray, a line, "共4个最优整数解：…"; empty for one point.
    std::string faceSentence;
    /// "point", "separate" (two or more points no optimal segment joins: the farthest corners
    /// of a distance, both ends of an absolute value's range, tied whole-number points of a
    /// non-linear objective), "segment", "ray", "line" or "lattice".
    std::string face;
    bool infinite = false; ///< infinitely many optimal points
    /// One end of a segment or the start of a ray. `points` lists only the ends the optimum
    /// reaches (or a point inside the face when it reaches none); the ends list every end.
    struct End {
        std::array<double, 2> point; ///< world units, nearest doubles of `exact`
        std::array<std::string, 2> exact;
        /// False where a strict row cuts the end off, or where the objective is undefined
        /// there (the fixed point of a slope).
        bool included = true;
        friend bool operator==(const End&, const End&) = default;
    };
    std::vector<End> ends; ///< segment: both, in the order the sentence names them; ray: its start
    /// Ray and line: along the face; lattice: from one optimal point to the next. Exact texts.
    std::optional<std::array<std::string, 2>> direction;
    /// A bounded run of lattice points: first + k·step for k = 0 … count − 1, exact texts.
    struct Progression {
        std::array<std::string, 2> first;
        std::array<std::string, 2> step;
        std::string count; ///< decimal digits, any size
        friend bool operator==(const Progression&, const Progression&) = default;
    };
    std::optional<Progression> progression;

    friend bool operator==(const OptimumAnswer&, const OptimumAnswer&) = default;
};

/// A bound of the objective approached but not reached.
struct OpenBoundAnswer {
    std::string exact;    ///< "4", "7/2"
    std::string sentence; ///< "Z 可无限接近 4，但取不到（边界 x+y=4 为虚线）"

    friend bool operator==(const OpenBoundAnswer&, const OpenBoundAnswer&) = default;
};

/// The open bounds of a solve as the report writes them, in the decimals or fractions given.
std::optional<OpenBoundAnswer> AnswerOpenBound(const std::optional<OpenBound>& bound,
                                               DisplayFactors factors);

/// What is said under the verdict ("没有最小值和最大值" and the like), one sentence each, in
/// the order the report writes them: that the region is empty, then the bounds approached
/// but not reached, below and above.
std::vector<std::string> VerdictNotes(const SolveOutcome& outcome, DisplayFactors factors);

/// The open bounds of a solve, whatever the objective's kind: "Z 可无限接近 …，但取不到".
std::optional<OpenBoundAnswer> AnswerInfimum(const SolveOutcome& outcome, DisplayFactors factors);
std::optional<OpenBoundAnswer> AnswerSupremum(const SolveOutcome& outcome, DisplayFactors factors);

/// The texts of one optimum of a solve at the given decimal places, as the minimum and
/// maximum commands show them; nothing when the solve found no such optimum.
std::optional<OptimumReport> ReportOptimum(OptimumKind kind, const SolveOutcome& outcome,
                                           std::string_view objectiveText, DisplayFactors factors);

/// The report of one optimum of a solve at the given decimal places; nothing when the solve
/// found no such optimum.
std::optional<OptimumAnswer> AnswerOptimum(OptimumKind kind, const SolveOutcome& outcome,
                                           std::string_view objectiveText, DisplayFactors factors);

/// The shape of the optimal set into an answer: its face, whether it is infinite, the ends of
/// a segment or ray, its direction and, for a bounded run of lattice points, its progression.
void DescribeFace(OptimumAnswer& answer, const ExactOptimum& optimum);

/// Everything the tool reports of one problem.
struct ProblemAnswer {
    bool solved = false;                  ///< an objective was given and accepted
    /// With an objective: "linear" (also an objective with a parameter), "slope", "distance"
    /// or "abs".
    std::string kind;
    std::string sentence;                 ///< "有最小值和最大值" and the like
    bool integer = false; ///< a lattice search of whole numbers: the integer command, or a row
    int precisionFactor = 1;              ///< 1, 10 or 100
    std::vector<std::string> constraints; ///< the constraint list after the run
    std::optional<OptimumAnswer> minimum;
    std::optional<OptimumAnswer> maximum;
    /// Beside a missing minimum (maximum): the bound the values approach but never reach.
    std::optional<OpenBoundAnswer> infimum;
    std::optional<OpenBoundAnswer> supremum;
    /// The sentences under the verdict (VerdictNotes), as the text report writes them.
    std::vector<std::string> verdictNotes;
    /// Asked for with Problem::corners: the corner-point table as text, and the corners of the
    /// real region for scripts.
    std::optional<std::string> cornerTable;
    std::vector<CornerAnswer> corners;
    /// Asked for with Problem::steps: the solution steps, one line each.
    std::optional<std::vector<std::string>> steps;
    /// An objective with a parameter and no value for it: the answer for every value, and
    /// `sentence` introduces it.
    std::vector<ParametricRowAnswer> parametric;
    std::vector<std::string> parametricLines; ///< the same as the text report writes it
    /// Rows with a parameter and no value for it: the region and the optima for every value
    /// (with an objective `sentence` introduces it).
    std::vector<DiscussionRowAnswer> discussion;
    std::vector<std::string> discussionLines; ///< the same as the text report writes it
    /// Asked for with Problem::when: for which values of the parameter each condition holds.
    std::vector<ConditionAnswer> when;
    /// Asked for with Problem::region: the region's shape, corners, area and whole-number
    /// points, with or without an objective.
    std::optional<RegionAnswer> region;
    /// Asked for with Problem::check: the stated answer's verdict.
    std::optional<CheckAnswerReport> check;

    friend bool operator==(const ProblemAnswer&, const ProblemAnswer&) = default;
};

/// A whole problem as a user gives it to the window: rows typed one by one into the add
/// dialog, then the real or integer command, with the accuracy and decimal places chosen.
struct Problem {
    std::vector<std::string> constraints; ///< as typed, in order
    std::optional<std::string> objective; ///< unset: only the rows are stored
    bool integer = false;                 ///< the integer command instead of the real one
    int precisionFactor = 1;              ///< 1, 10 or 100
    std::optional<int> decimalPlaces;     ///< unset: 2, or what the accuracy moved them to
    WorldBox window;                      ///< the plotted window
    bool fractions = false;               ///< exact values written as fractions ("分数")
    bool corners = false;                 ///< add the corner-point table
    bool steps = false;                   ///< add the solution steps ("解题步骤")
    bool region = false;                  ///< add the region's own numbers ("区域信息")
    /// "a=2": the value of the objective's parameter; unset with a parameter in the
    /// objective: the answer for every value.
    std::optional<std::string> parameter;
    /// Conditions on the parameter ("max=3", "triangle"; model/parameter_condition.h), asked
    /// of a problem with a parameter and no value for it.
    std::vector<std::string> when;
    /// A student's answer to judge against the solve (read by ReadStatedAnswer); with
    /// checkHint a not-optimal point's reason names a better point.
    std::optional<std::vector<StatedOptimum>> check;
    bool checkHint = false;
};

struct RowRefusal {
    std::size_t index = 0; ///< position among Problem::constraints
    std::string message;   ///< the window's message
};

struct ProblemOutcome {
    std::vector<RowRefusal> refused;           ///< every refused row, in order
    std::optional<std::string> objectiveError; ///< "目标函数错误!" and the reason
    ProblemAnswer answer;                      ///< meaningful when ok()

    bool ok() const { return refused.empty() && !objectiveError; }
    /// The first message the window would show: the first refused row, else the objective's.
    std::string FirstError() const;
};

/// Why a typed objective cannot be solved, decided before any command acts, as the window's
/// message says it; nothing for an objective, for a blank text (the solve then answers with
/// nothing), and for an objective with one parameter, which a real solve answers with the
/// parameter's table (`wholeNumbers`: the parameter needs its value first).
std::optional<std::string> ObjectiveEntryRefusal(std::string_view typed, bool wholeNumbers);

/// Adds every row as the add command does, runs the solve command when an objective is given
/// and reports both optima. A refused row stops the problem before the solve: the window
/// would have shown its message and not stored the row.
ProblemOutcome SolveProblem(const Problem& problem);

/// Decimal factor shown after the run: the places asked for, else those an accuracy moves
/// the choice to (1 for 0.1, 2 for 0.01), else 2.
int DecimalFactorAfter(int precisionFactor, std::optional<int> decimalPlaces);
