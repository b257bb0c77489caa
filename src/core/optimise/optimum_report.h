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
    /// What the optimal points are when they are more than one (FaceText): the segment
    /// "连接点(x1,y1)和点(x2,y2)之间线段上的所有点", a ray, a line or a run of lattice points;
    /// empty for one point.
    std::string faceText;
    /// faceText as a sentence: "其解为" in front of a segment, ray or line.
    std::string faceSentence;
    bool showPointList = false;   ///< more than one point
    bool showFaceMessage = false; ///< show handleHint in an information dialog
};

/// The last item of a point list that holds only the first points of a longer run.
std::string MorePointsItem(const mpz_class& count);

/// The report of one optimum. points are the optimum's points in search coordinates (at least
/// one); value is the objective's value at point 1 in world units, offset included. With the
/// exact optimum, its face is named (FaceText); without it, two points outside lattice mode
/// are taken for a segment. With factors.fractions and the exact optimum the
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
