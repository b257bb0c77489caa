#include "model/constraint_entry.h"

#include "model/normalise_entry.h"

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
    entry.text = entry.parse.normalised;
    return entry;
}
