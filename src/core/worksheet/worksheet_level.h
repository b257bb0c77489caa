#pragma once
// How large a worksheet's numbers may be at each level. Every exercise keeps to its level:
// the generator redraws what does not fit, and the tests check each exercise against these.

struct LevelLimits {
    int level = 1;
    /// Every corner of the region (and the fixed point of a slope or distance objective) has
    /// x and y in [cornerLow, cornerHigh].
    int cornerLow = 0;
    int cornerHigh = 6;
    /// Corners are whole numbers, or fractions with at most this denominator.
    int maxDenominator = 2;
    /// |A| and |B| of a row A·x + B·y ≤ C in lowest whole terms, and |C|.
    int maxRowCoefficient = 6;
    int maxRowConstant = 30;
    /// |a| and |b| (and the constant) of the objective.
    int maxObjectiveCoefficient = 3;
    /// Most rows of a region (membership rows apart).
    int maxRows = 4;
};

inline constexpr int kLowestLevel = 1;
inline constexpr int kHighestLevel = 3;

/// Level 1: corners in [0, 6], whole or halves, rows with coefficients up to 6 and constants
/// up to 30, objectives up to 3, at most 4 rows. Level 2: corners in [−3, 8], thirds
/// allowed, rows up to 9 and 60, objectives up to 5, 5 rows. Level 3: corners in [−6, 10],
/// quarters allowed, rows up to 12 and 100, objectives up to 8, 5 rows.
LevelLimits LimitsOfLevel(int level);
