/*
 * Maps relations to their UTF-8 signs and back through one table, so that both directions agree.
 */
#include "model/relation.h"

#include <array>
#include <utility>

namespace {
constexpr std::array<std::pair<Relation, std::string_view>, 5> kTexts{{
    {Relation::Equal, "="},
    {Relation::Less, "<"},
    {Relation::Greater, ">"},
    {Relation::LessEqual, "\u2264"},
    {Relation::GreaterEqual, "\u2265"},
}};
} // namespace

std::string_view RelationText(Relation relation) {
    for (const auto& [r, text] : kTexts)
        if (r == relation) return text;
    // Reached only by a value outside the enumerators, since the table lists each of them.
    return "=";
}

std::optional<Relation> RelationFromText(std::string_view text) {
    for (const auto& [r, t] : kTexts)
        if (t == text) return r;
    return std::nullopt;
}
