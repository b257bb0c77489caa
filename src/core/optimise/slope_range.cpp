/*
 * Finds for which slopes of the objective line a corner stays optimal and says so in a Chinese
 * sentence. CornerSlopeRange turns the corner's two edge normals into two inequalities linear in
 * k, and Apply narrows one range by each, noting which row gave the end. SlopeRangeText looks
 * those rows up again to name the parallel edges, so it needs the same row list the edges were
 * taken from.
 */
#include "optimise/slope_range.h"

#include "optimise/equation_text.h"
#include "optimise/result_text.h"

namespace {
/// Applies α·k + β ≥ 0 to the range; `row` names the edge that gives the end.
void Apply(SlopeRange& range, const mpq_class& alpha, const mpq_class& beta, std::size_t row) {
    if (sgn(alpha) == 0) {
        // With α = 0 the slope drops out: the condition then holds for every k, or for none when β
        // < 0.
        if (sgn(beta) < 0)
            range.exists = false;
        return;
    }
    const mpq_class end = -beta / alpha;
    // Dividing by a negative α turns the inequality round, so the sign of α decides which end is
    // meant. On a tie the earlier row keeps the end.
    if (sgn(alpha) > 0) {
        if (!range.low || end > *range.low) {
            range.low = end;
            range.lowRow = row;
        }
    } else if (!range.high || end < *range.high) {
        range.high = end;
        range.highRow = row;
    }
}
} // namespace

SlopeRange CornerSlopeRange(const CornerEdges& edges, int bSign, bool maximum) {
    // The objective direction c = s·(−k, 1) must lie in the cone of n1 and n2 (its negative
    // for a minimum): cross(n1, c) ≥ 0 and cross(c, n2) ≥ 0, each linear in k.
    const int s = maximum ? bSign : -bSign;
    SlopeRange range;
    range.exists = true;
    // With n1 = (0,−1), n2 = (1,1) and s = 1 this gives k ≤ 0, then the next line k ≤ −1; the
    // tighter end −1 stays, with no lower end.
    Apply(range, s * edges.n1.y, s * edges.n1.x, edges.first);
    Apply(range, -s * edges.n2.y, -s * edges.n2.x, edges.second);
    if (range.low && range.high && *range.low > *range.high)
        range.exists = false;
    return range;
}

std::string SlopeRangeText(const SlopeRange& range, std::span<const ExactInequality> rows,
                           std::string_view pointName, int bSign, bool maximum) {
    const std::string_view optimum = maximum ? "最大值" : "最小值";
    const std::string_view keep = bSign > 0 ? "（y 的系数保持为正）" : "（y 的系数保持为负）";
    if (!range.exists)
        return JoinTexts(
            {"斜率无论取何值，z 都不会在点", pointName, "处取得", optimum, keep, "。"});
    std::string condition;
    if (range.low && range.high)
        condition = JoinTexts({Exact(*range.low), "<k<", Exact(*range.high)});
    else if (range.low)
        condition = JoinTexts({"k>", Exact(*range.low)});
    else if (range.high)
        condition = JoinTexts({"k<", Exact(*range.high)});
    std::string text =
        condition.empty()
            ? JoinTexts({"斜率 k 取任何值时，z 都仅在点", pointName, "处取得", optimum, keep, "。"})
            : JoinTexts({"斜率范围：当目标函数直线的斜率 k 满足 ", condition, " 时", keep,
                         "，z 仅在点", pointName, "处取得", optimum});
    std::string ends;
    // A row index is read only when its end exists; without an end it is still the default 0 and
    // names nothing.
    const auto end = [&](const std::optional<mpq_class>& k, std::size_t row) {
        if (!k)
            return;
        ends += ends.empty() ? "" : "或";
        ends +=
            JoinTexts({"k=", Exact(*k), "（与直线 ", BoundaryEquationText(rows[row]), " 平行）"});
    };
    end(range.low, range.lowRow);
    end(range.high, range.highRow);
    if (!condition.empty())
        text += ends.empty() ? "。" : JoinTexts({"；", ends, "时，有无穷多个最优解。"});
    return text;
}
