#pragma once
// Objectives with one parameter: "ax+y", "x+ay", "(a+1)x-2y". The parameter is one letter
// other than x, y, z (the objective itself) and e (which the number reader takes for an
// exponent), and the objective's coefficients are linear in it. Solving then answers for every
// value of the parameter: the real line of values is cut where the objective line turns parallel to
// an edge or the objective vanishes, each piece is solved once at a sample value, and neighbouring
// pieces with the same answer are joined. Exact throughout; world units.

#include "model/exact_inequality.h"
#include "model/parameter_value.h"
#include "optimise/exact_solver.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct ParametricObjective {
    char letter = 'a';
    ExactObjective base; ///< the objective at parameter 0
    ExactObjective rate; ///< how each coefficient grows per unit of the parameter

    ExactObjective At(const mpq_class& t) const;
};

/// Whole numbers are searched for one objective line at a time: a parameter needs its value.
inline constexpr std::string_view kParameterNeedsValueMessage =
    "含参数的目标函数求整数解时，请先给出参数的值";


/// The objective read with its parameter; nothing when it is not linear in the parameter, or
/// not an objective ("目标函数错误!").
std::optional<ParametricObjective> ReadParametricObjective(std::string_view objectiveText,
                                                           char letter);

/// An objective written back as text the objective reader accepts: "2x+y", "3x/2-y+1".
std::string ObjectiveText(const ExactObjective& objective);


/// The objective text with its parameter set to the value `parameterText` gives ("a=2"), as
/// text the objective reader accepts; nothing when the value is malformed, names a letter
/// the objective does not hold, or the objective is not linear in it.
std::optional<std::string> InstanceObjective(std::string_view objectiveText,
                                             std::string_view parameterText);

/// Where one optimum is reached for a piece of the parameter's values.
struct ParametricOptimum {
    enum class Kind { None, Point, Segment, Ray, Line, Everywhere };
    Kind kind = Kind::None;
    std::vector<ExactPoint> points; ///< Point: it; Segment: both ends; Ray: its end; Line: a point
    /// Segment and Ray: for each of `points`, whether the optimum reaches it (a strict row may
    /// cut an end off).
    std::vector<bool> endReached;
    ExactPoint direction;           ///< Ray, Line: the shortest whole-number direction
    /// z there as valueBase + valueRate·t (Everywhere: the objective's constant).
    mpq_class valueBase, valueRate;

    bool SamePlace(const ParametricOptimum& other) const;
};

struct ParametricPiece {
    std::optional<mpq_class> from; ///< nothing: no lower end
    std::optional<mpq_class> to;   ///< nothing: no upper end
    bool closedFrom = false, closedTo = false;
    ParametricOptimum maximum, minimum;

    bool Single() const { return from && to && *from == *to; }
};

/// The answer for every value of the parameter, pieces in increasing order; they cover the
/// whole line and no two neighbours have the same answer.
std::vector<ParametricPiece> SolveParametric(std::span<const ExactInequality> rows,
                                             const ParametricObjective& objective);

/// "-1<a<2", "a=2", "a≥3", "a 为任意实数".
std::string PieceRangeText(const ParametricPiece& piece, char letter);

/// "在点(1,2)处取得，z=2a+3", "不存在", … For a single value the value is a number.
std::string ParametricOptimumText(const ParametricOptimum& optimum, const ParametricPiece& piece,
                                  char letter);

/// The pieces joined wherever the maximum (or the minimum) alone stays the same; the other
/// optimum is left as Kind::None. This answers "for which a is the maximum only at P".
std::vector<ParametricPiece> PiecesOf(const std::vector<ParametricPiece>& pieces, bool maximum);

/// The table as lines a reader follows: the heading, then under "最大值：" and "最小值：" one
/// line "  当 -1<a<2 时，在点(0,2)处取得，z=2。" for each piece of PiecesOf.
std::vector<std::string> ParametricTableLines(const std::vector<ParametricPiece>& pieces,
                                              const ParametricObjective& objective,
                                              std::string_view objectiveText);
