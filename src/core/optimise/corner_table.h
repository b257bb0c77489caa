#pragma once
// The corner-point method as it is taught: every corner of the feasible region with the
// objective's value there, the smallest and the largest marked; for an unbounded region what
// z does along each unbounded edge. In whole-number mode the optimal lattice points come
// first and the corners of the real region follow for comparison. Built from the exact
// solution and written in the current display, decimals or fractions.

#include "optimise/exact_solver.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct CornerDisplay {
    int decimalFactor = 100; ///< 10 to the power of the decimal places
    bool fractions = false;  ///< exact values as fractions
};

struct CornerRow {
    ExactPoint point; ///< world units
    mpq_class z;      ///< the objective there, constant included
    std::string x, y, zText;
    std::string mark; ///< "最小", "最大", "最小、最大" or empty
};

struct CornerSection {
    std::string title;
    std::vector<CornerRow> rows;
};

struct CornerTable {
    std::string zHeading; ///< "z=" and the objective as typed
    std::vector<CornerSection> sections;
    std::vector<std::string> notes; ///< sentences shown below the rows
};

inline constexpr std::string_view kMinimumMark = "最小";
inline constexpr std::string_view kMaximumMark = "最大";

/// The table of a solved problem. `lattice` says whether the solve looked for lattice
/// points; the objective is the one the solution was found for. Given the rows (with a line,
/// in list order), each corner that is the only real optimum gets a note with its slope
/// range.
CornerTable BuildCornerTable(const ExactSolution& solution, const ExactObjective& objective,
                             std::string_view objectiveText, bool lattice, CornerDisplay display,
                             std::span<const ExactInequality> rows = {});

/// The table as tab-separated text for a worksheet: each section's title, a heading line
/// (x, y, z, mark) and its rows; then the notes. Sections and notes are set apart by an empty
/// line; every line ends in "\n".
std::string CornerTableTsv(const CornerTable& table);

/// The objective line put through a corner, written as the drag writes its line: the
/// equation "直线: 3x+2y= 23/2", the point "通过点:(5/2,3)" and the handle's hint.
struct CornerLineTexts {
    std::string caption;
    std::string pointCaption;
    std::string handleHint;
};

/// z is the objective's value at the corner, constant included.
CornerLineTexts CornerLineTextsFor(std::string_view objectiveText, const ExactPoint& corner,
                                   const mpq_class& z, CornerDisplay display);

/// One corner of the region for scripts: the nearest doubles beside the exact texts.
struct CornerAnswer {
    std::array<double, 2> point{};    ///< world units
    std::array<std::string, 2> exact; ///< "5/2", "3"
    double z = 0;                     ///< the objective there, constant included
    std::string zExact;               ///< "23/2"

    friend bool operator==(const CornerAnswer&, const CornerAnswer&) = default;
};

/// The corners of the real region in the table's order (counter-clockwise from the
/// lowest-left), whatever the mode.
std::vector<CornerAnswer> CornerAnswers(const ExactSolution& solution,
                                        const ExactObjective& objective);
