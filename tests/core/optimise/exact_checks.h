/*
 * Recomputes what an exact answer must satisfy from the problem's rows in rational arithmetic,
 * using the solver's data types and objective evaluation but not its algorithm. Halves first turns
 * the rows into one form, which the feasibility, direction and corner helpers then share. The real
 * and lattice checks turn a minimum into a maximum by negating the objective, so one set of
 * comparisons serves both. CheckFace reads the first listed point of a line without testing that
 * there is one, so run CheckReal before it. Generator supplies problems from a seed or from a
 * caller's own source of numbers.
 */
#pragma once
// Independent checks of an exact answer, shared by the cross-check test and the fuzz target:
// every reported optimum is feasible and nothing feasible is better, every missing optimum on a
// non-empty region comes with an improving direction or an open supremum, and every tie is
// listed. Corners come from every pair of rows; lattice answers are brute-forced in a box.
// Each check returns the first thing wrong, or an empty text.

#include "optimise/exact_solver.h"

#include <functional>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace exact_checks {

/// a·x + b·y ≤ c (strict: <), "=" split in two.
struct Half {
    mpq_class a, b, c;
    bool strict;
};

// Multiplying by -1 turns ≥ into ≤: x ≥ 2 becomes -x ≤ -2. An equality becomes two closed halves
// that hold together just on the line, so the other helpers need no case for it.
inline std::vector<Half> Halves(const ExactProblem& p) {
    std::vector<Half> out;
    for (const ExactRow& r : p.rows) {
        const ExactInequality& q = r.inequality;
        switch (q.relation) {
        case Relation::LessEqual: out.push_back({q.A, q.B, q.C, false}); break;
        case Relation::Less: out.push_back({q.A, q.B, q.C, true}); break;
        case Relation::GreaterEqual: out.push_back({-q.A, -q.B, -q.C, false}); break;
        case Relation::Greater: out.push_back({-q.A, -q.B, -q.C, true}); break;
        case Relation::Equal:
            out.push_back({q.A, q.B, q.C, false});
            out.push_back({-q.A, -q.B, -q.C, false});
            break;
        }
    }
    return out;
}

// With closed set, strict rows count as ≤, which tests the region together with its boundary. For
// x+y < 4 the point (4,0) fails with closed false and passes with closed true. An empty list of
// halves accepts any point.
inline bool Feasible(const std::vector<Half>& hs, const mpq_class& x, const mpq_class& y, bool closed) {
    for (const Half& h : hs) {
        const mpq_class v = h.a * x + h.b * y;
        if (h.strict && !closed ? !(v < h.c) : !(v <= h.c)) return false;
    }
    return true;
}

/// Directions along which the closed region recedes and the objective grows.
inline bool ImprovingDirection(const std::vector<Half>& hs, const mpq_class& cx, const mpq_class& cy) {
    // Directions along the rows are not enough when the region has no corner. For the single row y
    // ≥ 0 and the objective y, both directions along the row leave the objective level, and it is
    // the axis direction (0,1) that shows the growth.
    std::vector<std::pair<mpq_class, mpq_class>> candidates{{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const Half& h : hs) {
        candidates.push_back({-h.b, h.a});
        candidates.push_back({h.b, -h.a});
    }
    for (const auto& [rx, ry] : candidates) {
        if (!(cx * rx + cy * ry > 0)) continue;
        bool recedes = true;
        // Right-hand sides and strictness play no part in receding, so a hit means unbounded
        // growth just when the region holds at least one point.
        for (const Half& h : hs) recedes = recedes && h.a * rx + h.b * ry <= 0;
        if (recedes) return true;
    }
    return false;
}

struct Corner {
    mpq_class x, y;
};

// Solves each pair of rows by Cramer's rule and keeps the points inside the closed region. For x+y
// ≤ 4 and -x ≤ 0 the determinant is 1, giving x = 0 and y = 4. A corner where three rows meet is
// returned more than once, which the callers tolerate. The work grows with the cube of the row
// count.
inline std::vector<Corner> ClosedCorners(const std::vector<Half>& hs) {
    std::vector<Corner> out;
    for (std::size_t i = 0; i < hs.size(); ++i)
        for (std::size_t j = i + 1; j < hs.size(); ++j) {
            const mpq_class det = hs[i].a * hs[j].b - hs[j].a * hs[i].b;
            // Parallel rows, including the two halves of an equality, have no single meeting point
            // and would divide by zero.
            if (det == 0) continue;
            const mpq_class x = (hs[i].c * hs[j].b - hs[j].c * hs[i].b) / det;
            const mpq_class y = (hs[i].a * hs[j].c - hs[j].a * hs[i].c) / det;
            if (Feasible(hs, x, y, true)) out.push_back({x, y});
        }
    return out;
}

inline std::string Text(const mpq_class& x, const mpq_class& y) {
    return "(" + x.get_str() + "," + y.get_str() + ")";
}


inline bool Listed(const std::vector<ExactPoint>& points, const mpq_class& x, const mpq_class& y) {
    for (const ExactPoint& pt : points)
        if (pt.x == x && pt.y == y) return true;
    return false;
}

inline std::string CheckReal(const ExactProblem& p, const ExactOptimum& o, bool maximum) {
    const std::vector<Half> hs = Halves(p);
    // The objective's constant is left out of cx and cy because it shifts every value alike.
    // Comparisons with o.value go through Value instead.
    const mpq_class cx = maximum ? p.objective.a : -p.objective.a;
    const mpq_class cy = maximum ? p.objective.b : -p.objective.b;
    const std::vector<Corner> corners = ClosedCorners(hs);
    if (o.exists) {
        if (o.points.empty()) return "optimum without points";
        for (const ExactPoint& pt : o.points) {
            if (!Feasible(hs, pt.x, pt.y, false)) return "infeasible point " + Text(pt.x, pt.y);
            if (p.objective.Value(pt) != o.value) return "value differs at " + Text(pt.x, pt.y);
        }
        const mpq_class best = cx * o.points[0].x + cy * o.points[0].y;
        for (const Corner& c : corners) {
            const mpq_class v = cx * c.x + cy * c.y;
            // Corners cut off by a strict row count here too: feasible points come as close to
            // such a corner as wanted, so they would beat the claimed optimum. A tie, in contrast,
            // must be listed just when the corner itself is feasible.
            if (v > best) return "better corner " + Text(c.x, c.y);
            if (v == best && Feasible(hs, c.x, c.y, false) && !Listed(o.points, c.x, c.y))
                return "tie not listed " + Text(c.x, c.y);
        }
        if (ImprovingDirection(hs, cx, cy)) return "optimum on an unbounded objective";
        return {};
    }
    // No optimum: an empty region, a direction of growth, or a supremum the region never
    // reaches (every best corner is cut off by a strict row).
    if (corners.empty() || ImprovingDirection(hs, cx, cy)) return {};
    mpq_class best = cx * corners[0].x + cy * corners[0].y;
    // The explicit mpq_class is needed because GMP arithmetic yields expression types, and
    // std::max wants two arguments of one type.
    for (const Corner& c : corners) best = std::max(best, mpq_class(cx * c.x + cy * c.y));
    for (const Corner& c : corners)
        if (cx * c.x + cy * c.y == best && Feasible(hs, c.x, c.y, false))
            return "missing optimum at reachable corner " + Text(c.x, c.y);
    return {};
}

/// box > 0: the problem has |x|, |y| ≤ box among its rows, so brute force is the answer;
/// otherwise the brute force covers |x|, |y| ≤ reach only.
inline std::string CheckLattice(const ExactProblem& p, const ExactOptimum& o, bool maximum,
                                int box, int reach = 15) {
    const std::vector<Half> hs = Halves(p);
    const mpq_class cx = maximum ? p.objective.a : -p.objective.a;
    const mpq_class cy = maximum ? p.objective.b : -p.objective.b;
    // The box rows confine the region, so scanning one step past them covers it completely: box 5
    // scans -6 to 6 in both coordinates.
    if (box > 0) reach = box + 1;
    std::set<std::pair<int, int>> best;
    mpq_class bestValue;
    for (int x = -reach; x <= reach; ++x)
        for (int y = -reach; y <= reach; ++y) {
            if (!Feasible(hs, x, y, false)) continue;
            const mpq_class v = cx * x + cy * y;
            // A better value discards the earlier ties and an equal one joins them. The empty test
            // must come first, since bestValue holds no real value until a feasible point is
            // found.
            if (best.empty() || v > bestValue) {
                best = {{x, y}};
                bestValue = v;
            } else if (v == bestValue) {
                best.insert({x, y});
            }
        }
    for (const ExactPoint& pt : o.points) {
        if (pt.x.get_den() != 1 || pt.y.get_den() != 1) return "not a lattice point " + Text(pt.x, pt.y);
        if (!Feasible(hs, pt.x, pt.y, false)) return "infeasible point " + Text(pt.x, pt.y);
    }
    if (box > 0) {
        if (o.exists != !best.empty()) return o.exists ? "optimum without lattice points" : "missed optimum";
        if (!o.exists) return {};
        std::set<std::pair<int, int>> reported;
        // The conversion to int relies on the loop above, which has already shown the points to be
        // whole and inside the box. Comparing sets ignores the order of the list.
        for (const ExactPoint& pt : o.points)
            reported.insert({static_cast<int>(pt.x.get_num().get_si()),
                             static_cast<int>(pt.y.get_num().get_si())});
        if (reported != best) return "optimal points differ from brute force";
        // Indexing is possible here because the reported set equals a non-empty best set.
        if (cx * o.points[0].x + cy * o.points[0].y != bestValue) return "value differs";
        return {};
    }
    if (o.exists) {
        if (o.points.empty()) return "optimum without points";
        const mpq_class value = cx * o.points[0].x + cy * o.points[0].y;
        // Outside a box the scan sees just a window, so it can refute an optimum but not confirm
        // it. A claimed value above bestValue passes, as the better point may lie beyond reach.
        if (best.empty()) return {};
        if (value < bestValue) return "brute force finds a better point";
        // An infinite set of ties cannot be listed in full, so completeness is asked for just when
        // the optimum claims to be finite.
        if (value == bestValue && !o.infinitelyMany)
            for (const auto& [x, y] : best)
                if (!Listed(o.points, x, y)) return "tie not listed " + Text(x, y);
        return {};
    }
    // No optimum: no lattice point at all, or the objective grows without bound.
    if (!best.empty() && !ImprovingDirection(hs, cx, cy)) return "missing lattice optimum";
    return {};
}

/// The face an optimum claims, checked by substitution: points along the claimed segment,
/// ray, line or run are feasible (open ends excluded) and give the optimal value; the step
/// beyond an end (a small step for a real face, one whole step for a run) leaves the region.
inline std::string CheckFace(const ExactProblem& p, const ExactOptimum& o) {
    if (!o.exists) return {};
    const std::vector<Half> hs = Halves(p);
    // The flag open is passed on as Feasible's closed: true also accepts points on strict rows, as
    // needed for segment ends that are not reached.
    const auto optimalAt = [&](const mpq_class& x, const mpq_class& y, bool open) {
        return Feasible(hs, x, y, open) && p.objective.Value({x, y}) == o.value;
    };
    const auto along = [](const ExactPoint& from, const ExactPoint& d, mpq_class t) {
        t.canonicalize(); // GMP compares only canonical fractions correctly
        return ExactPoint{from.x + d.x * t, from.y + d.y * t};
    };
    const mpq_class small(1, 1000);
    switch (o.face) {
    case OptimumFace::Point:
        if (o.points.size() != 1) return "a point face with " + std::to_string(o.points.size()) + " points";
        return {};
    case OptimumFace::Segment: {
        if (o.ends.size() != 2 || o.endReached.size() != 2) return "segment without two ends";
        const ExactPoint d{o.ends[1].x - o.ends[0].x, o.ends[1].y - o.ends[0].y};
        // Tests the seven inner points at eighths of the segment; the ends are left to the loop
        // below because they may be excluded. k=4 makes 4/8, which along reduces before use.
        for (int k = 1; k < 8; ++k) {
            const ExactPoint q = along(o.ends[0], d, mpq_class(k, 8));
            if (!optimalAt(q.x, q.y, false)) return "segment point not optimal " + Text(q.x, q.y);
        }
        for (int e = 0; e < 2; ++e) {
            const ExactPoint& end = o.ends[static_cast<std::size_t>(e)];
            if (Feasible(hs, end.x, end.y, false) != o.endReached[static_cast<std::size_t>(e)])
                return "segment end wrongly reached " + Text(end.x, end.y);
            if (!optimalAt(end.x, end.y, true)) return "segment end not optimal " + Text(end.x, end.y);
            // Steps a thousandth of the segment's length outward, backward from the first end and
            // forward from the second. The region is convex, so leaving it there shows that the
            // segment really stops.
            const ExactPoint beyond = along(end, d, e == 0 ? mpq_class(-small) : small);
            if (Feasible(hs, beyond.x, beyond.y, true)) return "segment goes on past " + Text(end.x, end.y);
        }
        return {};
    }
    case OptimumFace::Ray: {
        if (o.ends.size() != 1 || o.endReached.size() != 1) return "ray without its end";
        const ExactPoint& end = o.ends[0];
        if (Feasible(hs, end.x, end.y, false) != o.endReached[0]) return "ray end wrongly reached";
        // Samples k = 1, 8, 15 and so on up to 43, leaving out k = 0 because the end may lie on a
        // strict row.
        for (int k = 1; k < 50; k += 7) {
            const ExactPoint q = along(end, o.direction, k);
            if (!optimalAt(q.x, q.y, false)) return "ray point not optimal " + Text(q.x, q.y);
        }
        const ExactPoint beyond = along(end, o.direction, -small);
        if (Feasible(hs, beyond.x, beyond.y, true)) return "ray goes on behind its end";
        return {};
    }
    case OptimumFace::Line: {
        if (o.line.a * o.direction.x + o.line.b * o.direction.y != 0) return "direction leaves the line";
        // Goes from -40 to 32 in steps of 9, so points on both sides of the listed one are tested
        // against the equation and the region.
        for (int k = -40; k <= 40; k += 9) {
            const ExactPoint q = along(o.points[0], o.direction, k);
            if (o.line.a * q.x + o.line.b * q.y != o.line.c) return "point off the equation " + Text(q.x, q.y);
            if (!optimalAt(q.x, q.y, false)) return "line point not optimal " + Text(q.x, q.y);
        }
        return {};
    }
    case OptimumFace::Lattice: {
        const LatticeRun& run = o.run;
        const auto isLattice = [&](const ExactPoint& q) {
            // With a precision factor f the lattice has spacing 1/f: for f = 10 the value 3/10
            // counts, since 3/10 * 10 is whole. Zero or less means whole numbers.
            const int f = p.precisionFactor > 0 ? p.precisionFactor : 1;
            return mpq_class(q.x * f).get_den() == 1 && mpq_class(q.y * f).get_den() == 1;
        };
        if (run.step.x == 0 && run.step.y == 0) return "run without a step";
        if (p.objective.a * run.step.x + p.objective.b * run.step.y != 0) return "run leaves the level";
        // For a step (2,-2) the half step lands on the lattice point (1,-1), so the run would skip
        // points; for (1,-1) it lands on halves and passes.
        const ExactPoint stepHalf = along(run.first, run.step, mpq_class(1, 2));
        if (isLattice(stepHalf)) return "run skips lattice points";
        // Without a count the run is endless and 30 steps serve as a sample. With one, last is the
        // index of the final point: four points from (0,3) by (1,-1) give last = 3 at (3,0), and
        // the next, (4,-1), must be infeasible.
        long last = 30;
        if (run.count) {
            if (*run.count < 2) return "run of fewer than two points";
            last = run.count->get_si() - 1;
            const ExactPoint after = along(run.first, run.step, mpq_class(*run.count));
            if (Feasible(hs, after.x, after.y, false)) return "run goes on past its last point";
        }
        if (!run.bothWays) {
            const ExactPoint before = along(run.first, run.step, -1);
            if (Feasible(hs, before.x, before.y, false)) return "run goes on before its first point";
        }
        // Long runs are sampled about fifty times. The stride can jump over the last point: last =
        // 1010 gives stride 20 and stops at 1000, so the end is tested separately below.
        for (long k = run.bothWays ? -30 : 0; k <= last; k += (last > 200 ? last / 50 : 1)) {
            const ExactPoint q = along(run.first, run.step, mpq_class(k));
            if (!isLattice(q) || !optimalAt(q.x, q.y, false)) return "run point not optimal " + Text(q.x, q.y);
        }
        if (run.count) {
            const ExactPoint end = along(run.first, run.step, mpq_class(last));
            if (!optimalAt(end.x, end.y, false)) return "last run point not optimal";
        }
        for (const ExactPoint& q : o.points)
            if (!optimalAt(q.x, q.y, false)) return "listed point not optimal";
        return {};
    }
    }
    return "unknown face";
}

/// The bound left open: no feasible point reaches it, points of the region come as close as
/// wanted (a best closed corner lies on the strict row's line), and nothing passes it.
inline std::string CheckOpenBound(const ExactProblem& p, const ExactOptimum& o,
                                  const std::optional<OpenBound>& bound, bool maximum) {
    if (!bound) return {};
    if (o.exists) return "open bound beside an optimum";
    const std::vector<Half> hs = Halves(p);
    const mpq_class sign = maximum ? 1 : -1;
    const std::vector<Corner> corners = ClosedCorners(hs);
    // With corners present, at least one must have the bound's value and lie on the named
    // boundary. For x+y < 4 in the first quadrant with z = x+y, (4,0) does both and is itself
    // infeasible, as the bound requires.
    bool touched = corners.empty(); // a strip: its boundary lines hold no corner
    for (const Corner& c : corners) {
        const mpq_class z = p.objective.Value({c.x, c.y});
        if (sign * z > sign * bound->value) return "a corner passes the bound";
        if (z == bound->value) {
            if (Feasible(hs, c.x, c.y, false)) return "the bound is reached at " + Text(c.x, c.y);
            if (bound->boundary.a * c.x + bound->boundary.b * c.y == bound->boundary.c) touched = true;
        }
    }
    if (!touched) return "the named boundary holds no best corner";
    return {};
}

/// Random small systems: integer and one-decimal coefficients, 2 to 10 rows, every relation.
class Generator {
public:
    /// draw(lo, hi): a whole number from lo to hi.
    explicit Generator(std::function<int(int, int)> draw) : draw_(std::move(draw)) {}
    // The engine lives inside the lambda, which must be mutable because each draw advances it.
    // Copying the generator copies the engine's state too.
    explicit Generator(unsigned seed)
        : draw_([rng = std::mt19937(seed)](int lo, int hi) mutable {
              return std::uniform_int_distribution<int>(lo, hi)(rng);
          }) {}

    // About one coefficient in four is a number of tenths from -5 to 5, the others whole numbers
    // in the same range. Zero is possible, so callers must guard against a pair of zeros.
    mpq_class Coefficient() {
        const int k = Int(-5, 5);
        return Int(0, 3) == 0 ? Fraction(Int(-50, 50), 10) : mpq_class(k);
    }

    ExactProblem Next(bool lattice, int box) {
        std::vector<ExactInequality> rows;
        const int n = Int(2, 10);
        static const Relation relations[] = {Relation::LessEqual, Relation::GreaterEqual,
                                             Relation::Less,      Relation::Greater,
                                             Relation::LessEqual, Relation::GreaterEqual,
                                             Relation::Equal};
        for (int i = 0; i < n; ++i) {
            mpq_class a = Coefficient(), b = Coefficient();
            if (a == 0 && b == 0) a = 1;
            // Index 6, the equality, is within reach in about one draw in nine and is then one of
            // seven choices, so roughly one row in 63 is an equality. More of them would leave
            // many regions empty or reduced to a line.
            const Relation rel = relations[Int(0, Int(0, 8) == 0 ? 6 : 5)];
            rows.push_back({a, b, Fraction(Int(-20, 20), Int(1, 2)), rel});
        }
        // These rows provide the bounds that CheckLattice relies on, so it must be given the same
        // box. Coming last, they leave the line numbers of the random rows unchanged.
        if (box > 0) {
            rows.push_back({1, 0, box, Relation::LessEqual});
            rows.push_back({1, 0, -box, Relation::GreaterEqual});
            rows.push_back({0, 1, box, Relation::LessEqual});
            rows.push_back({0, 1, -box, Relation::GreaterEqual});
        }
        mpq_class a = Coefficient(), b = Coefficient();
        if (a == 0 && b == 0) b = 1;
        ExactProblem p;
        int line = 0;
        for (const ExactInequality& r : rows) p.rows.push_back({r, line++});
        p.objective = {a, b, 0};
        p.lattice = lattice;
        return p;
    }

    static mpq_class Fraction(int num, int den) {
        mpq_class q(num, den);
        // GMP compares fractions correctly just in lowest terms with a positive denominator, so
        // 5/10 must become 1/2 here. den must not be zero.
        q.canonicalize();
        return q;
    }

    int Int(int lo, int hi) { return draw_(lo, hi); }

private:
    std::function<int(int, int)> draw_;
};


} // namespace exact_checks
