#pragma once
// The edits the window's commands make to a problem, as rules on the data alone: which row a
// typed entry adds or recolours, what a deletion leaves, what goes with the last row. The
// window applies them to a copy of its document and records the pair as one undo step.

#include "model/constraint_entry.h"
#include "model/problem_file.h"

#include <cstddef>
#include <string>
#include <vector>

/// Every row with this text takes the colour; when there is none, a row is appended. True
/// when one was listed already.
bool StoreRow(ProblemFile& problem, const std::string& text, const std::string& colour);

/// Stores the rows of an accepted entry in `colour`: a row already listed is not added again
/// but takes the colour, and a row asking for whole numbers turns the grid on. Returns the
/// texts of the inequalities that were listed already.
std::vector<std::string> AddEntryRows(ProblemFile& problem, const ConstraintEntry& entry,
                                      const std::string& colour);

/// Row `index` takes the entry's first row; the entry's other rows are added as AddEntryRows
/// adds them. An inequality takes `colour`, on every row with its text.
void ModifyRow(ProblemFile& problem, std::size_t index, const ConstraintEntry& entry,
               const std::string& colour);

/// Removes row `index`; with the last row goes the objective's switch, which needs a row.
void DeleteRow(ProblemFile& problem, std::size_t index);

/// Removes every row, and the objective's switch with them.
void ClearRows(ProblemFile& problem);

/// Gives every repeated line's text the colour of its first row, as adding the rows in turn
/// does (a problem file may list a row twice in two colours); the switch of an objective
/// without rows is off.
ProblemFile ConsistentProblem(ProblemFile problem);

/// Every note written in `font` and `colour`: the window writes all notes alike.
void SetNoteAppearance(ProblemFile& problem, const std::string& font, const std::string& colour);
