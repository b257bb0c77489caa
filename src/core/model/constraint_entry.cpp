/*
 * Turns one typed constraint into stored rows, each with its exact reading unless it is a
 * membership row. EnterConstraint tries the one-scan path first and falls back to
 * EnterConstraintByRule, which builds on CheckConstraintEntry: clean, split, then read piece by
 * piece. An entry is taken whole or not at all, so a refusal leaves no rows behind.
 */
#include "model/constraint_entry.h"

#include "model/membership.h"
#include "model/normalise_entry.h"
#include "model/parse_normalisation.h"
#include "model/plain_row.h"
#include "model/shorthand_rows.h"

#include <algorithm>

ConstraintEntry CheckConstraintEntry(std::string_view entered, int precisionFactor) {
    ConstraintEntry entry;
    entry.cleaned = NormaliseEntry(entered);
    if (IsMembershipText(entry.cleaned)) {
        entry.accepted = true;
        entry.membership = true;
        entry.rows.push_back({entry.cleaned, {}, {}});
        return entry;
    }
    // The pieces are whole pieces of the normalised entry: read as they are, not normalised
    // a second time.
    for (std::string& piece : SplitShorthand(NormaliseForParse(entry.cleaned))) {
        EntryRow row;
        // The parse must be derived before the exact row and the refusal are moved out of this
        // reading.
        ExactInequalityReading reading = ReadNormalisedInequality(std::move(piece));
        ApplyInequalityParse(InequalityParseOf(reading, precisionFactor), row.parse);
        if (reading.reach == ExactInequalityReading::Reach::All &&
            reading.status == kParseAccepted)
            row.exact = std::move(reading.row);
        if (row.parse.status != kParseAccepted) {
            // One refused piece refuses the entry, so rows already gathered from earlier pieces go
            // too.
            entry.refusal = std::move(reading.refusal);
            entry.rows.clear();
            return entry;
        }
        row.text = row.parse.normalised;
        entry.rows.push_back(std::move(row));
    }
    entry.accepted = true;
    return entry;
}

void EnterConstraint(std::string_view typed, EnteredConstraint& entered) {
    entered.rows.clear();
    entered.error.reset();
    // The fallback assigns the whole struct, so nothing a failed scan might leave in the list
    // survives.
    if (!AppendPlainRow(typed, entered.rows))
        entered = EnterConstraintByRule(typed);
}

EnteredConstraint EnterConstraint(std::string_view typed) {
    EnteredConstraint entered;
    EnterConstraint(typed, entered);
    return entered;
}

EnteredConstraint EnterConstraintByRule(std::string_view typed) {
    // Factor 1 leaves right-hand sides unscaled; below, only the status of the parse is used,
    // beside the text and the exact row.
    ConstraintEntry checked = CheckConstraintEntry(typed, 1);
    EnteredConstraint entered;
    if (!checked.accepted) {
        entered.error = checked.Message();
        return entered;
    }
    for (EntryRow& row : checked.rows) {
        EnteredRow out;
        out.stored = std::move(row.text);
        out.membership = checked.membership;
        if (!out.membership && row.exact && row.parse.status == kParseAccepted) {
            out.row = std::move(row.exact);
        } else if (!out.membership) {
            // With no exact row carried over, the stored text is read again, and failure there
            // refuses the whole entry.
            ExactInequalityParse exact = ParseExactInequality(out.stored);
            if (exact.status != kParseAccepted || !exact.row) {
                Refusal refusal = ReadExactInequality(out.stored).refusal;
                entered.rows.clear();
                entered.error = ConstraintRefusalMessage(checked.cleaned, refusal);
                return entered;
            }
            out.row = std::move(exact.row);
        }
        entered.rows.push_back(std::move(out));
    }
    return entered;
}

bool StoreConstraintRow(std::vector<std::string>& rows, const std::string& stored) {
    // Equality is of text, not meaning: "x≥0" and "2x≥0" are both kept.
    if (std::find(rows.begin(), rows.end(), stored) != rows.end())
        return false;
    rows.push_back(stored);
    return true;
}
