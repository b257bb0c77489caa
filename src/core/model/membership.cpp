#include "model/membership.h"

#include <algorithm>

namespace {
constexpr std::string_view kElementSign = "\u2208"; // ∈
}

bool IsMembershipText(std::string_view row) {
    return row.find(kElementSign) != std::string_view::npos;
}

NumberSet NumberSetOf(std::string_view row) {
    const std::size_t at = row.find(kElementSign);
    if (at == std::string_view::npos)
        return NumberSet::Reals;
    // NormaliseEntry writes the set letter as a capital; any row containing "∈N" or "∈Z"
    // counts, wherever the sign stands.
    if (row.find("\u2208N") != std::string_view::npos)
        return NumberSet::Naturals;
    if (row.find("\u2208Z") != std::string_view::npos)
        return NumberSet::Integers;
    return NumberSet::Reals;
}

NumberSet NumberSetOfRows(std::span<const std::string> rows) {
    NumberSet set = NumberSet::Reals;
    for (const std::string& row : rows)
        set = std::max(set, NumberSetOf(row));
    return set;
}
