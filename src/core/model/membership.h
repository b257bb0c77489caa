#pragma once
// Membership rows ("x,y∈N", "x,y∈Z", "x,y∈R"): the one place that says what a row with the
// element sign means. Such a row is stored and listed but never parsed, drawn or intersected;
// it states the number set the solutions are sought in.

#include <span>
#include <string>
#include <string_view>

/// The number sets a membership row can name.
enum class NumberSet {
    Reals,    ///< no row asks for whole numbers
    Integers, ///< "∈Z": all whole numbers
    Naturals, ///< "∈N": the whole numbers 0, 1, 2, … (x ≥ 0 and y ≥ 0)
};

/// True for a row holding the element sign "∈".
bool IsMembershipText(std::string_view row);

/// The number set one row names: Naturals for "∈N", Integers for "∈Z", Reals for any other
/// row (an inequality, "∈R", or a membership row naming no set the search knows).
NumberSet NumberSetOf(std::string_view row);

/// The number set of a whole list: the narrowest any row asks for (N within Z within R).
NumberSet NumberSetOfRows(std::span<const std::string> rows);

/// True when the set asks for a lattice search.
constexpr bool IsWhole(NumberSet set) {
    return set != NumberSet::Reals;
}
