#pragma once
// The add command's rule for a typed constraint, without the window: clean the entry, keep a
// membership row as it is, and accept any other text only when the parser accepts it. The
// window's add and modify commands and the problem-file reader share it, so a file can hold
// no row that the user could not have typed.

#include "model/inequality_parser.h"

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
