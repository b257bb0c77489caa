#pragma once
// The five relations a constraint or the objective line can carry.

#include <optional>
#include <string_view>

enum class Relation { Equal, Less, Greater, LessEqual, GreaterEqual };

/// The relation as the program writes it: "=", "<", ">", "≤" or "≥" (UTF-8).
std::string_view RelationText(Relation relation);

/// Inverse of RelationText; nothing for any other text.
std::optional<Relation> RelationFromText(std::string_view text);

/// "=", "≤" and "≥" are drawn solid; the strict relations dashed.
constexpr bool IncludesEquality(Relation relation) {
    return relation == Relation::Equal || relation == Relation::LessEqual ||
           relation == Relation::GreaterEqual;
}
