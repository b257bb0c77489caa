#pragma once
// The feasible region as the solvers of the non-linear objectives see it: the closed region
// (strict rows relaxed) clipped to a square box, exactly, as a convex polygon with the row
// of every edge. The box is chosen larger than every point those solvers look at (crossings
// of the rows' lines and of the extra lines given, the fixed point, the feet of perpendiculars
// from it), so a vertex on the box only says that the region goes on to infinity there.

#include "optimise/exact_solver.h"

#include <span>
#include <vector>

/// a·x + b·y ≤ c, or < c when strict.
struct ClosedHalfPlane {
    mpq_class a;
    mpq_class b;
    mpq_class c;
    bool strict = false;
    int line = -1; ///< the row's index among the rows with a line
};

struct RegionPolygon {
    struct Vertex {
        ExactPoint point;
        int edge = -1;      ///< index into halfPlanes of the edge leaving the vertex; -1: the box
        bool onBox = false; ///< the vertex lies on the box: the region is unbounded there
    };
    std::vector<ClosedHalfPlane> halfPlanes;
    std::vector<Vertex> vertices; ///< counter-clockwise; empty when the region is empty
    mpq_class bound;              ///< the box is |x|, |y| ≤ bound

    bool Empty() const { return vertices.empty(); }
    bool Bounded() const;
    /// The vertices that are corners of the region itself (not on the box).
    std::vector<ExactPoint> Corners() const;
    /// In the closed region (strict rows relaxed).
    bool ClosedContains(const ExactPoint& p) const;
    /// In the region itself: strict rows hold strictly.
    bool Contains(const ExactPoint& p) const;
    /// The first strict row whose line holds every one of the points; nullptr when none.
    const ClosedHalfPlane* StrictRowThrough(std::span<const ExactPoint> points) const;
    /// True when the closed region is unbounded along direction d.
    bool Recedes(const ExactPoint& d) const;
};

/// The rows as half-planes ("≥" turned round, "=" as two; rows without a line left out), and
/// the region clipped to a box that holds the given points and the crossings of the rows'
/// lines with each other and with `extraLines`, with room to spare.
RegionPolygon BuildRegionPolygon(std::span<const ExactRow> rows,
                                 std::span<const ExactPoint> extraPoints,
                                 std::span<const ExactLine> extraLines);

/// The line of a half-plane, a·x + b·y = c, as the report writes lines (coprime whole a, b).
ExactLine LineOf(const ClosedHalfPlane& h);
