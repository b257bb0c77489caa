#pragma once
// The best lattice points of the region for one objective direction, exactly.
//
// Lattice points with (cx, cy)·p = m, m whole, lie on one line each: p = m·(u, v) + t·(−cy, cx)
// with cx·u + cy·v = 1, so on a level the region leaves a range of whole t. Levels are scanned
// down from the best of the closed region; the first level with a whole t in its range is the
// optimum. A thin region can leave many levels empty, so the scan is capped by the number of
// levels of the thinnest direction across which the region is bounded; past the cap that
// direction is scanned completely instead, which settles the answer either way.

#include "optimise/exact_geometry.h"

#include <optional>
#include <span>
#include <vector>

struct LatticeOptimum {
    bool exists = false;
    mpz_class level;              ///< (cx, cy)·p at the optimum
    /// w = 1. A bounded run lists its first kListedLatticePoints points (all of a short run,
    /// in no particular order); an unending one the point nearest the origin and then those
    /// inside the window.
    std::vector<HPoint> points;
    bool infinitelyMany = false;
    std::optional<HPoint> nearestToOrigin;
    /// Every optimal point is first + k·step: k = 0 … count − 1 (first is the end with the
    /// smaller x, then y), k = 0, 1, … when count is unset, every whole k when bothWays.
    HPoint first;
    Direction step;
    std::optional<mpz_class> count;
    bool bothWays = false;
};

/// The box of scaled coordinates in which an unending list of optima is shown.
struct LatticeWindow {
    mpz_class xmin, xmax, ymin, ymax;
};

/// Maximises (cx, cy)·p (cx, cy coprime, not both zero) over the lattice points of the
/// region. `region` is the clipped closed region of `halfPlanes`; the caller has checked that
/// the direction is bounded on it.
LatticeOptimum BestLatticePoints(std::span<const HalfPlane> halfPlanes,
                                 const ClippedRegion& region, const mpz_class& cx,
                                 const mpz_class& cy, const LatticeWindow& window);

/// Most points listed for one optimum; a longer run is described by its progression.
inline constexpr std::size_t kListedLatticePoints = 1000;
