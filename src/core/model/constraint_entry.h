#pragma once
// The add command's rule for a typed constraint, without the window: clean the entry, keep a
// membership row as it is, split the textbook's shorthand ("x,y≥0", "0≤x≤3") into its
// inequalities, and accept the entry only when the parser accepts every one of them. The
// window's add and modify commands, the problem-file reader and the solve without a window
// share it, so a file can hold no row that the user could not have typed.

#include "model/exact_inequality.h"
#include "model/inequality_parser.h"
#include "model/refusal.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// One row an accepted entry adds.
struct EntryRow {
    std::string text;      ///< as the list stores it
    InequalityParse parse; ///< of an inequality (C in search coordinates); unset for membership
    /// The exact row read on the way, when the parse accepted it: reading `text` again gives
    /// the same row (its normalisation is done already and changes nothing a second time).
    std::optional<ExactInequality> exact;
};

/// What the add command makes of one typed entry.
struct ConstraintEntry {
    bool accepted = false;
    bool membership = false; ///< one row with "∈": stored as cleaned, never parsed
    std::string cleaned;     ///< the entry after NormaliseEntry, as the message quotes it
    std::vector<EntryRow> rows; ///< accepted: the rows in entry order, at least one
    Refusal refusal;            ///< not accepted: why (of the first piece refused)

    /// "二元一次不等式" + cleaned + "错误!" + the reason.
    std::string Message() const { return ConstraintRefusalMessage(cleaned, refusal); }
};

/// Runs NormaliseEntry, splits the shorthand and runs ParseInequality on each piece with
/// right-hand sides scaled by `precisionFactor`.
ConstraintEntry CheckConstraintEntry(std::string_view entered, int precisionFactor);

/// The same rule for a solve without a window: the stored texts, or the window's message for
/// a refused entry, and each accepted inequality read exactly (world units), so that the solve
/// need not read the texts again.
struct EnteredRow {
    std::string stored;                 ///< as the list stores it
    bool membership = false;            ///< a row with "∈"
    std::optional<ExactInequality> row; ///< an inequality's exact reading
};
struct EnteredConstraint {
    std::vector<EnteredRow> rows;     ///< accepted: one per inequality
    std::optional<std::string> error; ///< the window's message for a refused entry
};

/// A plain row (model/plain_row.h) is read in one scan; any other entry by the full rule.
EnteredConstraint EnterConstraint(std::string_view typed);

/// The same into `entered`, whatever it held: a caller entering many rows keeps one list.
void EnterConstraint(std::string_view typed, EnteredConstraint& entered);

/// The full rule alone: CheckConstraintEntry, and the exact reading of each row it accepts.
EnteredConstraint EnterConstraintByRule(std::string_view typed);

/// Appends `stored` unless the list already holds an equal row (the window then recolours that
/// row instead of adding a second one). True when appended.
bool StoreConstraintRow(std::vector<std::string>& rows, const std::string& stored);
