#pragma once
// The solution steps and the parameter's table for a constraint list as stored, the entry
// the tool, its batch mode and the window share.

#include "optimise/exact_solver.h"
#include "optimise/parametric_objective.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// The rows with a line, beside their stored texts (membership rows left out).
struct StoredLines {
    std::vector<std::string> texts;
    std::vector<ExactInequality> rows;
};
StoredLines LinesOf(std::span<const std::string> storedRows);

/// The steps for the stored rows and an objective as the solve reads it (letters lowered);
/// for an objective with a parameter, the region and then the parameter's table. Empty when
/// the objective is refused.
std::vector<std::string> StepsForStoredRows(std::span<const std::string> storedRows,
                                            std::string_view objective, int precisionFactor,
                                            const WorldBox& window);

/// One optimum of a row of the parameter's table as the reports write it.
struct ParametricOptimumAnswer {
    /// "point", "segment", "ray", "line", "everywhere"; the JSON writes it as "face", the
    /// word every other optimum uses, and as "kind" as it always has.
    std::string face;
    std::vector<std::array<std::string, 2>> points;
    /// Segment and ray: for each of `points` (the ends), whether the optimum reaches it.
    std::vector<bool> endsIncluded;
    std::optional<std::array<std::string, 2>> direction;
    std::string value; ///< exact; in the parameter for an interval ("2a+3")
    std::string text;  ///< the table's sentence

    friend bool operator==(const ParametricOptimumAnswer&,
                           const ParametricOptimumAnswer&) = default;
};

struct ParametricRowAnswer {
    std::optional<std::string> from, to; ///< exact; nothing for an open end at infinity
    std::array<bool, 2> closed{};
    std::string range;                                       ///< "-1<a<2"
    std::optional<ParametricOptimumAnswer> maximum, minimum; ///< nothing: none

    friend bool operator==(const ParametricRowAnswer&, const ParametricRowAnswer&) = default;
};

std::vector<ParametricRowAnswer> ParametricAnswers(const std::vector<ParametricPiece>& pieces,
                                                   char letter);
