/*
 * Edits the rows and notes of a problem in place, except ConsistentProblem, which returns an
 * adjusted copy. Adding and modifying both go through StoreRow, which keeps rows of equal text in
 * one colour. A membership row for whole numbers also turns the grid on, and the edits that can
 * leave the list empty switch the objective off.
 */
#include "model/problem_edits.h"

#include "model/membership.h"
#include "model/row_kind.h"

#include <algorithm>
#include <cctype>

namespace {
} // namespace

// Returns whether the text was already listed; then every row holding it is recoloured and nothing
// is appended.
bool StoreRow(ProblemFile& problem, const std::string& text, const std::string& colour) {
    bool listed = false;
    for (ProblemRow& row : problem.rows) {
        if (row.text != text)
            continue;
        row.colour = colour;
        listed = true;
    }
    if (!listed)
        problem.rows.push_back({text, colour});
    return listed;
}

namespace {
void GridForWholeNumbers(ProblemFile& problem, const std::string& membershipText) {
    if (IsWhole(NumberSetOf(membershipText)))
        problem.grid = true;
}

bool StoreEntryRow(ProblemFile& problem, const EntryRow& row, bool membership,
                   const std::string& colour) {
    if (membership)
        GridForWholeNumbers(problem, row.text);
    return StoreRow(problem, row.text, colour);
}
} // namespace

std::vector<std::string> AddEntryRows(ProblemFile& problem, const ConstraintEntry& entry,
                                      const std::string& colour) {
    std::vector<std::string> listed;
    // Storing stands first in the condition, so membership rows are stored too, though a repeated
    // one is not reported.
    for (const EntryRow& row : entry.rows)
        if (StoreEntryRow(problem, row, entry.membership, colour) && !entry.membership)
            listed.push_back(row.text);
    return listed;
}

// Replaces one row by the entry's first row and stores the others as additions. An index out of
// range or an empty entry changes nothing.
void ModifyRow(ProblemFile& problem, std::size_t index, const ConstraintEntry& entry,
               const std::string& colour) {
    if (index >= problem.rows.size() || entry.rows.empty())
        return;
    const EntryRow& first = entry.rows.front();
    // Set before StoreRow runs, so that its search meets this row and recolours it along with its
    // duplicates instead of appending another. A membership row keeps its old colour.
    problem.rows[index].text = first.text;
    if (entry.membership)
        GridForWholeNumbers(problem, first.text);
    else
        StoreRow(problem, first.text, colour);
    for (std::size_t k = 1; k < entry.rows.size(); ++k)
        StoreEntryRow(problem, entry.rows[k], entry.membership, colour);
}

void DeleteRow(ProblemFile& problem, std::size_t index) {
    if (index < problem.rows.size())
        problem.rows.erase(problem.rows.begin() + static_cast<std::ptrdiff_t>(index));
    if (problem.rows.empty())
        problem.objectiveOn = false;
}

void ClearRows(ProblemFile& problem) {
    problem.rows.clear();
    problem.objectiveOn = false;
}

ProblemFile ConsistentProblem(ProblemFile problem) {
    auto& rows = problem.rows;
    for (auto row = rows.begin(); row != rows.end(); ++row) {
        if (IsMembershipText(row->text) || IsBlank(row->text))
            continue;
        // Only earlier rows are searched, and the result equals row when none matches. Equal rows
        // coloured red, blue, green thus all become red.
        const auto first = std::find_if(rows.begin(), row, [&](const ProblemRow& earlier) {
            return earlier.text == row->text;
        });
        if (first != row)
            row->colour = first->colour;
    }
    if (rows.empty())
        problem.objectiveOn = false;
    // Colours compare as the window writes them, in lower case.
    const auto lower = [](std::string& colour) {
        // The unsigned char parameter matters: std::tolower is undefined for negative values other
        // than EOF.
        std::transform(colour.begin(), colour.end(), colour.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    };
    for (ProblemRow& row : rows)
        lower(row.colour);
    for (ProblemNote& note : problem.notes)
        lower(note.colour);
    return problem;
}

void SetNoteAppearance(ProblemFile& problem, const std::string& font, const std::string& colour) {
    for (ProblemNote& note : problem.notes) {
        note.font = font;
        note.colour = colour;
    }
}
