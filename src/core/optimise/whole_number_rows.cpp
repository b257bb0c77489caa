/*
 * Reads the membership rows to choose between a real and a lattice search; the row list itself
 * holds that choice.
 */
#include "optimise/whole_number_rows.h"

#include <algorithm>

bool AsksForWholeNumbers(std::string_view constraintText) {
    return IsWhole(NumberSetOf(constraintText));
}

bool NeedsWholeNumberRow(std::span<const std::string> rows) {
    return std::none_of(rows.begin(), rows.end(),
                        [](const std::string& row) { return AsksForWholeNumbers(row); });
}

void EnsureWholeNumberRow(std::vector<std::string>& rows) {
    if (NeedsWholeNumberRow(rows))
        rows.emplace_back(kWholeNumbersRow);
}

// Either a membership row or a precision factor other than 1 is enough.
bool LatticeModeOf(std::span<const std::string> rows, int precisionFactor) {
    return !NeedsWholeNumberRow(rows) || precisionFactor != 1;
}

// Only ASCII capitals change, so multi-byte UTF-8 characters pass through intact.
std::string LowerObjectiveLetters(std::string_view objective) {
    std::string text(objective);
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}
