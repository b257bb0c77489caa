#pragma once
// The feasible region's own numbers, without an objective: what it is (a point, a segment, a
// triangle, …, or how it runs to infinity), its corners, its exact area and its whole-number
// points, counted and the first of them listed.
//
// The region is that of the stored rows with a line (membership rows draw nothing). Its
// whole-number points follow the rows' number set as the integer solve does: with "x,y∈N"
// they are the natural numbers, so only points with x ≥ 0 and y ≥ 0 are counted.

#include "optimise/exact_solver.h"
#include "optimise/region_lattice.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

enum class RegionShape {
    Empty,
    Point,
    Segment,
    Polygon,   ///< three corners or more
    Ray,       ///< a half-line from its one corner
    Line,      ///< a whole line
    Strip,     ///< between two parallel lines
    HalfPlane, ///< one side of a line
    Plane,     ///< no row bounds it
    Unbounded, ///< corners, and two edges that run to infinity
};

struct RegionNumbers {
    RegionShape shape = RegionShape::Empty;
    /// Corners of the closed region (a corner on a dashed boundary is not in the region, but
    /// the shape is drawn with it), counter-clockwise from the lowest, then leftmost, one: the
    /// corner table's order.
    std::vector<ExactPoint> corners;
    std::optional<mpq_class> area; ///< unset: infinite
    bool bounded = true;
    /// Ray: the direction it runs in, as the shortest whole-number vector.
    ExactPoint direction;
    /// Line, Strip, HalfPlane: the boundary lines, the first coefficient positive, by c.
    std::vector<ExactLine> boundaries;
    RegionLattice lattice;
    bool naturals = false; ///< "x,y∈N": only points with x ≥ 0 and y ≥ 0 counted
};

/// Most whole-number points listed.
inline constexpr std::size_t kRegionListedPoints = 1000;

/// The numbers of the region of the stored rows (the constraint list as the solve takes it).
RegionNumbers RegionNumbersOf(std::span<const std::string> storedRows,
                              std::size_t listed = kRegionListedPoints);

/// The numbers of the region of rows with a line, in world units, all whole numbers counted.
RegionNumbers RegionNumbersOfLines(std::span<const ExactInequality> rows,
                                   std::size_t listed = kRegionListedPoints);

/// The region's whole-number points inside the box (as the numbers count them), by x then y,
/// at most `limit` of them: what a plot of that part of the plane marks.
std::vector<WholePoint> RegionPointsInBox(std::span<const std::string> storedRows,
                                          const WholeBox& box, std::size_t limit);
