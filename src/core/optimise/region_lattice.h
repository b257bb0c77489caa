#pragma once
// The whole-number points of a feasible region, counted exactly.
//
// At a whole-number point a·x + b·y is whole (a, b whole, as every half-plane is), so a strict
// row a·x + b·y < c holds there exactly when a·x + b·y ≤ c − 1 does: the points are those of a
// closed region, and a point on a dashed boundary is left out without a test of its own.
//
// A bounded region is counted column by column in closed form (lattice_columns.h). An
// unbounded one holds none or infinitely many: a point p stays inside after any whole step
// along its recession cone, whose generators r1, r2 are whole. Where the region has corners,
// every point p = q + λ1·r1 + λ2·r2 (q in the hull of the corners, λ ≥ 0) moves back by
// ⌊λ1⌋·r1 + ⌊λ2⌋·r2 into q + [0,1)·r1 + [0,1)·r2, which a cut across the cone bounds: the
// region holds a point exactly when that bounded piece does. Without corners the region is a
// half-plane or the plane (always points), or a strip or a line, whose whole levels of its
// primitive normal are read off its two sides.

#include "optimise/exact_geometry.h"

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

struct WholePoint {
    mpz_class x;
    mpz_class y;
};

struct RegionLattice {
    std::optional<mpz_class> count; ///< unset: infinitely many
    /// The first points by x, then y; none when they are infinitely many.
    std::vector<WholePoint> points;
    bool truncated = false; ///< the list does not hold every point
};

/// The lattice points of the region of `halfPlanes` (strict ones held strictly), the first
/// `listed` of them listed.
RegionLattice RegionLatticeOf(std::span<const HalfPlane> halfPlanes, std::size_t listed);

/// A box of whole numbers, its sides included.
struct WholeBox {
    mpz_class xmin, xmax, ymin, ymax;
};

/// The lattice points of the region within the box, by x then y, at most `limit` of them.
std::vector<WholePoint> RegionLatticeInBox(std::span<const HalfPlane> halfPlanes,
                                           const WholeBox& box, std::size_t limit);
