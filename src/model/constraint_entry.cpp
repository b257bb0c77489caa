/*
 * Turns a typed constraint into the text the list stores, or into an error message.
 * EnterConstraint reads an inequality twice: CheckConstraintEntry decides whether it is accepted,
 * then the stored text is read again for the exact row. A membership row skips both readings.
 * Adding the text to the list is a separate step left to the caller.
 */
#include "model/constraint_entry.h"

#include "model/normalise_entry.h"

#include <algorithm>

ConstraintEntry CheckConstraintEntry(std::string_view entered, int precisionFactor) {
    ConstraintEntry entry;
    entry.text = NormaliseEntry(entered);
    if (entry.text.find("\u2208") != std::string::npos) {
        entry.accepted = true;
        entry.membership = true;
        return entry;
    }
    ParseInequality(entry.text, precisionFactor, entry.parse);
    if (entry.parse.status != kParseAccepted)
        return entry;
    entry.accepted = true;
    // The parser's text has no inner blanks and has its signs joined, so "2x <= 4" and "2x<=4" are
    // both stored as "2x≤4" and compare as equal rows.
    entry.text = entry.parse.normalised;
    return entry;
}

std::string ConstraintErrorMessage(std::string_view cleaned) {
    std::string message = "二元一次不等式";
    message += cleaned;
    message += "错误!";
    return message;
}

EnteredRow EnterConstraint(std::string_view typed) {
    ConstraintEntry checked = CheckConstraintEntry(typed, 1);
    EnteredRow entered;
    if (!checked.accepted) {
        entered.error = ConstraintErrorMessage(checked.text);
        return entered;
    }
    entered.membership = checked.membership;
    entered.stored = std::move(checked.text);
    if (entered.membership)
        return entered;
    ExactInequalityParse exact = ParseExactInequality(entered.stored);
    if (exact.status != kParseAccepted || !exact.row) {
        // checked.text has been moved into stored, so the text to quote is cleaned afresh.
        entered.error = ConstraintErrorMessage(NormaliseEntry(typed));
        return entered;
    }
    entered.row = std::move(exact.row);
    return entered;
}

bool StoreConstraintRow(std::vector<std::string>& rows, const std::string& stored) {
    if (std::find(rows.begin(), rows.end(), stored) != rows.end())
        return false;
    rows.push_back(stored);
    return true;
}
