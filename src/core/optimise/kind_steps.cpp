/*
 * Writes out the worked solution of a non-linear objective as a list of Chinese sentences.
 * KindSteps rebuilds the exact problem from the rows, solves it with SolveKind, and starts the
 * list with the region steps. KindWriter then appends the geometric meaning, the values at the
 * corners and the conclusion, reading one shared solution. The calls must keep this order, since
 * the section headings carry fixed numbers from 二 to 四.
 */
#include "optimise/kind_steps.h"

#include "optimise/equation_text.h"
#include "optimise/kind_solver.h"
#include "optimise/result_text.h"
#include "optimise/root_text.h"
#include "optimise/solution_steps.h"

namespace {

std::string Pair(const ExactPoint& p) { return JoinTexts({"(", Exact(p.x), ",", Exact(p.y), ")"}); }

bool Same(const ExactPoint& a, const ExactPoint& b) { return a.x == b.x && a.y == b.y; }

/// "(x-2)", "x", "(x+1/2)".
std::string Shifted(std::string_view letter, const mpq_class& by) {
    // A zero shift gives the bare letter. Otherwise the sign turns, so by = -1/2 gives the "+1/2"
    // form.
    if (by == 0)
        return std::string(letter);
    return JoinTexts({"(", LinearText({{1, std::string(letter)}}, -by), ")"});
}

// Keeps references to the text, objective and solution and a view of the rows, so these must
// outlive the writer; KindSteps holds them for its whole run.
class KindWriter {
public:
    KindWriter(std::span<const ExactInequality> rows, const std::string& text,
               const ParsedObjective& o, const KindSolution& s, bool lattice)
        : rows_(rows), text_(text), o_(o), s_(s), lattice_(lattice) {}

    void Meaning(std::vector<std::string>& out) const {
        out.emplace_back("二、目标函数的几何意义");
        const std::string fixed = JoinTexts({"P", Pair({o_.p, o_.q})});
        switch (o_.kind) {
        case ObjectiveKind::Slope: {
            const std::string slope =
                JoinTexts({Shifted("y", o_.q), "/", Shifted("x", o_.p)});
            // When the factor is 1 and the constant 0, z is the slope itself. Otherwise the slope
            // is named k and z is written in terms of it: factor 2 and constant 1 mean z is 2k
            // plus 1.
            const bool plain = o_.factor == 1 && o_.constant == 0;
            out.push_back(JoinTexts(
                {"z=", text_, plain ? "" : JoinTexts({"=", LinearText({{o_.factor, "k"}}, o_.constant)}),
                 plain ? "，" : JoinTexts({"，其中k=", slope, "，"}), "是可行域内的点(x,y)与定点",
                 fixed, "连线的斜率。"}));
            out.push_back(JoinTexts({"过定点", fixed, "作直线，让它绕P旋转，斜率在经过可行域的角点时取得最值；"
                                     "直线x=", Exact(o_.p), "上斜率不存在。"}));
            break;
        }
        case ObjectiveKind::Distance: {
            const std::string square =
                JoinTexts({Shifted("x", o_.p), "²+", Shifted("y", o_.q), "²"});
            // The rebuilt form is added only where it differs from the text as entered, so that
            // the sentence does not say the same thing twice. In the squared form a "+" is written
            // just for a positive constant, as a negative one brings its own minus sign.
            if (o_.root) {
                const std::string root = JoinTexts({"√(", square, ")"});
                out.push_back(JoinTexts({"z=", text_, text_ == root ? "" : "=" + root,
                                         "，是可行域内的点(x,y)到定点", fixed, "的距离。"}));
            }
            else
                out.push_back(JoinTexts({"z=", text_, text_ == square ? "" : "=", text_ == square ? "" : square,
                                         o_.constant == 0 ? "" : (o_.constant > 0 ? "+" : ""),
                                         o_.constant == 0 ? "" : Exact(o_.constant),
                                         "，其中", square, "是可行域内的点(x,y)到定点", fixed,
                                         "的距离的平方。"}));
            out.push_back(JoinTexts({"以", fixed, "为圆心作圆，半径由小变大，第一次和最后一次碰到可行域时取得最值。"}));
            break;
        }
        case ObjectiveKind::Abs: {
            // The distance to ax + by + c = 0 is |ax + by + c| / √(a² + b²), so z is that root
            // times d. With a = 3 and b = 4, n2 is 25 and z = 5d.
            const mpq_class n2 = o_.a * o_.a + o_.b * o_.b;
            const std::string line =
                JoinTexts({LinearText({{o_.a, "x"}, {o_.b, "y"}}, o_.constant), "=0"});
            out.push_back(JoinTexts({"z=", text_, "=", RootText(n2), "×d，其中d是可行域内的点(x,y)到直线 ",
                                     line, " 的距离（", RootText(n2), "=√(", Exact(o_.a), "²+",
                                     Exact(o_.b), "²)）。"}));
            out.push_back(JoinTexts({"作与直线 ", line, " 平行且距离相等的一对直线，它们向两侧移动时z增大。"}));
            break;
        }
        case ObjectiveKind::Linear:
            break;
        }
    }

    void Corners(std::vector<std::string>& out) const {
        out.emplace_back(lattice_ ? "三、先看实数可行域的角点" : "三、求最值");
        const auto& corners = s_.exact.region.corners;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const ExactPoint& c = corners[i];
            std::string name = CornerName(i);
            name += Pair(c);
            // KindValue would divide by zero here, so the corner gets its own sentence and the
            // loop moves on. The index still advances, which keeps the later corner names in step.
            if (o_.kind == ObjectiveKind::Slope && c.x == o_.p) {
                out.push_back(JoinTexts({"在角点", name, "处，分母为0，斜率不存在。"}));
                continue;
            }
            out.push_back(JoinTexts({"在角点", name, "处，z=", KindValueText(KindValue(o_, c), o_.root), "。"}));
        }
        if (!s_.exact.region.bounded)
            out.emplace_back("可行域无界，还要看沿无界方向z的变化。");
        // In lattice mode the minimum is the best lattice point, which need not be the nearest
        // point of the region, so the perpendicular argument would not fit.
        if (o_.kind == ObjectiveKind::Distance && !lattice_)
            NearestPoint(out);
        // An absolute value of 0 is reached just where the line itself meets the region.
        if (o_.kind == ObjectiveKind::Abs && !lattice_ && s_.exact.minimum.exists &&
            s_.exact.minimum.value == 0)
            out.emplace_back("直线与可行域有公共点，在这些点上z=0。");
    }

    void Answer(std::vector<std::string>& out) const {
        out.emplace_back(lattice_ ? "四、求整数最优解：逐列检查可行域内的整点" : "四、结论");
        // Must come before the two One calls: with nothing decided, the optima are unset and One
        // would claim that z has no minimum or maximum.
        if (!s_.undecided.empty()) {
            out.push_back(s_.undecided + "。");
            return;
        }
        One(out, s_.exact.minimum, s_.infimum, "最小值");
        One(out, s_.exact.maximum, s_.supremum, "最大值");
    }

private:
    std::span<const ExactInequality> rows_;
    const std::string& text_;
    const ParsedObjective& o_;
    const KindSolution& s_;
    bool lattice_;

    // Explains the nearest point by the first case that fits: P itself, a corner, or the foot of a
    // perpendicular on an edge. Corners are tested before edges because a corner lies on row lines
    // too, yet the segment from P to it need not be perpendicular to any of them.
    void NearestPoint(std::vector<std::string>& out) const {
        const ExactOptimum& m = s_.exact.minimum;
        const ExactPoint fixed{o_.p, o_.q};
        const ExactPoint* at = !m.points.empty() ? &m.points.front() : nullptr;
        if (!at)
            return;
        if (Same(*at, fixed)) {
            out.push_back(JoinTexts({"定点P", Pair(fixed), "在可行域内，最近的点就是P。"}));
            return;
        }
        for (const ExactPoint& c : s_.exact.region.corners)
            if (Same(c, *at)) {
                out.push_back(JoinTexts({"可行域上离P最近的点是角点", Pair(c), "。"}));
                return;
            }
        // Takes the first row whose line holds the point. If none of rows_ does, no sentence is
        // added.
        for (const ExactInequality& r : rows_)
            if (r.A * at->x + r.B * at->y == r.C) {
                const mpq_class n2 = r.A * r.A + r.B * r.B;
                // d is the signed numerator of the distance. For P = (0,0) and the line x + y = 2,
                // d is -2 and n2 is 2, so the distance |-2|/√2 is shown as the root of 4/2, which
                // is √2.
                const mpq_class d = r.A * o_.p + r.B * o_.q - r.C;
                out.push_back(JoinTexts({"过P作直线 ", BoundaryEquationText(r), " 的垂线，垂足", Pair(*at),
                                         "在可行域的边上；P到该直线的距离d=|", Exact(d), "|/",
                                         RootText(n2), "=", RootText(d * d / n2), "。"}));
                return;
            }
    }

    // Tells three cases apart: an optimum that is reached, a bound that is approached but not
    // reached, and neither of these. The bound goes through the same root handling as a reached
    // value.
    void One(std::vector<std::string>& out, const ExactOptimum& o,
             const std::optional<KindBound>& bound, std::string_view name) const {
        if (!o.exists) {
            if (bound)
                out.push_back(JoinTexts({"z没有", name, "：z可无限接近", KindValueText(bound->value, o_.root),
                                         "，但取不到。"}));
            else
                out.push_back(JoinTexts({"z没有", name, "。"}));
            return;
        }
        std::string where;
        // Long lists of ties are cut: with ten points, eight are written and "等" stands for the
        // rest.
        for (std::size_t i = 0; i < o.points.size() && i < 8; ++i)
            where += (i > 0 ? "、" : "") + Pair(o.points[i]);
        if (o.points.size() > 8)
            where += "等";
        out.push_back(JoinTexts({"z的", name, "为", KindValueText(o.value, o_.root), "，在", where,
                                 o.infinitelyMany ? "等无穷多个点" : "", "处取得。"}));
    }
};

} // namespace

std::vector<std::string> KindSteps(std::span<const std::string> rowTexts,
                                   std::span<const ExactInequality> rows,
                                   const std::string& objectiveText,
                                   const ParsedObjective& objective, bool lattice,
                                   int precisionFactor, bool naturals) {
    ExactProblem problem;
    int line = 0;
    for (const ExactInequality& r : rows)
        problem.rows.push_back({r, line++});
    // a = 1 gives 1·x + 0·y ≥ 0 and a = 0 gives 0·x + 1·y ≥ 0. These rows go to the solver only;
    // the region steps and the writer still receive the rows as passed in.
    if (naturals) // the quadrant the solve adds for natural numbers
        for (const mpq_class& a : {mpq_class(1), mpq_class(0)})
            problem.rows.push_back({ExactInequality{a, 1 - a, 0, Relation::GreaterEqual}, line++});
    problem.lattice = lattice;
    problem.precisionFactor = precisionFactor;
    const KindSolution solved = SolveKind(problem, objective);
    std::vector<std::string> out = RegionSteps(rowTexts, rows);
    const KindWriter writer(rows, objectiveText, objective, solved, lattice);
    writer.Meaning(out);
    writer.Corners(out);
    writer.Answer(out);
    return out;
}
