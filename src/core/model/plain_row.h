#pragma once
// A row typed the usual way in plain ASCII: "2x+3y<=12", "x-0.5y>1", "y=2x+1". Whole and
// decimal numbers, alone or times x or y, added and subtracted, and one relation sign ("≤" and
// "≥" as the list stores them are taken too, so stored rows are read the same way). Nearly
// every row a script sends, and most a student types, has this form; it is read here in one
// scan into the very stored text and exact row the full entry rule gives, without the rule's
// rewrites, look-alike tables and GMP arithmetic on the way.
//
// Anything else is left to the full rule: blanks, capitals, brackets, products and quotients,
// shorthand, full-width or look-alike signs, two signs in a row, numbers of more than 18
// digits or 9 decimals, more than 32 terms, and a row whose variables cancel (which the rule
// refuses with its own message).

#include "model/constraint_entry.h"

#include <optional>
#include <string_view>
#include <vector>

/// Appends the row EnterConstraint adds for `typed` and returns true, when `typed` is a plain
/// row; false otherwise, and nothing appended.
bool AppendPlainRow(std::string_view typed, std::vector<EnteredRow>& rows);

/// The row ParseExactInequality reads from `text`, when `text` is a plain row.
std::optional<ExactInequality> ReadPlainInequality(std::string_view text);
