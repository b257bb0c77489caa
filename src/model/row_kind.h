#pragma once
// The kinds of stored constraint rows that have no boundary line.

#include <algorithm>
#include <string_view>

/// True for a membership row such as "x,y∈N": it asks for whole numbers and draws nothing.
inline bool IsMembershipText(std::string_view text) {
    return text.find("\u2208") != std::string_view::npos;
}

/// True for a text that is empty after trimming blanks.
inline bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char ch) { return ch == ' '; });
}
