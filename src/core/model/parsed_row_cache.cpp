/*
 * Finds a stored parse through a view of the text, so that a hit copies no string.
 */
#include "model/parsed_row_cache.h"

#include "model/model_limits.h"

const InequalityParseOutcome& ParsedRowCache::Lookup(std::string_view text, int precisionFactor) {
    const KeyView key{text, precisionFactor};
    if (const auto found = entries_.find(key); found != entries_.end())
        return found->second;
    // Emptied before the insertion, so the reference returned below stays valid.
    if (entries_.size() >= kMaxCachedRows)
        entries_.clear();
    return entries_
        .emplace(Key{std::string(text), precisionFactor},
                 ComputeInequalityParse(text, precisionFactor))
        .first->second;
}
