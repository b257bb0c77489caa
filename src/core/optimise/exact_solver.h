#pragma once
// The exact optimum: decides with rational arithmetic whether the objective has a minimum and
// a maximum over the feasible region, and where they are reached.
//
// Real mode works on the closed region (strict rows relaxed) and then checks that the optimal
// face meets the region itself, so a supremum that only a "<" or ">" row leaves open is not
// an optimum. Lattice mode looks for points whose coordinates are multiples of
// 1 / precisionFactor, with strict rows holding strictly. Points are world units.

#include "model/exact_inequality.h"

#include <optional>
#include <vector>

struct ExactPoint {
    mpq_class x;
    mpq_class y;
};

/// z = a·x + b·y + constant.
struct ExactObjective {
    mpq_class a;
    mpq_class b;
    mpq_class constant;

    mpq_class Value(const ExactPoint& p) const { return a * p.x + b * p.y + constant; }
};

/// One constraint row with a line, in list order (membership rows left out). `line` is the
/// row's index among the rows with a line: the intersection table's order.
struct ExactRow {
    ExactInequality inequality;
    int line = 0;
};

/// The plotted window in world units; lattice optima that are infinitely many are listed by
/// the one nearest the origin and then those inside this box.
struct WorldBox {
    double xmin = -8, xmax = 8, ymin = -6, ymax = 6;
};

struct ExactProblem {
    std::vector<ExactRow> rows;
    ExactObjective objective;
    bool lattice = false;    ///< whole-number (or tenths / hundredths) search
    int precisionFactor = 1; ///< lattice step is 1 / precisionFactor
    WorldBox window;
    /// The region's corners and rays in the solution; a solve that wants only the optima
    /// leaves them out (the region's emptiness and boundedness are always given).
    bool describeRegion = true;
};

/// What the set of optimal points looks like.
enum class OptimumFace {
    Point,   ///< one point
    Segment, ///< the bounded edge between ends[0] and ends[1]
    Ray,     ///< the half-line from ends[0] along direction
    Line,    ///< the whole line `line`, along direction
    Lattice, ///< two or more lattice points: the progression `run`
};

/// a·x + b·y = c in world units; a and b are coprime whole numbers, the first non-zero one
/// positive.
struct ExactLine {
    mpq_class a;
    mpq_class b;
    mpq_class c;
};

/// Lattice points first + k·step, in world units. A bounded run has `count` points
/// (k = 0 … count − 1, first is the end with the smaller x, then y); an unending one goes on
/// for k = 0, 1, 2, … from first, or, when bothWays, for every whole k with first the point
/// nearest the origin.
struct LatticeRun {
    ExactPoint first;
    ExactPoint step;
    std::optional<mpz_class> count; ///< unset: unending
    bool bothWays = false;
};

struct ExactOptimum {
    bool exists = false;
    mpq_class value;                 ///< z at the optimum, constant included
    std::vector<ExactPoint> points;  ///< point 1 first (the one the sweep goes to)
    bool infinitelyMany = false;     ///< a segment, a ray, a whole line, or unending lattice points

    OptimumFace face = OptimumFace::Point;
    /// Segment: its two ends; Ray: its end. An end cut off by a strict row is not in the
    /// region (endReached false): the face is open there.
    std::vector<ExactPoint> ends;
    std::vector<bool> endReached;
    /// Ray and Line: along the face, as coprime whole numbers; Lattice: the run's step.
    ExactPoint direction;
    ExactLine line;  ///< Line
    LatticeRun run;  ///< Lattice
};

/// A bound of the objective that the region approaches but does not reach: the closure's
/// optimum lies only on the boundary of a strict row.
struct OpenBound {
    mpq_class value;      ///< z there, constant included
    ExactLine boundary;   ///< the strict row's line
};

/// The closed feasible region (strict rows relaxed), for the corner table.
struct ExactRegion {
    bool empty = true;
    /// Corners counter-clockwise, starting from the lowest-left one (smallest y, then x).
    std::vector<ExactPoint> corners;
    /// Unbounded edges: each leaves a corner (or, without corners, a point of its line) along
    /// a direction.
    struct Ray {
        ExactPoint from;
        ExactPoint direction;
    };
    std::vector<Ray> rays;
    bool bounded = true;
};

struct ExactSolution {
    ExactOptimum minimum;
    ExactOptimum maximum;
    ExactRegion region;
    /// Real mode: where a minimum (maximum) does not exist although the objective is bounded
    /// below (above) on the region.
    std::optional<OpenBound> infimum;
    std::optional<OpenBound> supremum;
    /// The closed region is not empty, but a strict row's line holds all of it: no point
    /// satisfies every row, so the feasible region is empty all the same.
    bool strictRowsLeaveNothing = false;
    /// No point satisfies every row.
    bool NothingFeasible() const { return region.empty || strictRowsLeaveNothing; }
};

ExactSolution SolveExact(const ExactProblem& problem);

/// The same answer in GMP only, the region clipped row by row and the optimal corners compared
/// exactly: the reference the faster solve is checked against.
ExactSolution SolveExactByClipping(const ExactProblem& problem);
