#pragma once
// The texts that report an optimum and the objective line, built from the search result.
// The window only puts them into its labels, list and dialog.

#include "optimise/exact_solver.h"
#include "optimise/optimum_result.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

enum class OptimumKind { Minimum, Maximum };

/// How results are shown: 10 to the power of the decimal places, the accuracy factor that
/// turns search coordinates into world units, and whether exact values are written as
/// fractions.
struct DisplayFactors {
    int decimalFactor = 100;
    int precisionFactor = 1;
    bool fractions = false;
};

struct OptimumReport {
    std::string valueCaption;            ///< "最小值 Zmin=2" or "最大值 Zmax=8"
    std::string pointCaption;            ///< "通过点:(0,2)", point 1
    std::string handleHint;              ///< objective, value and point 1 (and the segment)
    std::vector<std::string> pointItems; ///< "(x,y)" of every point, point 1 first
    /// "连接点(x1,y1)和点(x2,y2)之间线段上的所有点" when the optimum is a whole segment;
    /// empty otherwise.
    std::string segmentText;
    bool showPointList = false;      ///< more than one point
    bool showSegmentMessage = false; ///< show handleHint in an information dialog
};

/// The report of one optimum. points are the optimum's points in search coordinates (at least
/// one); value is the objective's value at point 1 in world units, offset included; a segment
/// is two points outside lattice mode. With factors.fractions and the exact optimum the
/// doubles came from (same points, same order), the value and the coordinates are written as
/// fractions; one whose fraction is too long keeps its decimal text.
OptimumReport BuildOptimumReport(OptimumKind kind, std::span<const SearchPoint> points,
                                 double value, std::string_view objectiveText, bool latticeMode,
                                 DisplayFactors factors, const ExactOptimum* exact = nullptr);

struct ObjectiveLineTexts {
    std::string handleHint; ///< "拖动目标函数" + objective + "=" + value
    std::string caption;    ///< "直线: " + objective + "= " + value
};

/// Texts of the objective line at a level, while it is set up or swept; value is the
/// objective's value along the line, offset included.
ObjectiveLineTexts ObjectiveLineTextsFor(std::string_view objectiveText, double value,
                                         int decimalFactor);
