#pragma once
// The rows that decide between a real and a lattice search. A row with "∈Z" asks for whole
// numbers, one with "∈N" for natural numbers (whole and not negative); the window's real
// command removes every such row, the integer command adds "x,y∈Z" when no row asks yet, and
// an accuracy of 0.1 or 0.01 makes any search a lattice search.

#include "model/membership.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

/// True when a constraint row asks for whole-number solutions: "∈N" or "∈Z".
bool AsksForWholeNumbers(std::string_view constraintText);

/// The membership row the integer command adds: all whole numbers, so that the command's
/// answers do not depend on the signs of x and y.
inline constexpr std::string_view kWholeNumbersRow = "x,y\u2208Z";

/// True when no row asks for whole numbers yet, so the integer command appends
/// kWholeNumbersRow.
bool NeedsWholeNumberRow(std::span<const std::string> rows);

/// The integer command's step on a plain list of texts.
void EnsureWholeNumberRow(std::vector<std::string>& rows);

/// Lattice mode of a solve over these rows at this accuracy.
bool LatticeModeOf(std::span<const std::string> rows, int precisionFactor);

/// The solve commands' first step on the objective: the letters A to Z become small, nothing
/// else changes.
std::string LowerObjectiveLetters(std::string_view objective);
