#pragma once
// Which rows meet at a corner of the feasible region, read from the rows themselves: the two
// whose boundary lines are the corner's edges, however many other lines pass through it.
// World units, exact.

#include "model/exact_inequality.h"
#include "optimise/exact_solver.h"

#include <optional>
#include <span>

/// The two edge rows at a corner, as indices into the rows. Their outward normals n1 (of
/// `first`) and n2 (of `second`) turn counter-clockwise from n1 to n2 by less than a half
/// turn, and every other row whose line passes through the corner has its normal between
/// them: the objective directions for which the corner is a maximum are exactly the
/// non-negative combinations of n1 and n2.
struct CornerEdges {
    std::size_t first = 0;
    std::size_t second = 0;
    ExactPoint n1, n2;
};

/// Nothing when the corner is not a vertex of the closed region (fewer than two lines through
/// it, or the region is a line there).
std::optional<CornerEdges> EdgesAt(std::span<const ExactInequality> rows, const ExactPoint& p);

/// The point satisfies every row, strict rows strictly.
bool SatisfiesRows(std::span<const ExactInequality> rows, const ExactPoint& p);

/// The point lies on the row's boundary line.
bool OnBoundary(const ExactInequality& row, const ExactPoint& p);

/// a.x·b.y − a.y·b.x.
mpq_class Cross(const ExactPoint& a, const ExactPoint& b);
