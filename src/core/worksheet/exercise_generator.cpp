/*
 * Generates worksheet exercises by drawing at random and rejecting what does not fit.
 * GenerateExercise seeds a random source from the request and the index, then asks a Drawer for
 * attempts until one succeeds. An attempt draws a region, writes it as row texts and packs it with
 * Made; most kinds then solve it through Answered and keep it only if the optima have the shape
 * the question is about. All draws of an exercise come from one shared random source, so adding,
 * removing or reordering a draw changes what a given seed produces.
 */
#include "exercise_generator.h"

#include "exercise_geometry.h"
#include "exercise_key.h"
#include "exercise_texts.h"
#include "seeded_random.h"
#include "optimise/polygon_rows.h"
#include "optimise/region_numbers.h"

#include <algorithm>
#include <cstdlib>

namespace {
/// How far outside the corners' range a slope's or distance's fixed point may lie.
constexpr int kFixedPointReach = 2;
/// The region's whole-number points a points question asks to count, at most.
constexpr int kMaxCountedPoints = 40;
constexpr int kMinCountedPoints = 3;
/// The plot shows at least this many units each way, and a unit beyond the region.
constexpr int kMinPlotSpan = 5;
constexpr int kPlotMargin = 1;
/// A ray's plot runs this far beyond the corners, so the region is seen to go on.
constexpr int kRayPlotReach = 2;
/// The far side of the polygon that closes an open chain (polygon_rows.h writes closed
/// polygons only): beyond every corner, and its two rows are left out.
constexpr int kChainClosingReach = 3;
/// A region's area is at least 1/kSliverShare of its level's corner box.
constexpr int kSliverShare = 8;
// Being odd, it maps distinct indices to distinct products modulo 2^64, so no two exercises of a
// sheet start from the same seed.
constexpr std::uint64_t kIndexMixer = 0x9E3779B97F4A7C15ull;
constexpr const char* kNaturalsRow = "x,y\u2208N";

using Rows = std::vector<std::string>;
using Draw = std::optional<Exercise>;

// A missing optimum gives an empty string, so one comparison with "point" or "ray" rejects both a
// wrong face and no optimum at all.
std::string Face(const std::optional<OptimumAnswer>& optimum) {
    return optimum ? optimum->face : std::string();
}

/// A random coordinate on the grid of 1/denominator within [low, high].
mpq_class GridValue(SeededRandom& random, int low, int high, int denominator) {
    // Draws a whole numerator: for 0 to 6 with denominator 2 it lies in 0 to 12, so 7 gives 7/2
    // and 4 gives 4/2. Canonicalizing turns 4/2 into 2, which GMP needs for correct comparison and
    // which the get_den() == 1 tests for whole corners rely on.
    mpq_class value(random.Between(low * denominator, high * denominator), denominator);
    value.canonicalize();
    return value;
}

/// The box around the region's corners, the origin and the given points, a unit beyond.
PlotBox BoxAround(const Rows& rows, const Corners& more) {
    Corners points = RegionNumbersOf(rows).corners;
    points.insert(points.end(), more.begin(), more.end());
    // Adding the origin also guarantees that points[0] exists below, even if the rows yield no
    // corners.
    points.push_back({0, 0});
    mpq_class xmin = points[0].x, xmax = xmin, ymin = points[0].y, ymax = ymin;
    for (const ExactPoint& p : points) {
        xmin = std::min(xmin, p.x);
        xmax = std::max(xmax, p.x);
        ymin = std::min(ymin, p.y);
        ymax = std::max(ymax, p.y);
    }
    const auto whole = [](const mpz_class& value) { return static_cast<int>(value.get_si()); };
    PlotBox box{whole(Floor(xmin)) - kPlotMargin, whole(Ceiling(xmax)) + kPlotMargin,
                whole(Floor(ymin)) - kPlotMargin, whole(Ceiling(ymax)) + kPlotMargin};
    // A narrow box is stretched on its upper side alone, so whatever was inside stays inside: x
    // from 0 to 2 gives -1 to 3 with the margin, and xmax then moves to 4.
    box.xmax = std::max(box.xmax, box.xmin + kMinPlotSpan);
    box.ymax = std::max(box.ymax, box.ymin + kMinPlotSpan);
    return box;
}

/// One draw of an exercise of a kind: nothing when the draw misses, and the caller draws again.
class Drawer {
  public:
    Drawer(const LevelLimits& limits, SeededRandom& random) : limits_(limits), random_(random) {}

    Draw Attempt(ExerciseKind kind);

  private:
    // rows[i] is the constraint of the edge from polygon[i] to the next corner, the last edge
    // returning to polygon[0].
    struct Region {
        Corners polygon;
        Rows rows;
    };

    // May be 0, so callers that draw both coefficients this way must reject the pair (0, 0), an
    // objective that is constant.
    int Coefficient() { return random_.Between(-limits_.maxObjectiveCoefficient, limits_.maxObjectiveCoefficient); }
    int Positive() { return random_.Between(1, limits_.maxObjectiveCoefficient); }
    int Denominator(bool fractional);
    /// A strictly convex polygon of 3 to maxRows corners, counter-clockwise, not a sliver, and
    /// its rows within the level; `fractional`: a corner at least is not whole.
    std::optional<Region> Polygon(bool fractional, bool firstQuadrant = false);
    bool WithinLimits(const Rows& rows) const;
    Exercise Made(ExerciseKind kind, Rows rows, std::optional<std::string> objective,
                    std::string question, const Corners& plotted = {}) const;

    Draw Ray();
    Draw RealOrStrict(ExerciseKind kind);
    Draw Edge();
    Draw Integer();
    Draw FixedPoint(ExerciseKind kind);
    Draw Abs();
    Draw Parameter();
    Draw RegionQuestion(ExerciseKind kind);

    // Both are references: they must outlive the drawer, and each draw advances the caller's
    // random source.
    const LevelLimits& limits_;
    SeededRandom& random_;
};

// Gives the grid on which corners are drawn, 1 meaning whole corners. Passing false does not
// promise whole corners above the first level. The other branches draw from 2 upward, so
// maxDenominator must be at least 2 wherever they can be reached.
int Drawer::Denominator(bool fractional) {
    if (fractional) return random_.Between(2, limits_.maxDenominator);
    // Above the first level a quarter of the regions have fractional corners.
    if (limits_.level > 1 && random_.Chance(1, 4)) return random_.Between(2, limits_.maxDenominator);
    return 1;
}

// Judges the rows as the reader will see them, by parsing their texts again, so the limits apply
// to the whole coefficients of the written row and not to the fractions of the corners. A
// membership row passes without counting as a line; a text that fails to parse rejects the whole
// set.
bool Drawer::WithinLimits(const Rows& rows) const {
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

// Draws the number of corners first, then that many random points, and keeps the set only when it
// already is a convex polygon with exactly those corners. Random draws miss often, so callers must
// expect nullopt. With firstQuadrant the lower bound is raised to at least 0 for both coordinates.
std::optional<Drawer::Region> Drawer::Polygon(bool fractional, bool firstQuadrant) {
    const int low = firstQuadrant ? std::max(limits_.cornerLow, 0) : limits_.cornerLow;
    const int denominator = Denominator(fractional);
    const int count = random_.Between(3, limits_.maxRows);
    // Each point is built in braces, which evaluate left to right, so x is always drawn before y
    // and the sequence of draws is fixed.
    Corners points;
    for (int i = 0; i < count; ++i)
        points.push_back({GridValue(random_, low, limits_.cornerHigh, denominator),
                          GridValue(random_, low, limits_.cornerHigh, denominator)});
    // The hull drops inner, repeated and collinear points, so fewer corners than points means the
    // draw was not strictly convex. Without this check the polygon could have fewer corners than
    // were drawn, or even no area.
    Region region{ConvexHull(points), {}};
    if (static_cast<int>(region.polygon.size()) != count) return std::nullopt; // collinear or inside
    const int side = limits_.cornerHigh - low;
    if (TwiceArea(region.polygon) * kSliverShare < side * side) return std::nullopt;
    // A fractional grid can still yield whole values, such as 4/2, so at least one corner must
    // have kept a denominator.
    if (fractional && std::all_of(region.polygon.begin(), region.polygon.end(), [](const ExactPoint& p) {
            return p.x.get_den() == 1 && p.y.get_den() == 1;
        }))
        return std::nullopt;
    // Every edge is marked as belonging to the region, so its boundary is included; RealOrStrict
    // builds its own rows when it needs edges left out.
    for (const ExactInequality& row :
         PolygonInequalities(region.polygon, std::vector<bool>(region.polygon.size(), true)))
        region.rows.push_back(PolygonRowText(row));
    if (!WithinLimits(region.rows)) return std::nullopt;
    return region;
}

Exercise Drawer::Made(ExerciseKind kind, Rows rows, std::optional<std::string> objective,
                      std::string question, const Corners& plotted) const {
    Exercise exercise;
    exercise.kind = kind;
    exercise.level = limits_.level;
    exercise.rows = std::move(rows);
    exercise.objective = std::move(objective);
    exercise.question = std::move(question);
    // Reads exercise.rows and not the parameter, which has been moved from by now. The plotted
    // points only widen the box; they are not stored in the exercise.
    exercise.box = BoxAround(exercise.rows, plotted);
    return exercise;
}

// Solves the exercise through KeyOf, so a draw is accepted on the very answer that its key gives.
ProblemAnswer Answered(const Exercise& exercise) { return KeyOf(exercise).outcome.answer; }

// Builds an unbounded region whose objective depends on one variable and is best along a whole
// axis ray. For z=2x the minimum 0 is reached on x=0 from (0, a) upward, and there is no maximum;
// for z=-2y the maximum 0 is reached on y=0 from (b, 0) to the right.
Draw Drawer::Ray() {
    // An open chain from (0, a) down to (b, 0), bending towards the origin; the region lies
    // beyond it in the first quadrant.
    const int a = random_.Between(2, limits_.cornerHigh);
    const int b = random_.Between(2, limits_.cornerHigh);
    Corners chain = {{0, a}};
    if (random_.Chance(2, 3)) {
        const int mx = random_.Between(1, b - 1), my = random_.Between(1, a - 1);
        // The extra corner must lie strictly on the origin's side of the chord, or the polygon
        // would not be convex. With a=4 and b=6, the point (2, 1) gives 4·2+6·1=14, below 24, and
        // is kept; (3, 2) gives exactly 24 and is rejected.
        if (a * mx + b * my >= a * b) return std::nullopt; // not below the chord
        chain.push_back({mx, my});
    }
    const int far = limits_.cornerHigh + kChainClosingReach;
    // The order of these corners fixes the row indices used below: edge 0 lies on the x axis,
    // edges 1 and 2 close the far side, edge 3 lies on the y axis. Inserting or reordering a
    // corner would make the wrong rows disappear.
    Corners polygon = {{b, 0}, {far, 0}, {far, far}, {0, far}};
    polygon.insert(polygon.end(), chain.begin(), chain.end());
    // Edges in order: y≥0, the two closing rows, x≥0, then the chain's rows.
    Rows all;
    for (const ExactInequality& row : PolygonInequalities(polygon, std::vector<bool>(polygon.size(), true)))
        all.push_back(PolygonRowText(row));
    // Taking everything from index 4, then 3 and 0, leaves out rows 1 and 2, and so opens the
    // region to infinity. One or two chain rows plus the two axis rows remain.
    Rows rows(all.begin() + 4, all.end());
    rows.push_back(all[3]);
    rows.push_back(all[0]);
    if (!WithinLimits(rows)) return std::nullopt;
    const int size = Positive();
    const bool alongY = random_.Chance(1, 2), maximum = random_.Chance(1, 2);
    // The region reaches without limit towards larger x and y, so a positive coefficient has a
    // minimum only and a negative one a maximum only.
    const int sign = maximum ? -1 : 1;
    const std::string objective = alongY ? LinearText(0, sign * size, 0) : LinearText(sign * size, 0, 0);
    Exercise exercise =
        Made(ExerciseKind::Ray, rows, objective,
             "目标函数 z=" + objective + " 是否有最小值和最大值？若有，求出最值并写出取得最值的所有点。",
             {{b + kRayPlotReach, a + kRayPlotReach}});
    const ProblemAnswer answer = Answered(exercise);
    const auto& reached = maximum ? answer.maximum : answer.minimum;
    const auto& missing = maximum ? answer.minimum : answer.maximum;
    if (Face(reached) != "ray" || missing) return std::nullopt;
    return exercise;
}

Draw Drawer::RealOrStrict(ExerciseKind kind) {
    const std::optional<Region> region = Polygon(false);
    const int a = Coefficient(), b = Coefficient();
    // An objective parallel to an edge could be optimal along that whole edge, while both kinds
    // here need a single corner.
    if (!region || (a == 0 && b == 0) || ParallelToAnEdge(region->polygon, a, b)) return std::nullopt;
    Rows rows = region->rows;
    const std::string objective = LinearText(a, b, 0);
    if (kind == ExerciseKind::Real) {
        Exercise exercise = Made(kind, rows, objective, AskBothOptima(objective));
        const ProblemAnswer answer = Answered(exercise);
        if (Face(answer.minimum) != "point" || Face(answer.maximum) != "point") return std::nullopt;
        return exercise;
    }
    // The two edges that meet at the maximum's corner are left out of the region (dashed).
    const Corners& polygon = region->polygon;
    // No tie for the best corner is possible, as two maximal corners would make their edge
    // parallel to the objective.
    std::size_t best = 0;
    for (std::size_t i = 1; i < polygon.size(); ++i)
        if (a * polygon[i].x + b * polygon[i].y > a * polygon[best].x + b * polygon[best].y) best = i;
    std::vector<bool> belongs(polygon.size(), true);
    belongs[best] = false;
    // Corner i joins edge i and the edge before it. Adding the size first keeps the unsigned index
    // from wrapping below zero: for best=0 in a quadrilateral, (0+4-1)%4 gives edge 3.
    belongs[(best + polygon.size() - 1) % polygon.size()] = false;
    rows.clear();
    for (const ExactInequality& row : PolygonInequalities(polygon, belongs))
        rows.push_back(PolygonRowText(row));
    Exercise exercise = Made(kind, rows, objective,
                             "目标函数 z=" + objective +
                                 " 是否有最小值和最大值？若有，求出；若没有，说明 z 能无限接近但取不到的值。");
    const ProblemAnswer answer = Answered(exercise);
    // The minimum must still be reached although the maximum is only approached. A triangle always
    // misses here, since its other two corners each lie on a dashed edge, so this kind needs a
    // level that allows at least four rows.
    if (Face(answer.minimum) != "point" || answer.maximum || !answer.supremum) return std::nullopt;
    return exercise;
}

Draw Drawer::Edge() {
    const std::optional<Region> region = Polygon(false);
    if (!region) return std::nullopt;
    // The objective's normal is the normal of one edge.
    const Corners& polygon = region->polygon;
    const auto edge = static_cast<std::size_t>(random_.Between(0, static_cast<int>(polygon.size()) - 1));
    const ExactPoint& p = polygon[edge];
    const ExactPoint& q = polygon[(edge + 1) % polygon.size()];
    // The vector from p to q turned by a right angle is normal to the edge. For p=(4, 0) and q=(0,
    // 2) it is (2, 4), the direction of x+2y, which equals 4 at both ends.
    const auto terms = WholeTerms({q.y - p.y, p.x - q.x, 0, Relation::LessEqual});
    const int m = limits_.maxObjectiveCoefficient;
    if (abs(terms[0]) > m || abs(terms[1]) > m) return std::nullopt;
    // The sign decides whether the chosen edge holds the maximum or the minimum.
    const int sign = random_.Chance(1, 2) ? 1 : -1;
    const std::string objective = LinearText(sign * static_cast<int>(terms[0].get_si()),
                                             sign * static_cast<int>(terms[1].get_si()), 0);
    Exercise exercise = Made(ExerciseKind::Edge, region->rows, objective,
                             AskBothOptima(objective) + "取得最值的点是否唯一？");
    const ProblemAnswer answer = Answered(exercise);
    const bool minimumEdge = Face(answer.minimum) == "segment";
    const bool maximumEdge = Face(answer.maximum) == "segment";
    // Exactly one optimum may be a segment. A polygon with a second edge parallel to the chosen
    // one has both, and is rejected so that the uniqueness question has two different answers.
    if (!answer.minimum || !answer.maximum || minimumEdge == maximumEdge) return std::nullopt;
    return exercise;
}

// Solves the same region twice, over the reals and over the natural numbers, and keeps it only
// when the two maxima differ in an instructive way. Both coefficients are positive and the corners
// lie in the first quadrant.
Draw Drawer::Integer() {
    const std::optional<Region> region = Polygon(true, true);
    const int a = Positive(), b = Positive();
    if (!region || ParallelToAnEdge(region->polygon, a, b)) return std::nullopt;
    const std::string objective = LinearText(a, b, 0);
    // This exercise serves only as a probe and is solved before the membership row is added; with
    // that row it would give the whole-number answer.
    const ProblemAnswer real = Answered(Made(ExerciseKind::Real, region->rows, objective, {}));
    Rows rows = region->rows;
    rows.emplace_back(kNaturalsRow);
    Exercise exercise = Made(ExerciseKind::Integer, rows, objective,
                             "若 x、y 都是自然数，" + AskBothOptima(objective));
    const ProblemAnswer whole = Answered(exercise);
    if (Face(real.maximum) != "point" || Face(whole.maximum) != "point" || !whole.minimum)
        return std::nullopt;
    // The real optimum is a fraction, and rounding it misses the whole-number optimum.
    const mpq_class rx(real.maximum->pointsExact[0][0]), ry(real.maximum->pointsExact[0][1]);
    if (rx.get_den() == 1 && ry.get_den() == 1) return std::nullopt;
    const auto& point = whole.maximum->pointsExact[0];
    // If the real maximum is at (10/3, 5/4), rounding gives (3, 1); when that is also the
    // whole-number maximum, the draw is rejected. Comparing the first point is enough, as the face
    // was checked to be a single point.
    if (Rounded(rx) == mpq_class(point[0]) && Rounded(ry) == mpq_class(point[1])) return std::nullopt;
    return exercise;
}

// Slope and Distance share the region and the fixed point (p, q), which may lie a little outside
// the corners' range. They differ in the objective's text and in one condition: a slope needs a
// nonzero denominator everywhere in the region, while a squared distance is defined at any point.
Draw Drawer::FixedPoint(ExerciseKind kind) {
    const std::optional<Region> region = Polygon(false);
    if (!region) return std::nullopt;
    const int p = random_.Between(limits_.cornerLow - kFixedPointReach, limits_.cornerHigh + kFixedPointReach);
    const int q = random_.Between(limits_.cornerLow - kFixedPointReach, limits_.cornerHigh + kFixedPointReach);
    const Corners& polygon = region->polygon;
    std::string objective, meaning;
    if (kind == ExerciseKind::Slope) {
        // The slope is defined over the whole region: the line x = p misses it.
        const auto leftOf = [&](const ExactPoint& c) { return c.x > p; };
        // The region is convex, so its corners decide for all of it: with p=2, corner abscissas 3,
        // 5 and 6 pass, while 1, 5 and 6 miss. The comparisons are strict because a corner on x =
        // p would already divide by zero.
        const auto rightOf = [&](const ExactPoint& c) { return c.x < p; };
        if (!std::all_of(polygon.begin(), polygon.end(), leftOf) &&
            !std::all_of(polygon.begin(), polygon.end(), rightOf))
            return std::nullopt;
        // A zero shift is written without brackets, so the origin as fixed point gives plain
        // "y/x".
        const std::string top = q == 0 ? "y" : "(" + ShiftedLetter('y', q) + ")";
        const std::string bottom = p == 0 ? "x" : "(" + ShiftedLetter('x', p) + ")";
        objective = top + "/" + bottom;
        meaning = "（z 是可行域内的点与点" + PointText(p, q) + "连线的斜率）";
    } else {
        // Likewise for the squares: the origin gives "x^2+y^2".
        const std::string xs = p == 0 ? "x^2" : "(" + ShiftedLetter('x', p) + ")^2";
        const std::string ys = q == 0 ? "y^2" : "(" + ShiftedLetter('y', q) + ")^2";
        objective = xs + "+" + ys;
        meaning = "（z 是可行域内的点到点" + PointText(p, q) + "的距离的平方）";
    }
    Exercise exercise = Made(kind, region->rows, objective,
                             "求 z=" + objective + " 的最小值和最大值" + meaning + "，并写出取得最值的点。",
                             {{p, q}});
    const ProblemAnswer answer = Answered(exercise);
    if (!answer.minimum || !answer.maximum) return std::nullopt;
    return exercise;
}

// An objective parallel to an edge is allowed here, because optima of any face are accepted as
// long as both exist.
Draw Drawer::Abs() {
    const std::optional<Region> region = Polygon(false);
    const int a = Coefficient(), b = Coefficient();
    if (!region || (a == 0 && b == 0)) return std::nullopt;
    // The line a·x + b·y + c = 0 near a corner, so that it often crosses the region.
    const Corners& polygon = region->polygon;
    const ExactPoint& corner =
        polygon[static_cast<std::size_t>(random_.Between(0, static_cast<int>(polygon.size()) - 1))];
    // The rounded term makes the expression about zero at the corner, and the shift of -1 to 1
    // moves the line slightly off it. With a=2, b=-1 and corner (3, 1) it is -(6-1)=-5, so c is
    // -6, -5 or -4.
    const int c = static_cast<int>(Rounded(-(a * corner.x + b * corner.y)).get_si()) + random_.Between(-1, 1);
    if (std::abs(c) > limits_.maxRowConstant) return std::nullopt;
    const std::string objective = "|" + LinearText(a, b, c) + "|";
    Exercise exercise = Made(ExerciseKind::Abs, region->rows, objective, AskBothOptima(objective));
    const ProblemAnswer answer = Answered(exercise);
    if (!answer.minimum || !answer.maximum) return std::nullopt;
    return exercise;
}

// The parameter is the coefficient of one variable and a nonzero whole number that of the other,
// so the objective never loses both terms, not even at a=0.
Draw Drawer::Parameter() {
    const std::optional<Region> region = Polygon(false);
    if (!region) return std::nullopt;
    const int other = Positive() * (random_.Chance(1, 2) ? 1 : -1);
    const std::string objective = random_.Chance(1, 2) ? "ax" + SignedTerm(other, "y", false)
                                                       : SignedTerm(other, "x", true) + "+ay";
    Exercise exercise = Made(ExerciseKind::Parameter, region->rows, objective,
                             "目标函数 z=" + objective +
                                 " 含参数 a。按 a 的取值讨论 z 的最小值和最大值及取得最值的点。");
    if (Answered(exercise).parametric.empty()) return std::nullopt;
    return exercise;
}

// These kinds have no objective, so there are no optima to check. An area question takes the
// region as drawn; a points question also needs a known lattice count from 3 to 40, few enough to
// count by hand, and an absent count is a miss.
Draw Drawer::RegionQuestion(ExerciseKind kind) {
    const std::optional<Region> region = Polygon(false);
    if (!region) return std::nullopt;
    if (kind == ExerciseKind::Area)
        return Made(kind, region->rows, std::nullopt, "画出不等式组表示的平面区域，并求它的面积。");
    const RegionNumbers numbers = RegionNumbersOf(region->rows);
    if (!numbers.lattice.count || *numbers.lattice.count < kMinCountedPoints ||
        *numbers.lattice.count > kMaxCountedPoints)
        return std::nullopt;
    return Made(kind, region->rows, std::nullopt,
                "画出不等式组表示的平面区域，并求区域内（含边界）横、纵坐标都是整数的点的个数。");
}

// Makes a single try. A miss and a kind that no case handles look the same to the caller, so a new
// kind without a case here would keep GenerateExercise looping forever.
Draw Drawer::Attempt(ExerciseKind kind) {
    switch (kind) {
    case ExerciseKind::Real:
    case ExerciseKind::Strict: return RealOrStrict(kind);
    case ExerciseKind::Integer: return Integer();
    case ExerciseKind::Edge: return Edge();
    case ExerciseKind::Ray: return Ray();
    case ExerciseKind::Slope:
    case ExerciseKind::Distance: return FixedPoint(kind);
    case ExerciseKind::Abs: return Abs();
    case ExerciseKind::Parameter: return Parameter();
    case ExerciseKind::Area:
    case ExerciseKind::Points: return RegionQuestion(kind);
    }
    return std::nullopt;
}
} // namespace

// Depends only on the request and the index, so one exercise can be made again without generating
// those before it. The index must not be negative, as it is converted to an unsigned position in
// the list of kinds.
Exercise GenerateExercise(const WorksheetRequest& request, int index) {
    const std::vector<ExerciseKind> kinds =
        request.kinds.empty()
            ? std::vector<ExerciseKind>(std::begin(kEveryExerciseKind), std::end(kEveryExerciseKind))
            : request.kinds;
    // The kinds take turns: with two kinds requested, indices 0 and 2 get the first, 1 and 3 the
    // second.
    const ExerciseKind kind = kinds[static_cast<std::size_t>(index) % kinds.size()];
    const LevelLimits limits = LimitsOfLevel(request.level);
    // One is added so that index 0 is mixed as well and does not use the bare seed.
    SeededRandom random(request.seed ^ (kIndexMixer * static_cast<std::uint64_t>(index + 1)));
    // The random source lives outside the loop and moves on with each attempt; seeding it again
    // for every try would repeat the same miss without end.
    Drawer drawer(limits, random);
    // Every kind is drawn within a few dozen tries at every level (the tests draw each).
    while (true)
        if (Draw exercise = drawer.Attempt(kind)) return *exercise;
}

// A count of zero or less gives an empty sheet.
std::vector<Exercise> GenerateWorksheet(const WorksheetRequest& request) {
    std::vector<Exercise> exercises;
    for (int i = 0; i < request.count; ++i) exercises.push_back(GenerateExercise(request, i));
    return exercises;
}
