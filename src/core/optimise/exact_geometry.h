#pragma once
// Integer geometry for the exact solver: half-planes with primitive integer coefficients,
// points in homogeneous integer coordinates, and the feasible region clipped to a box that is
// provably larger than every corner.
//
// Every point the solver makes is the crossing of two input lines (or box lines), so its
// homogeneous coordinates are products of two coefficients: they never grow from step to step,
// and nothing needs rational normalisation on the hot paths.

#include "optimise/exact_solver.h"

#include <gmpxx.h>

#include <optional>
#include <span>
#include <vector>

/// a·x + b·y ≤ c (or < c when strict), integer and primitive (gcd of a, b, c is 1).
struct HalfPlane {
    mpz_class a;
    mpz_class b;
    mpz_class c;
    bool strict = false;
    int line = -1; ///< the row's index among the rows with a line; -1 for a box side
};

/// The point (x / w, y / w), w > 0.
struct HPoint {
    mpz_class x;
    mpz_class y;
    mpz_class w;
};

/// Integer direction (dx, dy), not both zero, reduced by their gcd.
struct Direction {
    mpz_class dx;
    mpz_class dy;
};

/// The rows of a problem as half-planes in coordinates scaled by `scale` (x_scaled = x · scale):
/// "≥" and ">" are turned around, "=" gives two half-planes. Rows with A = B = 0 are left out
/// (they have no line).
std::vector<HalfPlane> ToHalfPlanes(std::span<const ExactRow> rows, int scale);

/// Sign of a·x + b·y − c·w: negative inside, zero on the line, positive outside.
int SideOf(const HalfPlane& h, const HPoint& p);

/// Crossing of the boundary lines of g and h; nothing when they are parallel.
std::optional<HPoint> Crossing(const HalfPlane& g, const HalfPlane& h);

bool SamePoint(const HPoint& p, const HPoint& q);
mpq_class XOf(const HPoint& p);
mpq_class YOf(const HPoint& p);
ExactPoint ToExact(const HPoint& p);

/// The point of h's line nearest the origin.
HPoint NearestToOrigin(const HalfPlane& h);

/// Sign of (cx, cy)·p − (cx, cy)·q: which of two points the direction prefers. No
/// rational is made, so nothing is allocated once the scratch numbers have grown.
int CompareDot(const mpz_class& cx, const mpz_class& cy, const HPoint& p, const HPoint& q);

/// Sign of p.y − q.y, and of p.x − q.x.
int CompareY(const HPoint& p, const HPoint& q);
int CompareX(const HPoint& p, const HPoint& q);

/// Value of (cx, cy)·p times p.w: same sign and order as the value for equal w.
mpq_class DotValue(const mpz_class& cx, const mpz_class& cy, const HPoint& p);

/// The closed region (strict rows relaxed) clipped to the box |x|, |y| ≤ bound.
struct ClippedRegion {
    struct Vertex {
        HPoint point;
        HalfPlane edge; ///< the line of the edge that leaves this vertex counter-clockwise
        bool onBox = false;
    };
    std::vector<Vertex> vertices; ///< counter-clockwise; empty when the region is empty
    mpz_class bound;

    /// How the region goes to infinity.
    enum class Shape {
        Bounded,   ///< no unbounded direction
        Cone,      ///< has corners; unbounded along the cone of rays[0] and rays[1]
        Line,      ///< no corners, bounded across: a strip or a line, along ±along
        HalfPlane, ///< one boundary line; every direction r with normal·r ≤ 0
        Plane,     ///< no boundary at all
    };
    Shape shape = Shape::Bounded;
    /// Cone: the two unbounded edges, each from its corner (index into vertices).
    struct Ray {
        std::size_t from = 0;
        Direction direction;
    };
    std::vector<Ray> rays;
    Direction along;                  ///< Line
    Direction normal;                 ///< HalfPlane
    std::vector<HalfPlane> boundaries; ///< Line, HalfPlane: the boundary lines, distinct

    bool Empty() const { return vertices.empty(); }
    /// True when the objective direction (cx, cy) grows without bound on the region.
    bool UnboundedToward(const mpz_class& cx, const mpz_class& cy) const;
    /// True when the region is bounded in both directions of (wx, wy).
    bool BoundedAcross(const mpz_class& wx, const mpz_class& wy) const;
};

/// Clips the box by every half-plane, strict ones as closed. The reference: one clip per row,
/// in GMP throughout; `ClipRegionFast` (fast_region.h) answers first where it can.
ClippedRegion ClipRegion(std::span<const HalfPlane> halfPlanes);

/// Sets the shape, rays, direction and boundaries of a region from its vertices (counter-
/// clockwise, every one a corner, box vertices marked).
void FindShape(ClippedRegion& region);

/// True when some strict half-plane holds with equality at every point of `points`
/// and along every direction of `directions`: then none of them is in the open region.
bool StrictRowTightOnAll(std::span<const HalfPlane> halfPlanes, std::span<const HPoint> points,
                         std::span<const Direction> directions);

/// The first strict half-plane that StrictRowTightOnAll finds; nullptr when there is none.
const HalfPlane* StrictRowTightOn(std::span<const HalfPlane> halfPlanes,
                                  std::span<const HPoint> points,
                                  std::span<const Direction> directions);

/// True when the point satisfies every half-plane, strict ones strictly.
bool SatisfiesAll(std::span<const HalfPlane> halfPlanes, const HPoint& p);

/// (i, j): the first pair of non-parallel row lines through p in row order, as the
/// intersection table lists crossings; (max, max) when no such pair exists.
std::pair<int, int> TableKey(std::span<const HalfPlane> halfPlanes, const HPoint& p);

Direction Reduced(mpz_class dx, mpz_class dy);

/// The region as the reports read it, in world units (coordinates divided by `scale`): its
/// corners counter-clockwise from the lowest, then leftmost, one and how it runs to infinity.
ExactRegion DescribeRegion(const ClippedRegion& region, int scale);
