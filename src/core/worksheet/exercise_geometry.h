#pragma once
// Exact plane geometry the worksheet generator builds its regions with: convex hulls of drawn
// corners, areas, rows in lowest whole terms, and rounding to whole numbers.

#include "model/exact_inequality.h"
#include "optimise/exact_solver.h"

#include <array>
#include <vector>

using Corners = std::vector<ExactPoint>;

/// The corners' convex hull, counter-clockwise, without corners on its edges.
Corners ConvexHull(Corners points);

/// Twice the area of a counter-clockwise polygon (positive).
mpq_class TwiceArea(const Corners& polygon);

/// A, B and C of a row A·x + B·y (relation) C in lowest whole terms, the sign kept.
std::array<mpz_class, 3> WholeTerms(const ExactInequality& row);

/// True when a·x + b·y is constant along one of the polygon's edges.
bool ParallelToAnEdge(const Corners& polygon, int a, int b);

/// The whole number nearest to `value`, halves upwards.
mpz_class Rounded(const mpq_class& value);

/// ⌊value⌋ and ⌈value⌉.
mpz_class Floor(const mpq_class& value);
mpz_class Ceiling(const mpq_class& value);
