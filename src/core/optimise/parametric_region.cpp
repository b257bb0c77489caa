/*
 * Splits the line of parameter values at the roots of a few determinants, then solves the problem
 * once between neighbouring roots and once at each rational root. DiscussProblem drives this:
 * CriticalPolynomials supplies the roots, SolveAt turns the numbers found at a sample into
 * functions of t, and the comparison helpers decide whether a root joins its neighbours, belongs
 * to one of them or stands alone. Pieces are built in increasing order, and a piece's upper end
 * stays unset until a root is known to end it. ReadParametricProblem prepares the input, and the
 * text functions render a finished Discussion without solving anything.
 */
#include "optimise/parametric_region.h"

#include "model/constraint_entry.h"
#include "optimise/equation_text.h"
#include "optimise/region_text.h"
#include "optimise/result_text.h"

#include <algorithm>

namespace {

using Kind = ParametricOptimum::Kind;

struct RowPolynomials {
    Polynomial a, b, c;
};

RowPolynomials PolynomialsOf(const ParametricRow& row) {
    return {Polynomial::Affine(row.base.A, row.rateA), Polynomial::Affine(row.base.B, row.rateB),
            Polynomial::Affine(row.base.C, row.rateC)};
}

/// Every polynomial in t whose roots may change the region or the optimum (see the header).
std::vector<Polynomial> CriticalPolynomials(const ParametricProblem& problem) {
    std::vector<RowPolynomials> rows;
    for (const ParametricRow& row : problem.rows)
        rows.push_back(PolynomialsOf(row));
    std::vector<Polynomial> out;
    // Constants are dropped because they have no roots. A determinant that is zero for every t, as
    // for two rows that stay parallel, marks no particular value either.
    const auto add = [&](const Polynomial& p) {
        if (p.Degree() >= 1)
            out.push_back(p);
    };
    // The common factor of A and B vanishes exactly where the row loses both x and y: (t-1)x +
    // (2t-2)y gives the root 1, while t·x + y gives a constant and no root. A row without x and y
    // for every t can change only through the sign of C, so C itself is added.
    for (const RowPolynomials& r : rows)
        add(r.a.IsZero() && r.b.IsZero() ? r.c : Gcd(r.a, r.b));
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t j = i + 1; j < rows.size(); ++j) {
            const RowPolynomials &p = rows[i], &q = rows[j];
            // Zero where the two boundary lines are parallel. For t·x + y and x + t·y this is
            // t²-1, so -1 and 1 become critical.
            add(p.a * q.b - q.a * p.b);
            for (std::size_t k = j + 1; k < rows.size(); ++k) {
                const RowPolynomials& r = rows[k];
                // Determinant of the three rows (A, B, C), expanded along the first; it vanishes
                // where the three lines share a point. That point may lie outside the region and
                // change nothing, which is why DiscussProblem compares neighbours again and joins
                // them where it can.
                add(p.a * (q.b * r.c - r.b * q.c) - p.b * (q.a * r.c - r.a * q.c) +
                    p.c * (q.a * r.b - r.a * q.b));
            }
        }
    if (problem.objective) {
        const Polynomial za =
            Polynomial::Affine(problem.objective->base.a, problem.objective->rate.a);
        const Polynomial zb =
            Polynomial::Affine(problem.objective->base.b, problem.objective->rate.b);
        // Where the objective is parallel to a row, the optimum can spread from a corner along a
        // whole edge, and where both its coefficients vanish every point is optimal, so both kinds
        // of value must be critical.
        for (const RowPolynomials& r : rows)
            add(za * r.b - zb * r.a);
        add(Gcd(za, zb));
    }
    return out;
}

RationalFunction Constant(const mpq_class& value) {
    return RationalFunction(Polynomial::Constant(value));
}

// Lets a point known only as numbers sit in the same fields as a corner that moves with t.
FunctionPoint ConstantPoint(const ExactPoint& p) {
    return {Constant(p.x), Constant(p.y)};
}

/// Where rows i and j meet, by Cramer's rule (their lines are not parallel at the sample).
FunctionPoint Meeting(const RowPolynomials& p, const RowPolynomials& q) {
    // The determinant must not be the zero polynomial; CornerFunction makes sure of that by
    // testing it at the sample. For x + y = t and x - y = 0 it is -2, and both coordinates come
    // out as -t/-2 = t/2.
    const Polynomial det = p.a * q.b - q.a * p.b;
    return {RationalFunction(p.c * q.b - q.c * p.b, det),
            RationalFunction(p.a * q.c - q.a * p.c, det)};
}

// Rationals compare exactly, so no tolerance is involved. The relation is ignored because only the
// boundary line matters here.
bool OnLine(const ExactInequality& row, const ExactPoint& p) {
    return row.A * p.x + row.B * p.y == row.C;
}

/// The corner as a function of t on an open piece: two rows whose lines meet there at the
/// sample. On the piece no three lines start or stop meeting, so the same two rows make the
/// corner throughout.
struct CornerOfRows {
    FunctionPoint point;
    std::array<int, 2> rows{-1, -1};
};

CornerOfRows CornerFunction(const ParametricProblem& problem, const mpq_class& t,
                            const ExactPoint& corner) {
    std::vector<std::size_t> through;
    for (std::size_t i = 0; i < problem.rows.size(); ++i) {
        const ExactInequality row = problem.rows[i].At(t);
        // A row with neither x nor y has no line; with C = 0 it would read 0 = 0 and pass OnLine
        // at every point.
        if ((sgn(row.A) != 0 || sgn(row.B) != 0) && OnLine(row, corner))
            through.push_back(i);
    }
    // More than two rows may pass through the corner, and some may share one line, as x ≥ 0 and 2x
    // ≥ 0 do. The first pair with a nonzero determinant is taken, because Meeting divides by it.
    for (std::size_t i = 0; i < through.size(); ++i)
        for (std::size_t j = i + 1; j < through.size(); ++j) {
            const ExactInequality p = problem.rows[through[i]].At(t);
            const ExactInequality q = problem.rows[through[j]].At(t);
            if (sgn(mpq_class(p.A * q.B - q.A * p.B)) != 0)
                return {Meeting(PolynomialsOf(problem.rows[through[i]]),
                                PolynomialsOf(problem.rows[through[j]])),
                        {static_cast<int>(through[i]), static_cast<int>(through[j])}};
        }
    return {ConstantPoint(corner)};
}

// DefinedAt is asked first because evaluating a function at a pole would divide by zero.
bool SamePointAt(const FunctionPoint& f, const mpq_class& t, const ExactPoint& p) {
    return f[0].DefinedAt(t) && f[1].DefinedAt(t) && f[0].At(t) == p.x && f[1].At(t) == p.y;
}

// The piece holds its corners as functions or constants; the plain numbers are kept beside them
// for HoldsAt, which tests a neighbouring piece's functions against them.
struct PieceFacts {
    DiscussionPiece piece;
    std::vector<ExactPoint> cornersAtSample;
};

/// The objective's value at a point, in t.
RationalFunction ObjectiveAt(const ParametricObjective& objective, const FunctionPoint& p) {
    // For t·x + y at the corner (t/2, t/2) this gives t²/2 + t/2, so the value can have a higher
    // degree than the objective's own coefficients.
    const RationalFunction a(Polynomial::Affine(objective.base.a, objective.rate.a));
    const RationalFunction b(Polynomial::Affine(objective.base.b, objective.rate.b));
    const RationalFunction c(Polynomial::Affine(objective.base.constant, objective.rate.constant));
    return a * p[0] + b * p[1] + c;
}

// Carries the solver's numeric optimum over to functions of t. The lists corners and functions
// must run in parallel, the i-th function belonging to the i-th corner. An optimum that does not
// exist leaves the kind None and no points.
DiscussedOptimum DescribeOptimum(const ExactOptimum& optimum, const ParametricObjective& objective,
                                 const std::vector<ExactPoint>& corners,
                                 const std::vector<FunctionPoint>& functions) {
    DiscussedOptimum out;
    if (!optimum.exists)
        return out;
    // An optimal point is matched to its function by exact equality with a corner at the sample,
    // which rational coordinates make reliable.
    const auto functionOf = [&](const ExactPoint& p) {
        for (std::size_t i = 0; i < corners.size(); ++i)
            if (corners[i].x == p.x && corners[i].y == p.y)
                return functions[i];
        return ConstantPoint(p);
    };
    switch (optimum.face) {
    case OptimumFace::Segment:
        out.kind = Kind::Segment;
        out.points = {functionOf(optimum.ends[0]), functionOf(optimum.ends[1])};
        break;
    case OptimumFace::Ray:
        out.kind = Kind::Ray;
        out.points = {functionOf(optimum.ends[0])};
        break;
    case OptimumFace::Line:
        out.kind = Kind::Line;
        out.points = {ConstantPoint(optimum.points.front())};
        break;
    default:
        out.kind = Kind::Point;
        out.points = {functionOf(optimum.points.front())};
        break;
    }
    // For a segment both ends give the same value, so the first is enough.
    out.value = ObjectiveAt(objective, out.points.front());
    return out;
}

// Shoelace sum over the closed cycle, where the modulo pairs the last corner with the first. The
// corners (0,0), (t,0), (0,t) give 0 + t² + 0, hence an area of t²/2. The sum is positive for
// counter-clockwise order.
RationalFunction TwiceArea(const std::vector<FunctionPoint>& corners) {
    RationalFunction sum;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const FunctionPoint& p = corners[i];
        const FunctionPoint& q = corners[(i + 1) % corners.size()];
        sum = sum + (p[0] * q[1] - q[0] * p[1]);
    }
    return sum;
}

/// The problem solved at t: on an open piece (`open`) every number as a function of t, at a
/// critical value the numbers themselves.
PieceFacts SolveAt(const ParametricProblem& problem, const mpq_class& t, bool open) {
    PieceFacts facts;
    DiscussionPiece& piece = facts.piece;
    std::vector<ExactInequality> rows;
    // Rows without x and y are settled here and left out, so an index into rows is not an index
    // into problem.rows. On an open piece such a row has A and B zero for every t, since the roots
    // of their common factor are critical values.
    for (const ParametricRow& row : problem.rows) {
        const ExactInequality at = row.At(t);
        if (sgn(at.A) != 0 || sgn(at.B) != 0) {
            rows.push_back(at);
            continue;
        }
        // 0 (relation) C: the row holds everywhere or nowhere; nowhere is a row no point meets.
        const bool holds = (sgn(at.C) == 0 && IncludesEquality(at.relation)) ||
                           (sgn(at.C) > 0 && (at.relation == Relation::Less ||
                                              at.relation == Relation::LessEqual)) ||
                           (sgn(at.C) < 0 && (at.relation == Relation::Greater ||
                                              at.relation == Relation::GreaterEqual));
        // One row that never holds empties the whole region, so nothing more is solved and both
        // optima keep their default kind None.
        if (!holds) {
            piece.shape = RegionShape::Empty;
            piece.area = Constant(0);
            return facts;
        }
    }
    const RegionNumbers numbers = RegionNumbersOfLines(rows, 0);
    piece.shape = numbers.shape;
    facts.cornersAtSample = numbers.corners;
    for (const ExactPoint& corner : numbers.corners) {
        // CornerFunction searches problem.rows itself, so the indices kept in cornerRows refer to
        // the full list even when constant rows were dropped above. At a critical value the
        // numbers are wrapped as constants and the indices stay -1.
        const CornerOfRows made =
            open ? CornerFunction(problem, t, corner) : CornerOfRows{ConstantPoint(corner)};
        piece.corners.push_back(made.point);
        piece.cornerRows.push_back(made.rows);
    }
    if (numbers.area) {
        // A polygon on an open piece needs its area as a function of t; wherever else the area is
        // finite, the number itself is stored as a constant.
        if (numbers.shape == RegionShape::Polygon && open) {
            RationalFunction area = TwiceArea(piece.corners) / Constant(2);
            // The sign at the sample settles it for the whole piece, because a polygon's area
            // cannot pass through zero without a critical value in between.
            if (sgn(area.At(t)) < 0)
                area = Constant(0) - area;
            piece.area = area;
        } else {
            piece.area = Constant(*numbers.area);
        }
    }
    if (!problem.objective || numbers.shape == RegionShape::Empty)
        return facts;
    const ExactObjective at = problem.objective->At(t);
    // On an open piece both coefficients are then zero for every t, because a root of their common
    // factor would be critical. The objective is just its constant term, so every point of the
    // region is both a maximum and a minimum.
    if (sgn(at.a) == 0 && sgn(at.b) == 0) {
        piece.maximum.kind = Kind::Everywhere;
        piece.maximum.value = RationalFunction(
            Polynomial::Affine(problem.objective->base.constant, problem.objective->rate.constant));
        // For (t-1)x + t at t = 1 this stores the number 1 instead of the function t.
        if (!open)
            piece.maximum.value = Constant(piece.maximum.value.At(t));
        piece.minimum = piece.maximum;
        return facts;
    }
    ExactProblem solve;
    for (std::size_t i = 0; i < rows.size(); ++i)
        solve.rows.push_back({rows[i], static_cast<int>(i)});
    solve.objective = at;
    const ExactSolution s = SolveExact(solve);
    piece.maximum = DescribeOptimum(s.maximum, *problem.objective, numbers.corners, piece.corners);
    piece.minimum = DescribeOptimum(s.minimum, *problem.objective, numbers.corners, piece.corners);
    // DescribeOptimum combined constant points with an objective that still depends on t. With the
    // objective t·x, the corner x = 3 and t = 2 it gives 3t, which the solver's number 6 replaces
    // here.
    if (!open) {
        piece.maximum.value = Constant(s.maximum.value);
        piece.minimum.value = Constant(s.minimum.value);
    }
    return facts;
}

/// The corner lists are the same cycle (each piece starts from its sample's lowest corner).
template <class Same>
bool SameCycle(std::size_t n, std::size_t m, Same same) {
    if (n != m)
        return false;
    if (n == 0)
        return true;
    // Tries the rotations of the second list one by one. ABC against BCA fails at shifts 0 and 1
    // and matches at shift 2, while the opposite direction, ACB, matches at none.
    for (std::size_t shift = 0; shift < n; ++shift) {
        bool all = true;
        for (std::size_t i = 0; i < n && all; ++i)
            all = same(i, (i + shift) % n);
        if (all)
            return true;
    }
    return false;
}

// Ranges and cornerRows are not compared, since the same corner made by another pair of rows is
// still the same answer. Functions are compared as functions, so agreeing at one value is not
// enough.
bool SameOpen(const DiscussionPiece& l, const DiscussionPiece& r) {
    return l.shape == r.shape && l.area == r.area && l.maximum == r.maximum &&
           l.minimum == r.minimum &&
           SameCycle(l.corners.size(), r.corners.size(),
                     [&](std::size_t i, std::size_t j) { return l.corners[i] == r.corners[j]; });
}

bool OptimumHoldsAt(const DiscussedOptimum& open, const DiscussedOptimum& single,
                    const mpq_class& t) {
    if (open.kind != single.kind || open.points.size() != single.points.size())
        return false;
    // Without an optimum there are no points, and the stored value means nothing, so it must not
    // be compared.
    if (open.kind == Kind::None)
        return true;
    if (!open.value.DefinedAt(t) || open.value.At(t) != single.value.At(t))
        return false;
    // The single value's points are constants, so At(t) only reads their numbers out.
    for (std::size_t i = 0; i < open.points.size(); ++i)
        if (!SamePointAt(open.points[i], t, {single.points[i][0].At(t), single.points[i][1].At(t)}))
            return false;
    return true;
}

/// Whether the open piece's functions give the single value's answer at t.
bool HoldsAt(const DiscussionPiece& open, const PieceFacts& single, const mpq_class& t) {
    const DiscussionPiece& s = single.piece;
    // An infinite area is stored as a missing one, so it has to be missing on both sides or on
    // neither.
    if (open.shape != s.shape || open.area.has_value() != s.area.has_value())
        return false;
    if (open.area && (!open.area->DefinedAt(t) || open.area->At(t) != s.area->At(t)))
        return false;
    // Comparing the counts matters because a triangle and a quadrilateral are both polygons: where
    // a quadrilateral loses a side, 4 corners meet 3 and the piece does not hold.
    if (!SameCycle(open.corners.size(), single.cornersAtSample.size(),
                   [&](std::size_t i, std::size_t j) {
                       return SamePointAt(open.corners[i], t, single.cornersAtSample[j]);
                   }))
        return false;
    return OptimumHoldsAt(open.maximum, s.maximum, t) && OptimumHoldsAt(open.minimum, s.minimum, t);
}

/// Whether the piece's numbers hold at an irrational critical value too, found without
/// solving there: a region with interior is the limit of the regions beside it, so where
/// every corner of the piece stays defined and apart from the others the region there is
/// the piece's, its corners and area the functions' values. A piece without interior says
/// nothing of the value (a region may shrink to a point there), and where the objective turns parallel
/// to a row or vanishes the optimum may spread along an edge, so neither carries over.
bool CarriesOver(const ParametricProblem& problem, const DiscussionPiece& piece, RealRoot root) {
    switch (piece.shape) {
    case RegionShape::Empty:
    case RegionShape::Point:
    case RegionShape::Segment:
    case RegionShape::Ray:
    case RegionShape::Line:
        return false; // no interior: nothing says the value's region is their limit
    default:
        break;
    }
    for (std::size_t i = 0; i < piece.corners.size(); ++i) {
        // A denominator that vanishes means the corner runs off to infinity at the root.
        for (const RationalFunction& f : piece.corners[i])
            if (VanishesAt(f.den, root))
                return false;
        // Two corners merge only when both coordinates agree. If x is t at one and 2/t at the
        // other, their difference (t²-2)/t has a numerator that vanishes at √2, and the corners
        // become one point there if the y values meet as well.
        for (std::size_t j = i + 1; j < piece.corners.size(); ++j)
            if (VanishesAt((piece.corners[i][0] - piece.corners[j][0]).num, root) &&
                VanishesAt((piece.corners[i][1] - piece.corners[j][1]).num, root))
                return false;
    }
    if (!problem.objective)
        return true;
    const Polynomial za = Polynomial::Affine(problem.objective->base.a, problem.objective->rate.a);
    const Polynomial zb = Polynomial::Affine(problem.objective->base.b, problem.objective->rate.b);
    if (VanishesAt(Gcd(za, zb), root))
        return false;
    for (const ParametricRow& row : problem.rows) {
        const RowPolynomials r = PolynomialsOf(row);
        // For the objective t·x + 2y and the row x + t·y this is t²-2, zero at √2. A polynomial
        // that is zero for every t is passed over: the objective is parallel to that row all along
        // the piece, so the piece's optimum already reflects it.
        const Polynomial parallel = za * r.b - zb * r.a;
        if (!parallel.IsZero() && VanishesAt(parallel, root))
            return false;
    }
    return true;
}

// DiscussProblem refuses a discussion whose ends have no exact text, so its results do not need
// the question mark.
std::string EndText(const RealRoot& root) {
    return RootValueText(root).value_or("?");
}

std::string PointText(const FunctionPoint& p, char letter) {
    return JoinTexts({"(", RationalFunctionText(p[0], letter), ",",
                      RationalFunctionText(p[1], letter), ")"});
}

std::string OptimumText(const DiscussedOptimum& optimum, char letter) {
    const std::string z = JoinTexts({"，z=", RationalFunctionText(optimum.value, letter)});
    // The branches rely on the number of points DescribeOptimum stored: two for a segment, one for
    // a point, ray or line. None and Everywhere have no points, so indexing them there would read
    // past the end.
    switch (optimum.kind) {
    case Kind::None:
        return "不存在";
    case Kind::Point:
        return JoinTexts({"在点", PointText(optimum.points[0], letter), "处取得", z});
    case Kind::Segment:
        return JoinTexts({"在连接点", PointText(optimum.points[0], letter), "和点",
                          PointText(optimum.points[1], letter),
                          "的线段上取得（有无穷多个最优解）", z});
    case Kind::Ray:
        return JoinTexts({"在以点", PointText(optimum.points[0], letter),
                          "为端点的射线上取得（有无穷多个最优解）", z});
    case Kind::Line:
        return JoinTexts({"在过点", PointText(optimum.points[0], letter),
                          "的直线上取得（有无穷多个最优解）", z});
    case Kind::Everywhere:
        return JoinTexts({"z 恒等于 ", RationalFunctionText(optimum.value, letter),
                          "，可行域内每一点都是最优解"});
    }
    return {};
}

} // namespace

ParametricProblemReading ReadParametricProblem(std::span<const std::string> typedRows,
                                               std::optional<std::string_view> objective,
                                               char letter) {
    ParametricProblemReading out;
    ParametricProblem problem;
    problem.letter = letter;
    const std::string name(1, letter);
    // The first row that cannot be read ends the reading with problem unset, so the caller gets
    // either a whole problem or an error.
    for (std::size_t i = 0; i < typedRows.size(); ++i) {
        if (RowParameterLetter(typedRows[i]) == letter) {
            std::optional<ParametricRow> row = ReadParametricRow(typedRows[i], letter);
            if (!row) {
                out.error = JoinTexts({"二元一次不等式", typedRows[i], "错误!参数 ", name,
                                       " 须一次地出现在系数中，且只能有一个不等号"});
                out.errorRow = i;
                return out;
            }
            problem.rows.push_back(*std::move(row));
            continue;
        }
        EnteredConstraint entered = EnterConstraint(typedRows[i]);
        if (entered.error) {
            out.error = std::move(entered.error);
            out.errorRow = i;
            return out;
        }
        // One typed row can expand to several, so errorRow counts typed rows while cornerRows
        // later counts the expanded ones. These rows do not depend on t, hence the zero rates.
        for (EnteredRow& row : entered.rows) {
            if (row.membership) {
                out.error = "含参数的不等式组求整数解时，请先给出参数的值";
                out.errorRow = i;
                return out;
            }
            if (row.row)
                problem.rows.push_back({*row.row, 0, 0, 0});
        }
    }
    // An empty objective counts as none, which leaves a discussion of the region alone.
    if (objective && !objective->empty()) {
        std::optional<ParametricObjective> read = ReadParametricObjective(*objective, letter);
        if (!read) {
            out.error = "目标函数错误!含参数时目标函数须是 x、y 的一次式，参数一次地出现在系数中";
            return out;
        }
        problem.objective = *std::move(read);
    }
    out.problem = std::move(problem);
    return out;
}

bool DiscussionPiece::Single() const {
    if (!from || !to)
        return false;
    // Compare works on copies, which leaves the piece's own ends as they are.
    RealRoot l = *from, r = *to;
    return Compare(l, r) == 0;
}

Discussion DiscussProblem(const ParametricProblem& problem) {
    Discussion out;
    std::vector<RealRoot> roots;
    for (const Polynomial& p : CriticalPolynomials(problem)) {
        const std::optional<std::vector<RealRoot>> found = RealRoots(p);
        // One polynomial without exact roots stops everything: a missed critical value would let a
        // sample speak for values where the answer differs.
        if (!found) {
            out.refusal = "参数的临界值所满足的方程系数过大，无法精确求解";
            return out;
        }
        roots.insert(roots.end(), found->begin(), found->end());
    }
    // The sampling below needs the roots increasing and distinct, and one value is often a root of
    // several polynomials.
    SortRoots(roots);
    // There is one sample more than there are roots: samples[i] lies below roots[i] and samples[i
    // + 1] above it. Roots 1 and 3 give 0, a rational between them, and 4. Without roots one form
    // of the answer serves every t, so 0 will do.
    std::vector<mpq_class> samples;
    if (roots.empty()) {
        samples.push_back(0);
    } else {
        samples.push_back(roots.front().lo - 1);
        for (std::size_t i = 0; i + 1 < roots.size(); ++i)
            samples.push_back(RationalBetween(roots[i], roots[i + 1]));
        samples.push_back(roots.back().hi + 1);
    }
    std::vector<DiscussionPiece>& pieces = out.pieces;
    pieces.push_back(SolveAt(problem, samples[0], true).piece);
    for (std::size_t i = 0; i < roots.size(); ++i) {
        RealRoot& root = roots[i];
        DiscussionPiece next = SolveAt(problem, samples[i + 1], true).piece;
        next.from = root;
        // This reference points into the vector and push_back may invalidate it, so last is
        // completed before anything is appended and is taken afresh in each round.
        DiscussionPiece& last = pieces.back();
        // The exact solve takes rational values, so at an irrational root the answer has to come
        // from the pieces beside it.
        if (!root.Rational()) {
            const bool same = SameOpen(last, next);
            if (same && (last.shape == RegionShape::Empty || CarriesOver(problem, last, root)))
                continue;
            // The root goes to the earlier piece if that one carries over, otherwise to the later
            // one. Only one side is closed, so the value is not covered twice.
            if (!same && CarriesOver(problem, last, root)) {
                last.to = root;
                last.closedTo = true;
                pieces.push_back(std::move(next));
                continue;
            }
            if (!same && CarriesOver(problem, next, root)) {
                last.to = root;
                next.closedFrom = true;
                pieces.push_back(std::move(next));
                continue;
            }
            // Neither side accounts for the root, and leaving it out would break the promise to
            // cover every value. The pieces found so far are cleared, so a refusal comes without a
            // partial answer.
            out.refusal = JoinTexts({"参数 ", std::string(1, problem.letter), " 的临界值",
                                     RootValueText(root) ? " " + *RootValueText(root) : "",
                                     " 不是有理数，在该值处可行域或最优解退化，无法精确求解"});
            out.pieces.clear();
            return out;
        }
        const mpq_class t = root.lo;
        const PieceFacts single = SolveAt(problem, t, false);
        const bool holdsBefore = HoldsAt(last, single, t), holdsAfter = HoldsAt(next, single, t);
        // Dropping next extends last over the root and beyond it, since its upper end is still
        // unset.
        if (holdsBefore && SameOpen(last, next))
            continue;
        last.to = root;
        // With x ≥ 0, y ≥ 0 and x + y ≤ t the only critical value is 0. The region is empty at the
        // sample -1, a single point at 0 and a triangle at 1, so neither side holds at 0 and it
        // becomes a piece of its own. When both sides hold but differ, the earlier one takes the
        // value.
        if (holdsBefore) {
            last.closedTo = true;
        } else if (holdsAfter) {
            next.closedFrom = true;
        } else {
            DiscussionPiece point = single.piece;
            point.from = point.to = root;
            point.closedFrom = point.closedTo = true;
            pieces.push_back(std::move(point));
        }
        pieces.push_back(std::move(next));
    }
    // Checked after the joining, so a root that changed nothing cannot cause a refusal merely
    // because it has no exact text.
    for (const DiscussionPiece& piece : pieces)
        for (const std::optional<RealRoot>& end : {piece.from, piece.to})
            if (end && !RootValueText(*end)) {
                out.refusal = JoinTexts({"参数 ", std::string(1, problem.letter),
                                         " 的临界值是三次方程的无理根，无法用根式精确写出"});
                out.pieces.clear();
                return out;
            }
    return out;
}

std::string DiscussionRangeText(const DiscussionPiece& piece, char letter) {
    const std::string name(1, letter);
    // Tested before the general case, which would otherwise write a single value as 2≤a≤2.
    if (piece.Single())
        return JoinTexts({name, "=", EndText(*piece.from)});
    if (!piece.from && !piece.to)
        return name + " 为任意实数";
    if (!piece.from)
        return JoinTexts({name, piece.closedTo ? "≤" : "<", EndText(*piece.to)});
    if (!piece.to)
        return JoinTexts({name, piece.closedFrom ? "≥" : ">", EndText(*piece.from)});
    return JoinTexts({EndText(*piece.from), piece.closedFrom ? "≤" : "<", name,
                      piece.closedTo ? "≤" : "<", EndText(*piece.to)});
}

std::vector<DiscussionRowAnswer> DiscussionAnswers(const Discussion& discussion, char letter) {
    std::vector<DiscussionRowAnswer> rows;
    const auto optimumAnswer = [&](const DiscussedOptimum& optimum)
        -> std::optional<ParametricOptimumAnswer> {
        if (optimum.kind == Kind::None)
            return std::nullopt;
        // Indexed by the numeric value of Kind, so the names must stay in the order of its
        // enumerators.
        static constexpr const char* kFaces[] = {"none", "point", "segment", "ray", "line",
                                                 "everywhere"};
        ParametricOptimumAnswer out;
        out.face = kFaces[static_cast<int>(optimum.kind)];
        for (const FunctionPoint& p : optimum.points)
            out.points.push_back(
                {RationalFunctionText(p[0], letter), RationalFunctionText(p[1], letter)});
        out.value = RationalFunctionText(optimum.value, letter);
        out.text = OptimumText(optimum, letter);
        return out;
    };
    for (const DiscussionPiece& piece : discussion.pieces) {
        DiscussionRowAnswer row;
        if (piece.from)
            row.from = EndText(*piece.from);
        if (piece.to)
            row.to = EndText(*piece.to);
        row.closed = {piece.closedFrom, piece.closedTo};
        row.range = DiscussionRangeText(piece, letter);
        // The corner count is passed along because the shape alone does not tell a triangle from
        // other polygons.
        row.shape = ShapeKey(piece.shape, piece.corners.size());
        row.name = ShapeName(piece.shape, piece.corners.size());
        for (const FunctionPoint& p : piece.corners)
            row.corners.push_back(
                {RationalFunctionText(p[0], letter), RationalFunctionText(p[1], letter)});
        if (piece.area)
            row.area = RationalFunctionText(*piece.area, letter);
        row.maximum = optimumAnswer(piece.maximum);
        row.minimum = optimumAnswer(piece.minimum);
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<std::string> DiscussionLines(const Discussion& discussion, char letter) {
    const std::string name(1, letter);
    std::vector<std::string> lines;
    // A refusal replaces the whole report, heading included.
    if (discussion.refusal) {
        lines.push_back(*discussion.refusal);
        return lines;
    }
    lines.push_back(JoinTexts({"含参数 ", name, "，按 ", name, " 的取值分类讨论："}));
    // A Discussion does not store the objective, so one piece with an optimum is taken as the sign
    // that there is one. Other nonempty pieces then state that theirs does not exist.
    const bool objective = std::any_of(
        discussion.pieces.begin(), discussion.pieces.end(), [](const DiscussionPiece& p) {
            return p.maximum.kind != Kind::None || p.minimum.kind != Kind::None;
        });
    for (const DiscussionPiece& piece : discussion.pieces) {
        std::string line = piece.from || piece.to
                               ? JoinTexts({"  当 ", DiscussionRangeText(piece, letter), " 时，"})
                               : JoinTexts({"  对任意实数 ", name, "，"});
        line += "可行域是";
        line += ShapeName(piece.shape, piece.corners.size());
        if (!piece.corners.empty()) {
            line += "，顶点";
            for (std::size_t i = 0; i < piece.corners.size(); ++i) {
                line += i == 0 ? " " : "，";
                line += PointText(piece.corners[i], letter);
            }
        }
        // A missing area means infinite only for a nonempty region; an empty one gets neither area
        // nor optimum text.
        if (piece.shape != RegionShape::Empty)
            line += piece.area ? JoinTexts({"，面积为 ", RationalFunctionText(*piece.area, letter)})
                               : std::string("，面积为无穷大");
        if (objective && piece.shape != RegionShape::Empty)
            line += JoinTexts({"；最大值", OptimumText(piece.maximum, letter), "；最小值",
                               OptimumText(piece.minimum, letter)});
        line += "。";
        lines.push_back(std::move(line));
    }
    return lines;
}
