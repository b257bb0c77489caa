#pragma once
// A student's stated answer judged against the exact solve of the same problem: right, or
// what is wrong with it, said without giving the answer away. The window's check and
// `lumeqa-cli --check` both come here, so the judgement and its sentences have one home.
//
// Every stated point is substituted into the rows exactly; a stated segment, ray or line is
// judged by enough of its points to decide it (three points of one line where the objective
// takes one value make it constant along that line, for every kind of objective), and by
// whether it runs out of the region. A stated segment or ray may end on a dashed boundary or
// at a slope's fixed point: it then means its points that are in the region, as the answer
// names such a face.

#include "model/stated_answer.h"
#include "optimise/check_report.h"
#include "optimise/exact_solver.h"
#include "optimise/solve_problem.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

enum class CheckReasonKind {
    OutsideRegion,   ///< a stated point (or a point of a stated face) breaks a row
    NotWhole,        ///< whole numbers (or tenths, hundredths) asked for, a point is not one
    UndefinedAt,     ///< the objective has no value at a stated point (a slope on x = a)
    ValueMismatch,   ///< the stated value is not the objective's value at a stated point
    WrongValue,      ///< the stated value is not the optimum's value
    NotOptimal,      ///< a stated point of the region is not optimal: a better point exists
    NotAllPoints,    ///< the optimum is reached at more points than those stated
    BoundNotReached, ///< the stated value is a bound the objective approaches but never takes
    HasOptimum,      ///< "none" stated where the optimum exists
    NoOptimum,       ///< an optimum stated where there is none
    Undecided,       ///< the whole-number search decided nothing, so nothing can be judged
};

/// The stable name scripts read: "outside_region", "not_whole", "undefined_at_point",
/// "value_mismatch", "wrong_value", "not_optimal", "not_all_points", "bound_not_reached",
/// "has_optimum", "no_optimum", "undecided".
std::string_view CheckReasonName(CheckReasonKind kind);

struct CheckReason {
    CheckReasonKind kind = CheckReasonKind::WrongValue;
    StatedSide side = StatedSide::Maximum;
    /// The point at fault, world units: a stated point, or a point of a stated face.
    std::optional<ExactPoint> point;
    /// OutsideRegion: the row broken, its index in the constraint list and its text.
    std::optional<std::size_t> rowIndex;
    std::string rowText;
    /// NotOptimal: a point of the region where the objective is better, shown on request.
    std::optional<ExactPoint> better;
};

struct AnswerVerdict {
    bool right = false;
    std::vector<CheckReason> reasons; ///< empty exactly when right, in the order stated
};

/// What the judgement needs of a solve beside the outcome.
struct CheckContext {
    std::span<const std::string> rows; ///< the constraint list as stored and solved
    int precisionFactor = 1;           ///< 1, 10 or 100: the lattice step in lattice mode
};

/// Judges each stated optimum against the solve. The outcome must be of an accepted objective.
AnswerVerdict CheckAnswer(const SolveOutcome& solved, const CheckContext& context,
                          std::span<const StatedOptimum> stated);

/// The sentence for one reason, in Chinese, naming the side, the point and the row but never
/// the optimum; with `hint` a better point is named where there is one. Points are written as
/// the display writes them (factors.precisionFactor names the step of a lattice search).
std::string CheckReasonSentence(const CheckReason& reason, bool hint, DisplayFactors factors);

/// "答案正确。" or "答案不正确。": the first line of the check's report.
std::string_view CheckVerdictSentence(const AnswerVerdict& verdict);

/// The verdict as the reports write it: each reason's name, side, sentence and points; a
/// better point only with `hint`.
CheckAnswerReport ReportCheck(const AnswerVerdict& verdict, bool hint, DisplayFactors factors);
