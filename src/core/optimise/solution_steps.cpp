/*
 * Writes the worked solution of a linear problem as lines of text. Writer solves the problem twice
 * up front, once with the rows as given and once with strict rows closed: the closed solution
 * tells where the optimum lies, and the given one whether it is reached. Write then runs through
 * the region, the objective line, the minimum and maximum, and in lattice mode the grid points,
 * appending to one list as it goes. RegionSteps uses the same Writer for the first part alone.
 */
#include "optimise/solution_steps.h"

#include "optimise/corner_edges.h"
#include "optimise/equation_text.h"
#include "optimise/lattice_steps.h"
#include "optimise/result_text.h"
#include "optimise/slope_range.h"

#include <algorithm>
#include <optional>

namespace {

bool IsStrict(Relation r) {
    return r == Relation::Less || r == Relation::Greater;
}

// Coordinates are exact rationals, so equality needs no tolerance.
bool Same(const ExactPoint& a, const ExactPoint& b) {
    return a.x == b.x && a.y == b.y;
}

std::string PairText(const ExactPoint& p) {
    return JoinTexts({"(", Exact(p.x), ",", Exact(p.y), ")"});
}

/// A direction as the shortest whole-number vector.
std::string DirectionText(const ExactPoint& d) {
    // The vector goes in as the coefficients of a line with constant 0, which borrows that
    // function's scaling to whole numbers.
    const IntegerLine l = IntegerLineOf(d.x, d.y, 0);
    return JoinTexts({"(", l.a.get_str(), ",", l.b.get_str(), ")"});
}

// Relaxes < to ≤ and > to ≥ and leaves other relations alone. Order and count stay the same, so an
// index into the closed rows also fits the given ones.
std::vector<ExactInequality> Closed(std::span<const ExactInequality> rows) {
    std::vector<ExactInequality> closed(rows.begin(), rows.end());
    for (ExactInequality& row : closed) {
        if (row.relation == Relation::Less)
            row.relation = Relation::LessEqual;
        else if (row.relation == Relation::Greater)
            row.relation = Relation::GreaterEqual;
    }
    return closed;
}

// Numbers the rows by their position in the span and runs the exact solver once. The constructor
// calls it for the given and the closed rows, WriteLattice once more for the grid points.
ExactSolution Solve(std::span<const ExactInequality> rows, const ExactObjective& objective,
                    bool lattice, int precisionFactor, const WorldBox& window) {
    ExactProblem problem;
    for (std::size_t i = 0; i < rows.size(); ++i)
        problem.rows.push_back({rows[i], static_cast<int>(i)});
    problem.objective = objective;
    problem.lattice = lattice;
    problem.precisionFactor = precisionFactor;
    problem.window = window;
    return SolveExact(problem);
}

// Keeps references to the problem and to the output, and the problem itself holds spans, so these
// and the row data must outlive the Writer.
class Writer {
  public:
    Writer(const StepsProblem& problem, SolutionSteps& out)
        : p_(problem), out_(out), closedRows_(Closed(problem.rows)),
          real_(Solve(problem.rows, problem.objective, false, 1, problem.window)),
          closed_(Solve(closedRows_, problem.objective, false, 1, problem.window)) {}

    // An empty region ends the text after part one, so the later parts can count on at least one
    // feasible point. The minimum is written before the maximum, which also fixes the order of the
    // stored systems.
    void Write() {
        WriteRegion();
        if (real_.region.empty)
            return;
        WriteObjectiveLine();
        Line(p_.lattice ? "三、先求实数最优解" : "三、求最优解");
        WriteRealOptimum(false);
        WriteRealOptimum(true);
        if (p_.lattice)
            WriteLattice();
    }

    // Reads only the solution of the rows as given, not the objective, which lets RegionSteps call
    // it alone. Texts and rows are paired by index, so rowTexts needs at least as many entries as
    // rows.
    void WriteRegion() {
        const std::span<const std::string> texts = p_.rowTexts;
        const std::span<const ExactInequality> rows = p_.rows;
        const ExactRegion& region = real_.region;
        Line("一、作出可行域");
        Line("约束条件：");
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const std::string boundary = BoundaryEquationText(rows[i]);
            Line(JoinTexts({"  ", texts[i], "：边界直线 ", boundary,
                            IsStrict(rows[i].relation)
                                ? " 画成虚线（严格不等式，边界上的点不属于可行域）"
                                : " 画成实线"}));
        }
        if (region.empty) {
            Line("这些不等式没有公共解，可行域是空集，所以 z 既没有最大值也没有最小值。");
            return;
        }
        if (!region.corners.empty()) {
            std::string corners;
            for (std::size_t i = 0; i < region.corners.size(); ++i)
                corners += JoinTexts({i ? "，" : "", CornerName(i), PairText(region.corners[i])});
            Line(JoinTexts({"可行域的角点（按逆时针顺序）：", corners, "。"}));
        }
        // A bounded region can shrink to a point or a segment, and the corner count tells these
        // from a polygon. Below this branch the region is unbounded.
        if (region.bounded) {
            Line(region.corners.size() == 1   ? "可行域只有一个点。"
                 : region.corners.size() == 2 ? "可行域是一条线段。"
                                              : "可行域是以这些角点为顶点的凸多边形，是有界的。");
            return;
        }
        // Unbounded without a single ray means that no row limits the region, which leaves the
        // whole plane.
        if (region.rays.empty()) {
            Line("可行域是整个平面，向各个方向无限延伸。");
            return;
        }
        if (region.corners.empty()) {
            // A strip or a half-plane: its boundary lines are parallel and run both ways.
            const ExactPoint& d = region.rays.front().direction;
            Line(JoinTexts({"可行域没有角点，它沿方向 ", DirectionText(d), " 和 ",
                            DirectionText({-d.x, -d.y}), " 两头无限延伸。"}));
            return;
        }
        std::string rays;
        for (const ExactRegion::Ray& ray : region.rays)
            rays += JoinTexts({rays.empty() ? "" : "，", "从", NameOf(ray.from), "沿方向",
                               DirectionText(ray.direction)});
        Line(JoinTexts({"可行域无界：", rays, " 无限延伸。"}));
    }

  private:
    const StepsProblem& p_;
    SolutionSteps& out_;
    // Members are initialised in the order of declaration: closedRows_ has to stand before
    // closed_, whose solve reads it.
    std::vector<ExactInequality> closedRows_;
    ExactSolution real_;
    ExactSolution closed_;

    void Line(std::string text) { out_.lines.push_back(std::move(text)); }

    /// "A(4,0)" for a corner of the region, "(x,y)" for any other point.
    std::string NameOf(const ExactPoint& point) const {
        // The letter is the position in the closed region's corner list, so a corner that lies on
        // a dashed line still has a name. A point outside that list gets its coordinates alone.
        const auto& corners = closed_.region.corners;
        for (std::size_t i = 0; i < corners.size(); ++i)
            if (Same(corners[i], point))
                return CornerName(i) + PairText(point);
        return "点" + PairText(point);
    }

    std::string ZText() const { return JoinTexts({"z=", p_.objectiveText}); }

    void WriteObjectiveLine() {
        const ExactObjective& o = p_.objective;
        Line("二、把目标函数看成直线");
        if (sgn(o.b) != 0) {
            // Solves z = ax + by + c for y: y = (−a/b)x + z/b − c/b. For z = 2x + 4y + 8 the slope
            // is −1/2 and the intercept z/4 − 2.
            const mpq_class k = -o.a / o.b;
            const std::string intercept = LinearText({{1 / o.b, "z"}}, -o.constant / o.b);
            Line(JoinTexts({"由 ", ZText(),
                            " 得 y=", LinearText({{k, "x"}, {1 / o.b, "z"}}, -o.constant / o.b),
                            "，这是一组斜率为 ", Exact(k), " 的平行直线，纵截距为 ", intercept,
                            "。"}));
            Line(
                sgn(o.b) > 0
                    ? JoinTexts(
                          {"因为 y 的系数 ", Exact(o.b),
                           ">0，纵截距越大 z 越大：求最大值时把直线向上平移，求最小值时向下平移。"})
                    : JoinTexts({"因为 y 的系数 ", Exact(o.b),
                                 "<0，纵截距越大 z "
                                 "反而越小：求最大值时把直线向下平移，求最小值时向上平移。"}));
            return;
        }
        // Here b = 0, so a cannot be 0 by the rule on StepsProblem's objective, and dividing by it
        // is allowed.
        Line(JoinTexts({"由 ", ZText(), " 得 x=", LinearText({{1 / o.a, "z"}}, -o.constant / o.a),
                        "，这是一组竖直线（y 的系数为 0，斜率不存在）。"}));
        Line(sgn(o.a) > 0 ? "因为 x 的系数为正，直线越靠右 z "
                            "越大：求最大值时把直线向右平移，求最小值时向左平移。"
                          : "因为 x 的系数为负，直线越靠左 z "
                            "越大：求最大值时把直线向左平移，求最小值时向右平移。");
    }

    /// The direction the line is moved for this optimum, in words.
    std::string MoveWords(bool maximum) const {
        const ExactObjective& o = p_.objective;
        // Raising the line raises z only when the deciding coefficient is positive, so the two
        // signs are multiplied. A minimum with b = −3 gives (−1)·(−1) = 1, an upward move. When b
        // = 0 the sign of a decides between right and left.
        const int s = (maximum ? 1 : -1) * (sgn(o.b) != 0 ? sgn(o.b) : sgn(o.a));
        if (sgn(o.b) != 0)
            return s > 0 ? "向上平移" : "向下平移";
        return s > 0 ? "向右平移" : "向左平移";
    }

    // The sign of the change in z along d: 1 when z grows, 0 when it stays level, −1 when it
    // falls. The objective's constant has no part in a change, so it is left out.
    int Slope(const ExactPoint& d) const {
        return sgn(mpq_class(p_.objective.a * d.x + p_.objective.b * d.y));
    }

    // Two distinct points fix one line, so a row that holds both has that line as its boundary. If
    // several rows share it, the first in the list is named.
    std::optional<std::size_t> RowThrough(const ExactPoint& a, const ExactPoint& b) const {
        for (std::size_t i = 0; i < p_.rows.size(); ++i)
            if (OnBoundary(p_.rows[i], a) && OnBoundary(p_.rows[i], b))
                return i;
        return std::nullopt;
    }

    std::string SlopeWords() const {
        return sgn(p_.objective.b) != 0
                   ? JoinTexts({"斜率都是 ", Exact(-p_.objective.a / p_.objective.b)})
                   : std::string("都是竖直线");
    }

    // Tells the cases apart from the closed optimum: none at all, a value approached but not
    // reached, one corner, a segment, a ray, and last a whole line. Each case returns, so a later
    // one can rely on the earlier ones being ruled out.
    void WriteRealOptimum(bool maximum) {
        const std::string_view name = maximum ? "最大值" : "最小值";
        const ExactOptimum& real = maximum ? real_.maximum : real_.minimum;
        const ExactOptimum& closed = maximum ? closed_.maximum : closed_.minimum;
        Line(JoinTexts({"【", name, "】把直线", MoveWords(maximum), "："}));
        // The region is not empty here, so a closed region without an optimum means that z runs
        // off without end.
        if (!closed.exists) {
            WriteUnbounded(maximum, name);
            return;
        }
        // The optimal face of the closed region: its corners, and an unbounded edge along
        // which z stays the same.
        std::vector<ExactPoint> face;
        // Exact values make this comparison reliable. Since a and b are not both 0, at most two
        // corners of a convex region can share the optimal value.
        for (const ExactPoint& c : closed_.region.corners)
            if (p_.objective.Value(c) == closed.value)
                face.push_back(c);
        std::optional<ExactRegion::Ray> level;
        // A ray counts only if z is level along it and it starts at an optimal corner. Without
        // optimal corners the start is not tested.
        for (const ExactRegion::Ray& ray : closed_.region.rays)
            if (Slope(ray.direction) == 0 &&
                (face.empty() || std::any_of(face.begin(), face.end(), [&](const ExactPoint& c) {
                     return Same(c, ray.from);
                 })))
                level = ray;
        const std::string value = Exact(closed.value);
        // The closed rows have an optimum that the given rows miss. For z = x under x < 4 the
        // value 4 is approached, but each point with x = 4 lies on the dashed line.
        if (!real.exists) {
            std::string where;
            for (const ExactPoint& c : face)
                where += JoinTexts({where.empty() ? "" : "、", NameOf(c)});
            Line(JoinTexts({"z 可无限接近 ", value, "，但取到 ", value, " 的点",
                            where.empty() ? "" : " ", where,
                            "都在虚线边界上，不属于可行域，所以 z 没有", name, "。"}));
            return;
        }
        if (face.size() == 1 && !level) {
            WriteCorner(face.front(), maximum, name, value);
            return;
        }
        // The two optimal corners are the ends of an edge parallel to the objective, so first and
        // last in the list give the whole segment.
        if (face.size() >= 2) {
            const ExactPoint& from = face.front();
            const ExactPoint& to = face.back();
            const std::optional<std::size_t> edge = RowThrough(from, to);
            Line(JoinTexts({"目标函数直线与边界直线 ",
                            edge ? BoundaryEquationText(p_.rows[*edge]) : std::string(), " 平行（",
                            SlopeWords(), "），平移到与它重合时，线段 ", NameOf(from), NameOf(to),
                            " 上的每一点都使 z 取得", name, " ", value, "，有无穷多个最优解。"}));
            // The inside of the edge can be feasible while an end is cut off by another, strict
            // row, so each end is tested against the rows as given.
            for (const ExactPoint& c : {from, to})
                if (!SatisfiesRows(p_.rows, c))
                    Line(JoinTexts({"端点 ", NameOf(c), " 在虚线边界上，不属于可行域，不取。"}));
            return;
        }
        if (level && !face.empty()) {
            Line(
                JoinTexts({"目标函数直线与可行域的一条无界边平行（", SlopeWords(), "），z 在以 ",
                           NameOf(level->from), " 为端点、沿方向 ", DirectionText(level->direction),
                           " 的射线上处处取得", name, " ", value, "，有无穷多个最优解。"}));
            // The ray stays optimal without its start, as the points beyond it still reach the
            // value; only the end point has to be excluded in words.
            if (!SatisfiesRows(p_.rows, level->from))
                Line(JoinTexts(
                    {"端点 ", NameOf(level->from), " 在虚线边界上，不属于可行域，不取。"}));
            return;
        }
        // No corners: the best boundary line is optimal all along.
        const ExactPoint& point = closed.points.front();
        std::string line;
        for (const ExactInequality& row : p_.rows)
            if (OnBoundary(row, point)) {
                line = BoundaryEquationText(row);
                break;
            }
        Line(JoinTexts({"可行域没有角点；目标函数直线与边界直线 ", line, " 平行，z 在整条直线 ",
                        line, " 上取得", name, " ", value, "，有无穷多个最优解。"}));
    }

    void WriteCorner(const ExactPoint& corner, bool maximum, std::string_view name,
                     const std::string& value) {
        // Without a pair of edges there are no two lines to intersect, so the point and value are
        // stated and neither a system nor a slope range is written.
        const std::optional<CornerEdges> edges = EdgesAt(p_.rows, corner);
        if (!edges) {
            Line(JoinTexts(
                {"直线最后经过可行域的点是 ", NameOf(corner), "，z 的", name, "为 ", value, "。"}));
            return;
        }
        const ExactInequality& first = p_.rows[edges->first];
        const ExactInequality& second = p_.rows[edges->second];
        Line(JoinTexts({"直线最后经过可行域的点是 ", NameOf(corner), "，它是直线 ",
                        BoundaryEquationText(first), " 与直线 ", BoundaryEquationText(second),
                        " 的交点。"}));
        SolvedSystem system = SolveByElimination(IntegerLineOf(first.A, first.B, first.C),
                                                 IntegerLineOf(second.A, second.B, second.C));
        for (const std::string& step : system.lines)
            Line("  " + step);
        const ExactObjective& o = p_.objective;
        // Writes the substitution in full, zero terms included: z = 2x + 3y at (4,0) is 2·4 + 3·0
        // = 8. Only a zero constant is left out.
        std::string substituted = JoinTexts({FactorText(o.a), "×", FactorText(corner.x), "+",
                                             FactorText(o.b), "×", FactorText(corner.y)});
        if (sgn(o.constant) != 0)
            substituted += JoinTexts({"+", FactorText(o.constant)});
        Line(JoinTexts({"代入得 z 的", name, "为 z=", substituted, "=", value, "。"}));
        // A vertical objective line has no slope, so it gets no range. The sign of b goes along
        // because the range holds only while that sign is kept.
        if (sgn(o.b) != 0) {
            const SlopeRange range = CornerSlopeRange(*edges, sgn(o.b), maximum);
            Line(SlopeRangeText(range, p_.rows, NameOf(corner), sgn(o.b), maximum));
        }
        // Moved last, after its lines have been copied into the text. Only corner optima add a
        // system, so there may be fewer systems than optima.
        out_.systems.push_back(std::move(system));
    }

    void WriteUnbounded(bool maximum, std::string_view name) {
        const int outward = maximum ? 1 : -1;
        // One ray along which z changes the wanted way is proof enough, so the first such ray is
        // written and the search ends.
        for (const ExactRegion::Ray& ray : closed_.region.rays)
            if (Slope(ray.direction) == outward) {
                Line(JoinTexts({"从", NameOf(ray.from), "沿方向 ", DirectionText(ray.direction),
                                " 走时 z 无限", maximum ? "增大" : "减小", "，直线可以一直",
                                MoveWords(maximum), "而不离开可行域，所以 z 没有", name, "。"}));
                return;
            }
        // With no such ray the objective's own direction is used. Along (a,b) z grows by a² + b²
        // per step, which is above 0; the opposite direction serves the minimum.
        const ExactPoint direction{outward * p_.objective.a, outward * p_.objective.b};
        Line(JoinTexts({"可行域沿方向 ", DirectionText(direction), " 无限延伸，z 无限",
                        maximum ? "增大" : "减小", "，所以 z 没有", name, "。"}));
    }

    void WriteLattice() {
        const std::string_view grid = p_.precisionFactor == 1 ? "整点（坐标都是整数的点）"
                                      : p_.precisionFactor == 10 ? "坐标都是 0.1 的整数倍的点"
                                                                 : "坐标都是 0.01 的整数倍的点";
        Line(JoinTexts({"四、求整数最优解：在可行域内的", grid, "中找最优的"}));
        // Uses the given rows, not the closed ones, because a grid point on a dashed line is not
        // feasible.
        const ExactSolution lattice =
            Solve(p_.rows, p_.objective, true, p_.precisionFactor, p_.window);
        for (bool maximum : {false, true}) {
            const std::string_view name = maximum ? "最大值" : "最小值";
            const ExactOptimum& best = maximum ? lattice.maximum : lattice.minimum;
            const ExactOptimum& closed = maximum ? closed_.maximum : closed_.minimum;
            Line(JoinTexts({"【整数", name, "】"}));
            // There are two reasons for no answer, told apart by the closed real optimum: if it
            // exists, no grid point was found; if not, z has no bound.
            if (!best.exists) {
                Line(closed.exists ? "可行域内没有这样的点，所以没有整数最优解。"
                                   : JoinTexts({"z 在可行域内无限", maximum ? "增大" : "减小",
                                                "，在这些点中也没有", name, "。"}));
                continue;
            }
            // The scan steps need the real optimum as their starting level, so without one only
            // the value found is stated.
            if (!closed.exists) {
                Line(JoinTexts({"z 的", name, "为 ", Exact(best.value), "。"}));
                continue;
            }
            for (std::string& line : LatticeScanSteps(p_.rows, p_.objective, p_.precisionFactor,
                                                      maximum, closed.value, best))
                Line(std::move(line));
        }
    }
};

} // namespace

// Index 0 gives A, 25 gives Z, and 26 gives P27, as the number counts from 1.
std::string CornerName(std::size_t index) {
    if (index < 26)
        return std::string(1, static_cast<char>('A' + index));
    std::string name = "P";
    name += std::to_string(index + 1); // appended: GCC 12 misreads "P" + string as overlapping
    return name;
}

SolutionSteps WriteSolutionSteps(const StepsProblem& problem) {
    SolutionSteps steps;
    Writer(problem, steps).Write();
    return steps;
}

std::vector<std::string> RegionSteps(std::span<const std::string> rowTexts,
                                     std::span<const ExactInequality> rows) {
    // Any objective will do: only the region is written.
    SolutionSteps steps;
    const StepsProblem problem{rowTexts, rows, {1, 0, 0}, "x", false, 1, {}};
    Writer(problem, steps).WriteRegion();
    return steps.lines;
}
