#include "optimise/lattice_steps.h"

#include "optimise/corner_edges.h"
#include "optimise/equation_text.h"
#include "optimise/result_text.h"
#include "optimise/exact_rounding.h"
#include "optimise/optimum_face_text.h"

#include <optional>

namespace {

std::string PairText(const ExactPoint& p) {
    return JoinTexts({"(", Exact(p.x), ",", Exact(p.y), ")"});
}

/// The level lines z = const in lattice steps: z = constant + sign·λ·h·w at the lattice
/// points (i·h, j·h) with p·i + q·j = w, (p, q) coprime.
struct Levels {
    mpz_class p, q;
    mpq_class step; ///< λ·h: z changes by sign·step from one level to the next
    int sign = 1;   ///< +1 scanning a maximum downwards, −1 a minimum upwards
    mpq_class h;    ///< the lattice spacing
};

Levels LevelsOf(const ExactObjective& objective, int precisionFactor, bool maximum) {
    Levels l;
    l.sign = maximum ? 1 : -1;
    l.h = mpq_class(1, precisionFactor);
    mpz_class scale;
    mpz_lcm(scale.get_mpz_t(), objective.a.get_den_mpz_t(), objective.b.get_den_mpz_t());
    l.p = mpq_class(objective.a * scale).get_num() * l.sign;
    l.q = mpq_class(objective.b * scale).get_num() * l.sign;
    mpz_class g;
    mpz_gcd(g.get_mpz_t(), l.p.get_mpz_t(), l.q.get_mpz_t());
    l.p /= g;
    l.q /= g;
    l.step = mpq_class(g, scale) * l.h;
    l.step.canonicalize();
    return l;
}

/// The lattice points of one level inside the closed region: (i0 + q·u, j0 − p·u) for u in
/// [low, high] (an end missing where the region is unbounded along the level).
struct LevelPoints {
    bool empty = false;
    mpz_class i0, j0;
    std::optional<mpz_class> low, high;
};

LevelPoints PointsOnLevel(std::span<const ExactInequality> rows, const Levels& l,
                          const mpz_class& w) {
    LevelPoints out;
    mpz_class g, s, t;
    mpz_gcdext(g.get_mpz_t(), s.get_mpz_t(), t.get_mpz_t(), l.p.get_mpz_t(), l.q.get_mpz_t());
    out.i0 = s * w;
    out.j0 = t * w;
    std::optional<mpq_class> low, high;
    for (const ExactInequality& row : rows) {
        const mpq_class base = l.h * (row.A * out.i0 + row.B * out.j0);
        const mpq_class slope = l.h * (row.A * l.q - row.B * l.p);
        const mpq_class room = row.C - base; // row holds (closed) when slope·u rel room
        const bool below = row.relation == Relation::Less || row.relation == Relation::LessEqual;
        const bool above =
            row.relation == Relation::Greater || row.relation == Relation::GreaterEqual;
        const auto bound = [&](bool upper) { // slope·u ≤ room (upper) or ≥ room
            if (sgn(slope) == 0) {
                if (upper ? sgn(room) < 0 : sgn(room) > 0)
                    out.empty = true;
                return;
            }
            const mpq_class end = room / slope;
            if (upper == (sgn(slope) > 0)) {
                if (!high || end < *high)
                    high = end;
            } else if (!low || end > *low) {
                low = end;
            }
        };
        if (below || row.relation == Relation::Equal)
            bound(true);
        if (above || row.relation == Relation::Equal)
            bound(false);
    }
    if (low)
        out.low = CeilOf(*low);
    if (high)
        out.high = FloorOf(*high);
    if (out.low && out.high && *out.low > *out.high)
        out.empty = true;
    return out;
}

ExactPoint PointAt(const Levels& l, const LevelPoints& points, const mpz_class& u) {
    return {l.h * (points.i0 + l.q * u), l.h * (points.j0 - l.p * u)};
}

/// One level's sentence; `found` is set when a lattice point of the region lies on it.
std::string LevelText(std::span<const ExactInequality> rows, const ExactObjective& objective,
                      const Levels& l, const mpz_class& w, std::string_view pointWord,
                      bool& found) {
    const mpq_class z = objective.constant + l.sign * l.step * w;
    const std::string head = JoinTexts(
        {"z=", Exact(z), "：直线 ",
         LineEquationText(IntegerLineOf(objective.a, objective.b, z - objective.constant)), " "});
    const LevelPoints points = PointsOnLevel(rows, l, w);
    found = false;
    if (points.empty)
        return JoinTexts({head, "与可行域的公共部分上没有", pointWord, "。"});
    // Start at the lower end, or nearest u = 0 where the level runs on without end.
    const bool backwards = !points.low && points.high && *points.high < 0;
    const mpz_class first = points.low ? *points.low : (backwards ? *points.high : mpz_class(0));
    std::string tried;
    int shown = 0;
    for (mpz_class u = first; shown < kShownLatticePoints; backwards ? --u : ++u) {
        if ((points.high && u > *points.high) || (points.low && u < *points.low))
            break;
        const ExactPoint p = PointAt(l, points, u);
        const bool holds = SatisfiesRows(rows, p);
        tried += JoinTexts(
            {tried.empty() ? "" : "，", PairText(p), holds ? "" : "（在虚线上，不属于可行域）"});
        ++shown;
        if (holds) {
            found = true;
            break;
        }
    }
    std::string text = JoinTexts({head, "在可行域中的部分上的", pointWord, "：", tried});
    if (!found && points.low && points.high) {
        const mpz_class count = *points.high - *points.low + 1;
        if (count > shown)
            text += JoinTexts({"，…（共 ", count.get_str(), " 个）"});
    }
    return text + (found ? "，在可行域内。" : "。");
}
} // namespace

std::vector<std::string> LatticeScanSteps(std::span<const ExactInequality> rows,
                                          const ExactObjective& objective, int precisionFactor,
                                          bool maximum, const mpq_class& realBound,
                                          const ExactOptimum& lattice) {
    std::vector<std::string> lines;
    const Levels l = LevelsOf(objective, precisionFactor, maximum);
    const mpz_class top = FloorOf(l.sign * (realBound - objective.constant) / l.step);
    const mpz_class last = FloorOf(l.sign * (lattice.value - objective.constant) / l.step);
    const std::string_view way = maximum ? "从实数最大值往下" : "从实数最小值往上";
    const std::string spacing = l.step == 1 ? std::string("1") : Exact(l.step);
    const std::string_view pointWord = precisionFactor == 1 ? "整点" : "这些点";
    lines.push_back(JoinTexts(
        {pointWord, "处 z 只取相隔 ", spacing, " 的值，", way, "逐个检查这些值对应的直线："}));
    const mpz_class levels = top - last + 1;
    const auto show = [&](const mpz_class& w) {
        bool found = false;
        lines.push_back(LevelText(rows, objective, l, w, pointWord, found));
    };
    if (levels <= kShownLevels) {
        for (mpz_class w = top; w >= last; --w)
            show(w);
    } else {
        for (mpz_class w = top; w > top - (kShownLevels - 1); --w)
            show(w);
        lines.push_back(JoinTexts({"……（其间共 ", mpz_class(levels - kShownLevels).get_str(),
                                   " 条直线上也都没有可行域内的", pointWord, "）"}));
        show(last);
    }
    const std::string_view which = maximum ? "最大值" : "最小值";
    if (lattice.face == OptimumFace::Lattice) {
        // A tie is said as the answer says it: every optimal point, with their count.
        const DisplayFactors exact{1, precisionFactor, true};
        lines.push_back(JoinTexts({"所以", FaceText(lattice, exact), "，z 的", which, "为 ",
                                   Exact(lattice.value), "。"}));
        return lines;
    }
    lines.push_back(JoinTexts({"所以整数最优解为 ", PairText(lattice.points.front()), "，z 的",
                               which, "为 ", Exact(lattice.value), "。"}));
    return lines;
}
