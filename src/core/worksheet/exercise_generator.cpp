#include "exercise_generator.h"

#include "exercise_key.h"
#include "seeded_random.h"
#include "model/exact_inequality.h"
#include "optimise/polygon_rows.h"
#include "optimise/region_numbers.h"
#include "optimise/whole_number_rows.h"

#include <gmpxx.h>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {
/// How far outside the corners' range a slope's or distance's fixed point may lie.
constexpr int kFixedPointReach = 2;
/// The region's whole-number points a points question asks to count, at most.
constexpr int kMaxCountedPoints = 40;
/// The plot shows at least this many units each way, and a unit beyond the region.
constexpr int kMinPlotSpan = 5;
constexpr int kPlotMargin = 1;
/// The far side of the polygon that closes an open chain (polygon_rows.h writes closed
/// polygons only): beyond every corner, and its two rows are left out.
constexpr int kChainClosingReach = 3;
constexpr std::uint64_t kIndexMixer = 0x9E3779B97F4A7C15ull;

using Corners = std::vector<ExactPoint>;

mpq_class Cross(const ExactPoint& o, const ExactPoint& a, const ExactPoint& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

/// The corners' convex hull, counter-clockwise, without collinear corners.
Corners Hull(Corners points) {
    std::sort(points.begin(), points.end(), [](const ExactPoint& p, const ExactPoint& q) {
        return p.x < q.x || (p.x == q.x && p.y < q.y);
    });
    Corners hull(2 * points.size());
    std::size_t k = 0;
    for (std::size_t pass = 0; pass < 2; ++pass) {
        const std::size_t start = k;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const ExactPoint& p = pass == 0 ? points[i] : points[points.size() - 1 - i];
            while (k >= start + 2 && Cross(hull[k - 2], hull[k - 1], p) <= 0) --k;
            hull[k++] = p;
        }
        --k; // the last point starts the other pass
    }
    hull.resize(k);
    return hull;
}

mpq_class TwiceArea(const Corners& polygon) {
    mpq_class sum = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const ExactPoint& p = polygon[i];
        const ExactPoint& q = polygon[(i + 1) % polygon.size()];
        sum += p.x * q.y - q.x * p.y;
    }
    return sum;
}

/// A random coordinate on the grid of 1/denominator within [low, high].
mpq_class GridValue(SeededRandom& random, int low, int high, int denominator) {
    mpq_class value(random.Between(low * denominator, high * denominator), denominator);
    value.canonicalize();
    return value;
}

class Drawer {
  public:
    Drawer(const LevelLimits& limits, SeededRandom& random) : limits_(limits), random_(random) {}

    std::optional<Exercise> Draw(ExerciseKind kind);

  private:
    int Coefficient(bool allowZero) {
        const int m = limits_.maxObjectiveCoefficient;
        while (true) {
            const int value = random_.Between(-m, m);
            if (value != 0 || allowZero) return value;
        }
    }
    int Denominator(bool fractional) {
        if (fractional) return random_.Between(2, limits_.maxDenominator);
        // Above the first level a quarter of the regions have fractional corners.
        if (limits_.level > 1 && random_.Chance(1, 4))
            return random_.Between(2, limits_.maxDenominator);
        return 1;
    }
    /// A strictly convex polygon of 3 to maxRows corners, counter-clockwise, not too thin.
    std::optional<Corners> Polygon(int low, bool fractional);
    std::optional<std::vector<std::string>> RowsOf(const Corners& polygon,
                                                   const std::vector<bool>& belongs) const;
    bool WithinLimits(const std::vector<std::string>& rows) const;
    Exercise Finish(ExerciseKind kind, std::vector<std::string> rows,
                    std::optional<std::string> objective, std::string question) const;

    const LevelLimits& limits_;
    SeededRandom& random_;
};

std::optional<Corners> Drawer::Polygon(int low, bool fractional) {
    const int denominator = Denominator(fractional);
    const int count = random_.Between(3, limits_.maxRows);
    Corners points;
    for (int i = 0; i < count; ++i)
        points.push_back({GridValue(random_, low, limits_.cornerHigh, denominator),
                          GridValue(random_, low, limits_.cornerHigh, denominator)});
    Corners hull = Hull(points);
    if (static_cast<int>(hull.size()) != count) return std::nullopt; // collinear or inside
    // Thin slivers make unreadable plots: the area must be a fair share of the box.
    const int side = limits_.cornerHigh - low;
    if (TwiceArea(hull) * 8 < side * side) return std::nullopt;
    if (fractional && std::all_of(hull.begin(), hull.end(), [](const ExactPoint& p) {
            return p.x.get_den() == 1 && p.y.get_den() == 1;
        }))
        return std::nullopt;
    return hull;
}

/// A·x + B·y and C of a row in lowest whole terms.
std::array<mpz_class, 3> WholeTerms(const ExactInequality& row) {
    mpz_class scale = 1;
    for (const mpq_class* value : {&row.A, &row.B, &row.C})
        mpz_lcm(scale.get_mpz_t(), scale.get_mpz_t(), value->get_den_mpz_t());
    std::array<mpz_class, 3> terms;
    const std::array<const mpq_class*, 3> values = {&row.A, &row.B, &row.C};
    mpz_class common = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        const mpq_class scaled = *values[i] * scale;
        terms[i] = scaled.get_num();
        mpz_gcd(common.get_mpz_t(), common.get_mpz_t(), terms[i].get_mpz_t());
    }
    if (common != 0)
        for (mpz_class& term : terms) term /= common;
    return terms;
}

bool Drawer::WithinLimits(const std::vector<std::string>& rows) const {
    int lines = 0;
    for (const std::string& text : rows) {
        const ExactInequalityParse parse = ParseExactInequality(text);
        if (parse.status != 0) return false;
        if (!parse.row) continue; // membership
        ++lines;
        const auto terms = WholeTerms(*parse.row);
        if (abs(terms[0]) > limits_.maxRowCoefficient || abs(terms[1]) > limits_.maxRowCoefficient ||
            abs(terms[2]) > limits_.maxRowConstant)
            return false;
    }
    return lines <= limits_.maxRows;
}

std::optional<std::vector<std::string>> Drawer::RowsOf(const Corners& polygon,
                                                       const std::vector<bool>& belongs) const {
    std::vector<std::string> rows;
    for (const ExactInequality& row : PolygonInequalities(polygon, belongs))
        rows.push_back(PolygonRowText(row));
    if (!WithinLimits(rows)) return std::nullopt;
    return rows;
}

std::string Signed(int coefficient, const std::string& letter, bool first) {
    std::string text;
    if (coefficient < 0) text += '-';
    else if (!first) text += '+';
    const int size = coefficient < 0 ? -coefficient : coefficient;
    if (size != 1 || letter.empty()) text += std::to_string(size);
    return text + letter;
}

/// "2x-y", "x+3", "-y": a linear text of whole coefficients, not all zero.
std::string LinearText(int a, int b, int constant) {
    std::string text;
    if (a != 0) text += Signed(a, "x", text.empty());
    if (b != 0) text += Signed(b, "y", text.empty());
    if (constant != 0) text += Signed(constant, "", text.empty());
    return text;
}

/// "x-2", "y+1", "x": a letter less a whole number.
std::string Shifted(const char* letter, int by) {
    return LinearText(letter[0] == 'x' ? 1 : 0, letter[0] == 'y' ? 1 : 0, -by);
}

bool ParallelToAnEdge(const Corners& polygon, int a, int b) {
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const ExactPoint& p = polygon[i];
        const ExactPoint& q = polygon[(i + 1) % polygon.size()];
        if (a * (q.x - p.x) + b * (q.y - p.y) == 0) return true;
    }
    return false;
}

std::string AskBoth(const std::string& objective) {
    return "求目标函数 z=" + objective + " 的最小值和最大值，并写出取得最值的点。";
}

ProblemAnswer Answered(const Exercise& exercise) { return KeyOf(exercise).outcome.answer; }

bool OnePoint(const std::optional<OptimumAnswer>& optimum) {
    return optimum && optimum->face == "point";
}

mpq_class Rounded(const mpq_class& value) {
    mpz_class whole;
    const mpq_class shifted = value + mpq_class(1, 2);
    mpz_fdiv_q(whole.get_mpz_t(), shifted.get_num_mpz_t(), shifted.get_den_mpz_t());
    return whole;
}

Exercise Drawer::Finish(ExerciseKind kind, std::vector<std::string> rows,
                        std::optional<std::string> objective, std::string question) const {
    Exercise exercise;
    exercise.kind = kind;
    exercise.level = limits_.level;
    exercise.rows = std::move(rows);
    exercise.objective = std::move(objective);
    exercise.question = std::move(question);
    return exercise;
}

/// The box around the region's corners, the origin and the given points, a unit beyond.
PlotBox BoxAround(const std::vector<std::string>& rows, const Corners& more) {
    Corners points = RegionNumbersOf(rows).corners;
    points.insert(points.end(), more.begin(), more.end());
    points.push_back({0, 0});
    mpq_class xmin = points[0].x, xmax = xmin, ymin = points[0].y, ymax = ymin;
    for (const ExactPoint& p : points) {
        xmin = std::min(xmin, p.x);
        xmax = std::max(xmax, p.x);
        ymin = std::min(ymin, p.y);
        ymax = std::max(ymax, p.y);
    }
    const auto floorOf = [](const mpq_class& v) {
        mpz_class r;
        mpz_fdiv_q(r.get_mpz_t(), v.get_num_mpz_t(), v.get_den_mpz_t());
        return static_cast<int>(r.get_si());
    };
    const auto ceilOf = [](const mpq_class& v) {
        mpz_class r;
        mpz_cdiv_q(r.get_mpz_t(), v.get_num_mpz_t(), v.get_den_mpz_t());
        return static_cast<int>(r.get_si());
    };
    PlotBox box{floorOf(xmin) - kPlotMargin, ceilOf(xmax) + kPlotMargin,
                floorOf(ymin) - kPlotMargin, ceilOf(ymax) + kPlotMargin};
    box.xmax = std::max(box.xmax, box.xmin + kMinPlotSpan);
    box.ymax = std::max(box.ymax, box.ymin + kMinPlotSpan);
    return box;
}

std::optional<Exercise> Drawer::Draw(ExerciseKind kind) {
    const int low = limits_.cornerLow;
    const int m = limits_.maxObjectiveCoefficient;
    if (kind == ExerciseKind::Ray) {
        // An open chain from (0, a) down to (b, 0), bending towards the origin; the region lies
        // beyond it in the first quadrant.
        const int a = random_.Between(2, limits_.cornerHigh);
        const int b = random_.Between(2, limits_.cornerHigh);
        Corners chain = {{0, a}};
        if (random_.Chance(2, 3)) {
            const int mx = random_.Between(1, b - 1), my = random_.Between(1, a - 1);
            if (a * mx + b * my >= a * b) return std::nullopt; // not below the chord
            chain.push_back({mx, my});
        }
        chain.push_back({b, 0});
        const int far = limits_.cornerHigh + kChainClosingReach;
        Corners polygon = {{b, 0}, {far, 0}, {far, far}, {0, far}};
        polygon.insert(polygon.end(), chain.begin(), chain.end() - 1);
        // Edges: y≥0, two closing rows, x≥0, then the chain's rows.
        std::vector<std::string> all;
        for (const ExactInequality& row : PolygonInequalities(polygon, std::vector<bool>(polygon.size(), true)))
            all.push_back(PolygonRowText(row));
        std::vector<std::string> rows(all.begin() + 4, all.end());
        rows.push_back(all[3]);
        rows.push_back(all[0]);
        if (!WithinLimits(rows)) return std::nullopt;
        const int size = random_.Between(1, m);
        const bool alongY = random_.Chance(1, 2), maximum = random_.Chance(1, 2);
        const int sign = maximum ? -1 : 1;
        const std::string objective = alongY ? LinearText(0, sign * size, 0) : LinearText(sign * size, 0, 0);
        Exercise exercise = Finish(kind, rows, objective,
                                   "目标函数 z=" + objective +
                                       " 是否有最小值和最大值？若有，求出最值并写出取得最值的所有点。");
        const ProblemAnswer answer = Answered(exercise);
        const auto& reached = maximum ? answer.maximum : answer.minimum;
        const auto& missing = maximum ? answer.minimum : answer.maximum;
        if (!reached || reached->face != "ray" || missing) return std::nullopt;
        exercise.box = BoxAround(rows, {{b + 2, a + 2}});
        return exercise;
    }

    const bool fractional = kind == ExerciseKind::Integer;
    const std::optional<Corners> polygon = Polygon(fractional ? std::max(low, 0) : low, fractional);
    if (!polygon) return std::nullopt;
    std::vector<bool> belongs(polygon->size(), true);
    int a = Coefficient(true), b = Coefficient(true);
    if (a == 0 && b == 0) return std::nullopt;

    if (kind == ExerciseKind::Strict) {
        if (ParallelToAnEdge(*polygon, a, b)) return std::nullopt;
        std::size_t best = 0;
        for (std::size_t i = 1; i < polygon->size(); ++i)
            if (a * (*polygon)[i].x + b * (*polygon)[i].y > a * (*polygon)[best].x + b * (*polygon)[best].y)
                best = i;
        // The two edges that meet at the maximum's corner are dashed.
        belongs[best] = false;
        belongs[(best + polygon->size() - 1) % polygon->size()] = false;
    }
    const std::optional<std::vector<std::string>> rows = RowsOf(*polygon, belongs);
    if (!rows) return std::nullopt;

    std::optional<Exercise> made;
    Corners fixedPoints;
    switch (kind) {
    case ExerciseKind::Real:
    case ExerciseKind::Strict: {
        if (ParallelToAnEdge(*polygon, a, b)) return std::nullopt;
        const std::string objective = LinearText(a, b, 0);
        const std::string question =
            kind == ExerciseKind::Real
                ? AskBoth(objective)
                : "目标函数 z=" + objective +
                      " 是否有最小值和最大值？若有，求出；若没有，说明 z 能无限接近但取不到的值。";
        made = Finish(kind, *rows, objective, question);
        const ProblemAnswer answer = Answered(*made);
        if (kind == ExerciseKind::Real && !(OnePoint(answer.minimum) && OnePoint(answer.maximum)))
            return std::nullopt;
        if (kind == ExerciseKind::Strict &&
            !(OnePoint(answer.minimum) && !answer.maximum && answer.supremum))
            return std::nullopt;
        break;
    }
    case ExerciseKind::Edge: {
        const std::size_t edge = static_cast<std::size_t>(random_.Between(0, static_cast<int>(polygon->size()) - 1));
        const ExactPoint& p = (*polygon)[edge];
        const ExactPoint& q = (*polygon)[(edge + 1) % polygon->size()];
        const auto terms = WholeTerms({q.y - p.y, p.x - q.x, 0, Relation::LessEqual});
        if (abs(terms[0]) > m || abs(terms[1]) > m) return std::nullopt;
        const int sign = random_.Chance(1, 2) ? 1 : -1;
        a = sign * static_cast<int>(terms[0].get_si());
        b = sign * static_cast<int>(terms[1].get_si());
        const std::string objective = LinearText(a, b, 0);
        made = Finish(kind, *rows, objective,
                      AskBoth(objective) + "取得最值的点是否唯一？");
        const ProblemAnswer answer = Answered(*made);
        const bool minEdge = answer.minimum && answer.minimum->face == "segment";
        const bool maxEdge = answer.maximum && answer.maximum->face == "segment";
        if (!answer.minimum || !answer.maximum || minEdge == maxEdge) return std::nullopt;
        break;
    }
    case ExerciseKind::Integer: {
        a = random_.Between(1, m);
        b = random_.Between(1, m);
        if (ParallelToAnEdge(*polygon, a, b)) return std::nullopt;
        const std::string objective = LinearText(a, b, 0);
        const Exercise real = Finish(kind, *rows, objective, {});
        const ProblemAnswer realAnswer = Answered(real);
        std::vector<std::string> wholeRows = *rows;
        wholeRows.emplace_back("x,y\u2208N");
        made = Finish(kind, wholeRows, objective,
                      "若 x、y 都是自然数，" + AskBoth(objective));
        const ProblemAnswer answer = Answered(*made);
        if (!OnePoint(realAnswer.maximum) || !OnePoint(answer.maximum) || !answer.minimum)
            return std::nullopt;
        const auto& real_point = realAnswer.maximum->pointsExact[0];
        const auto& whole_point = answer.maximum->pointsExact[0];
        const mpq_class rx(real_point[0]), ry(real_point[1]);
        if (rx.get_den() == 1 && ry.get_den() == 1) return std::nullopt;
        if (Rounded(rx) == mpq_class(whole_point[0]) && Rounded(ry) == mpq_class(whole_point[1]))
            return std::nullopt;
        break;
    }
    case ExerciseKind::Slope:
    case ExerciseKind::Distance: {
        const int p = random_.Between(low - kFixedPointReach, limits_.cornerHigh + kFixedPointReach);
        const int q = random_.Between(low - kFixedPointReach, limits_.cornerHigh + kFixedPointReach);
        fixedPoints.push_back({p, q});
        std::string objective, meaning;
        const std::string point = "(" + std::to_string(p) + "," + std::to_string(q) + ")";
        if (kind == ExerciseKind::Slope) {
            // The slope is defined over the whole region: x = p misses it.
            const bool left = std::all_of(polygon->begin(), polygon->end(), [&](const ExactPoint& c) { return c.x > p; });
            const bool right = std::all_of(polygon->begin(), polygon->end(), [&](const ExactPoint& c) { return c.x < p; });
            if (!left && !right) return std::nullopt;
            const std::string top = q == 0 ? "y" : "(" + Shifted("y", q) + ")";
            const std::string bottom = p == 0 ? "x" : "(" + Shifted("x", p) + ")";
            objective = top + "/" + bottom;
            meaning = "（z 是可行域内的点与点" + point + "连线的斜率）";
        } else {
            const std::string xs = p == 0 ? "x^2" : "(" + Shifted("x", p) + ")^2";
            const std::string ys = q == 0 ? "y^2" : "(" + Shifted("y", q) + ")^2";
            objective = xs + "+" + ys;
            meaning = "（z 是可行域内的点到点" + point + "的距离的平方）";
        }
        made = Finish(kind, *rows, objective,
                      "求 z=" + objective + " 的最小值和最大值" + meaning + "，并写出取得最值的点。");
        const ProblemAnswer answer = Answered(*made);
        if (!answer.minimum || !answer.maximum) return std::nullopt;
        break;
    }
    case ExerciseKind::Abs: {
        // The line a·x + b·y + c = 0 through a corner's neighbourhood, so that it often
        // crosses the region and the minimum is 0.
        const ExactPoint& corner = (*polygon)[static_cast<std::size_t>(random_.Between(0, static_cast<int>(polygon->size()) - 1))];
        const mpq_class through = -(a * corner.x + b * corner.y);
        const int c = static_cast<int>(Rounded(through).get_num().get_si()) + random_.Between(-1, 1);
        if (std::abs(c) > limits_.maxRowConstant) return std::nullopt;
        const std::string objective = "|" + LinearText(a, b, c) + "|";
        made = Finish(kind, *rows, objective, AskBoth(objective));
        const ProblemAnswer answer = Answered(*made);
        if (!answer.minimum || !answer.maximum) return std::nullopt;
        break;
    }
    case ExerciseKind::Parameter: {
        const int other = random_.Between(1, m) * (random_.Chance(1, 2) ? 1 : -1);
        const bool onX = random_.Chance(1, 2);
        const std::string objective =
            onX ? "ax" + Signed(other, "y", false) : Signed(other, "x", true) + "+ay";
        made = Finish(kind, *rows, objective,
                      "目标函数 z=" + objective +
                          " 含参数 a。按 a 的取值讨论 z 的最小值和最大值及取得最值的点。");
        const ProblemAnswer answer = Answered(*made);
        if (answer.parametric.empty()) return std::nullopt;
        break;
    }
    case ExerciseKind::Area: {
        made = Finish(kind, *rows, std::nullopt, "画出不等式组表示的平面区域，并求它的面积。");
        const ProblemAnswer answer = Answered(*made);
        if (!answer.region || !answer.region->bounded) return std::nullopt;
        break;
    }
    case ExerciseKind::Points: {
        made = Finish(kind, *rows, std::nullopt,
                      "画出不等式组表示的平面区域，并求区域内（含边界）横、纵坐标都是整数的点的个数。");
        const RegionNumbers numbers = RegionNumbersOf(*rows);
        if (!numbers.lattice.count || *numbers.lattice.count < 3 ||
            *numbers.lattice.count > kMaxCountedPoints)
            return std::nullopt;
        break;
    }
    case ExerciseKind::Ray: break;
    }
    made->box = BoxAround(made->rows, fixedPoints);
    return made;
}
} // namespace

Exercise GenerateExercise(const WorksheetRequest& request, int index) {
    const std::vector<ExerciseKind> kinds =
        request.kinds.empty()
            ? std::vector<ExerciseKind>(std::begin(kEveryExerciseKind), std::end(kEveryExerciseKind))
            : request.kinds;
    const ExerciseKind kind = kinds[static_cast<std::size_t>(index) % kinds.size()];
    const LevelLimits limits = LimitsOfLevel(request.level);
    SeededRandom random(request.seed ^ (kIndexMixer * static_cast<std::uint64_t>(index + 1)));
    Drawer drawer(limits, random);
    // Every kind is drawn within a few dozen tries at every level (the tests draw each).
    while (true)
        if (std::optional<Exercise> exercise = drawer.Draw(kind)) return *exercise;
}

std::vector<Exercise> GenerateWorksheet(const WorksheetRequest& request) {
    std::vector<Exercise> exercises;
    for (int i = 0; i < request.count; ++i) exercises.push_back(GenerateExercise(request, i));
    return exercises;
}
