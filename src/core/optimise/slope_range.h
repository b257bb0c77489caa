#pragma once
// The slope range of an optimal corner: the slopes k of the objective line y = kx + z/b for
// which the corner stays the optimum, the sign of b kept. At an end the objective line is
// parallel to one of the corner's edges and the whole edge is optimal.

#include "optimise/corner_edges.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

struct SlopeRange {
    bool exists = false;           ///< some slope keeps the corner optimal
    std::optional<mpq_class> low;  ///< nothing: no lower end
    std::optional<mpq_class> high; ///< nothing: no upper end
    std::size_t lowRow = 0;        ///< the row whose edge gives the lower end
    std::size_t highRow = 0;       ///< the row whose edge gives the upper end
};

/// The slopes k for which the objective (−k·s)·x + s·y, s = bSign (±1), is largest
/// (`maximum`) or smallest at the corner with these edges.
SlopeRange CornerSlopeRange(const CornerEdges& edges, int bSign, bool maximum);

/// "当目标函数直线的斜率 k 满足 -1<k<0 时，z 仅在点 A 处取得最大值；k=-1（与直线 x+y=4 平行）
/// 或 k=0（与直线 y=0 平行）时有无穷多个最优解。" `pointName` names the corner ("A(4,0)").
std::string SlopeRangeText(const SlopeRange& range, std::span<const ExactInequality> rows,
                           std::string_view pointName, int bSign, bool maximum);
