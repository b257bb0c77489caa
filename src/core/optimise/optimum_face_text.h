#pragma once
// The words that name every optimal point, as a textbook answer says them: the whole segment,
// ray or line, the run of whole-number solutions, or the bound that is approached but never
// reached. Written from the exact solution in the current display, decimals or fractions;
// an equation or a count is never rounded.

#include "optimise/exact_solver.h"
#include "optimise/optimum_report.h"

#include <string>

/// A direction as the shortest whole-number vector: (3/2, 1) becomes "(3,2)".
std::string DirectionText(const ExactPoint& direction);

/// "x+y=4", "-x+2y=1", "y=2.5" ("y=5/2" with fractions). A constant that the decimal places
/// cannot show exactly makes the whole equation whole numbers instead: "3y=1".
std::string LineEquationText(const ExactLine& line, DisplayFactors display);

/// What the optimal points are, without the leading "其解为"; empty for a single point:
///   segment  "连接点(0,4)和点(4,0)之间线段上的所有点", with "（不含点(0,4)）" or
///   "（不含两个端点）"
///            for an end a strict row cuts off;
///   ray      "以点(0,2)为端点的射线上的所有点，射线的方向为(1,0)" ("（不含端点）" likewise);
///   line     "直线 y=2.5 上的所有点";
///   lattice  "共25001个最优整数解：(0,25000)，(1,24999)，…，(25000,0)", or, unending,
///            "有无穷多个最优整数解，例如(0,3)，(1,3)，(2,3)，…，相邻两个相差(1,0)，从点(0,3)起无限延续"
///            ("…，向两边无限延续" when they go on both ways); "最优解" in place of
///            "最优整数解" on a lattice of tenths or hundredths (display.precisionFactor).
std::string FaceText(const ExactOptimum& optimum, DisplayFactors display);

/// True when FaceText reads after "其解为" (a segment, a ray or a line).
bool FaceTextFollowsSolutionIntro(OptimumFace face);

/// FaceText as a sentence: "其解为" in front of a segment, a ray or a line.
std::string FaceSentence(const ExactOptimum& optimum, DisplayFactors display);

/// "Z 可无限接近 4，但取不到（边界 x+y=4 为虚线）".
std::string OpenBoundSentence(const OpenBound& bound, DisplayFactors display);
