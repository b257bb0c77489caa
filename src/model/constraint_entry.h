#pragma once
// The add command's rule for a typed constraint, without the window: clean the entry, keep a
// membership row as it is, and accept any other text only when the parser accepts it. The
// window's add and modify commands and the problem-file reader share it, so a file can hold
// no row that the user could not have typed.

#include "model/exact_inequality.h"
#include "model/inequality_parser.h"

#include <optional>
#include <vector>

#include <string>
#include <string_view>

/// What the add command makes of one typed constraint.
struct ConstraintEntry {
    bool accepted = false;
    bool membership = false; ///< a row with "∈": stored as cleaned, never parsed
    /// The row as it is stored when accepted; the cleaned entry, as the error message quotes
    /// it, when not.
    std::string text;
    InequalityParse parse; ///< the parse of an accepted inequality (C in search coordinates)
};

/// Runs NormaliseEntry and, for an inequality, ParseInequality with right-hand sides scaled
/// by `precisionFactor`.
ConstraintEntry CheckConstraintEntry(std::string_view entered, int precisionFactor);

/// The same rule for a solve without a window: the stored text, or the window's message for
/// a refused entry, and the accepted inequality read exactly (world units), so that the solve
/// need not read the text again.
struct EnteredRow {
    std::string stored;               ///< as the list stores it
    bool membership = false;          ///< a row with "∈"
    std::optional<std::string> error; ///< "二元一次不等式" + cleaned text + "错误!"
    std::optional<ExactInequality> row;
};

EnteredRow EnterConstraint(std::string_view typed);

/// The message shown for a refused entry (the text as cleaned by NormaliseEntry).
std::string ConstraintErrorMessage(std::string_view cleaned);

/// Appends `stored` unless the list already holds an equal row (the window then recolours that
/// row instead of adding a second one). True when appended.
bool StoreConstraintRow(std::vector<std::string>& rows, const std::string& stored);
