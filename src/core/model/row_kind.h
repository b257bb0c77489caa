#pragma once
// Stored rows that hold no text to read.

#include <algorithm>
#include <string_view>

/// True for a text that is empty after trimming blanks.
inline bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char ch) { return ch == ' '; });
}
