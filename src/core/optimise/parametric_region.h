#pragma once
// The exact discussion of a problem whose rows (and perhaps objective) hold one parameter t:
// every row is A(t)·x + B(t)·y (relation) C(t) with A, B, C affine in t. The region's make-up
// (which rows meet at which corners, which lines are parallel, whether it is empty) changes
// only where two boundary lines turn parallel (a 2×2 determinant, quadratic in t), three meet
// at one point (a 3×3 determinant, cubic in t), a row loses x and y, or the objective turns
// parallel to a row or vanishes. Those critical values are found exactly (real_roots.h); each
// open piece between them is solved at a rational sample and each rational critical value at
// itself, by the ordinary exact solve, and the corners (two fixed rows meeting, by Cramer's
// rule), the area (the shoelace formula) and the optimum's value are rational functions of t
// on the piece. Neighbours that say the same are joined.

#include "optimise/parametric_objective.h"
#include "optimise/parametric_rows.h"
#include "optimise/polynomial.h"
#include "optimise/real_roots.h"
#include "optimise/region_numbers.h"
#include "optimise/steps_for_rows.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <string>
#include <vector>

struct ParametricProblem {
    char letter = 'a';
    std::vector<ParametricRow> rows; ///< every row with a line; a row without t has rate 0
    std::optional<ParametricObjective> objective;
};

/// The typed rows and objective read with the letter: rows without it and shorthand rows
/// as the add command reads them, rate 0. `error` and `errorRow` (a row's index, or nothing
/// for the objective) when something cannot be read so.
struct ParametricProblemReading {
    std::optional<ParametricProblem> problem;
    std::optional<std::string> error;
    std::optional<std::size_t> errorRow;
};
ParametricProblemReading ReadParametricProblem(std::span<const std::string> typedRows,
                                               std::optional<std::string_view> objective,
                                               char letter);

using FunctionPoint = std::array<RationalFunction, 2>;

/// Where one optimum is reached on a piece, in t.
struct DiscussedOptimum {
    ParametricOptimum::Kind kind = ParametricOptimum::Kind::None;
    std::vector<FunctionPoint> points; ///< Point: it; Segment: both ends; Ray: its start
    RationalFunction value;

    friend bool operator==(const DiscussedOptimum&, const DiscussedOptimum&) = default;
};

struct DiscussionPiece {
    std::optional<RealRoot> from, to; ///< nothing: no end that side
    bool closedFrom = false, closedTo = false;
    RegionShape shape = RegionShape::Empty;
    std::vector<FunctionPoint> corners; ///< counter-clockwise, as at the piece's sample
    /// For each corner the two rows (indices into ParametricProblem::rows) whose lines meet
    /// there; {-1, -1} at a single value, where the corner is a number.
    std::vector<std::array<int, 2>> cornerRows;
    std::optional<RationalFunction> area; ///< nothing: infinite
    DiscussedOptimum maximum, minimum;

    bool Single() const;
};

struct Discussion {
    std::vector<DiscussionPiece> pieces; ///< increasing, covering every value
    std::optional<std::string> refusal;  ///< why no exact discussion can be given
};

Discussion DiscussProblem(const ParametricProblem& problem);

/// "-1<a<2", "a=2", "a≥1+√2", "a 为任意实数".
std::string DiscussionRangeText(const DiscussionPiece& piece, char letter);

/// The report's lines: a heading, then one line a piece.
std::vector<std::string> DiscussionLines(const Discussion& discussion, char letter);

/// One piece of the discussion as the reports write it: exact texts, expressions in t.
struct DiscussionRowAnswer {
    std::optional<std::string> from, to; ///< "1+√2"; nothing: no end that side
    std::array<bool, 2> closed{};
    std::string range;              ///< "-1<a<2"
    std::string shape;              ///< as the region's numbers name it: "triangle", …
    std::string name;               ///< "三角形"
    std::vector<std::array<std::string, 2>> corners;
    std::optional<std::string> area; ///< nothing: infinite
    std::optional<ParametricOptimumAnswer> maximum, minimum; ///< nothing: none

    friend bool operator==(const DiscussionRowAnswer&, const DiscussionRowAnswer&) = default;
};

std::vector<DiscussionRowAnswer> DiscussionAnswers(const Discussion& discussion, char letter);
