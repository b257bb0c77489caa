/*
 * Gives rows of equal text one colour, either as a row is recorded or over the whole list, where
 * membership and blank rows keep theirs.
 */
#include "plot/constraint_lines.h"

#include "window/workspace.h"

#include <algorithm>

void RecordConstraintRow(Workspace& ws, const std::string& text, int colour) {
    bool matched = false;
    for (ConstraintRow& row : ws.ConstraintList) {
        if (row.text != text) continue;
        row.colour = colour;
        matched = true;
    }
    if (!matched) ws.ConstraintList.push_back({text, colour});
}

void UnifyRepeatedRowColours(Workspace& ws) {
    auto& list = ws.ConstraintList;
    for (auto row = list.begin(); row != list.end(); ++row) {
        if (IsMembershipText(row->text) || IsBlank(row->text)) continue;
        const auto first = std::find_if(list.begin(), row, [&](const ConstraintRow& earlier) {
            return earlier.text == row->text;
        });
        // With no earlier equal row the search ends on the row itself. In A red, B blue, A green
        // only the third changes, to red.
        if (first != row) row->colour = first->colour;
    }
}
