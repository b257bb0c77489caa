#pragma once
// What a solve tells the window about the optimum: which optima exist, their values and the
// points where they are reached, in search coordinates (world units times the accuracy
// factor, the space of the window's search state and texts).

#include <string_view>
#include <vector>

/// A point in search coordinates.
struct SearchPoint {
    double X = 0;
    double Y = 0;
};

struct OptimumResult {
    bool HasMinimum = false;
    bool HasMaximum = false;
    /// Objective value at the optimum; meaningful only when the optimum exists.
    double BestMinValue = 0;
    double BestMaxValue = 0;
    /// Points where the optimum is reached, point 1 first; empty when there is none.
    std::vector<SearchPoint> MinPoints;
    std::vector<SearchPoint> MaxPoints;
    /// One of the four sentences that say which optima exist.
    std::string_view Sentence;
};

/// "有最小值和最大值", "有最小值,没有最大值", "有最大值,没有最小值" or "没有最小值和最大值".
std::string_view ResultSentence(bool hasMinimum, bool hasMaximum);

/// Said under the verdict when no point meets every row.
inline constexpr std::string_view kEmptyRegionSentence = "可行域是空集";
