/*
 * Reads a typed condition into a kind with its number, point or corner count, or into a reason for
 * refusing it. The text is normalised and lowered once, then matched in stages: words that stand
 * alone first, then names before the first '=' with a number, a corner count or a point after it.
 * Each path returns either a condition or a reason, not both. Numbers are read by the affine
 * reader behind a check that keeps variables out.
 */
#include "model/parameter_condition.h"

#include "model/affine_form.h"
#include "model/parse_normalisation.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace {

constexpr std::string_view kFullWidthComma = "\xEF\xBC\x8C"; // "，"

// Letters are refused before parsing, so x and y cannot occur and the form's constant term is the
// whole value. A lower-case e is let through and left to ParseAffineForm; a capital one is not,
// which suits text that Lowered has treated.
std::optional<mpq_class> NumberOf(std::string_view text) {
    if (text.empty() || std::any_of(text.begin(), text.end(), [](char c) {
            return c != 'e' && std::isalpha(static_cast<unsigned char>(c)) != 0;
        }))
        return std::nullopt;
    AffineParse parse = ParseAffineForm(text);
    if (parse.code != kEvalOk)
        return std::nullopt;
    return std::move(parse.form.c);
}

std::optional<std::pair<mpq_class, mpq_class>> PointOf(std::string_view text) {
    // The shortest point, such as (0,0), has five characters.
    if (text.size() < 5 || text.front() != '(' || text.back() != ')')
        return std::nullopt;
    text = text.substr(1, text.size() - 2);
    const std::size_t comma = text.find(',');
    // Exactly one comma may stand between the numbers: (1/2,-3) gives x = 1/2 and y = −3, while
    // (1,5,2) is refused because its split would be ambiguous.
    if (comma == std::string_view::npos || text.find(',', comma + 1) != std::string_view::npos)
        return std::nullopt;
    const std::optional<mpq_class> x = NumberOf(text.substr(0, comma));
    const std::optional<mpq_class> y = NumberOf(text.substr(comma + 1));
    if (!x || !y)
        return std::nullopt;
    return std::pair{*x, *y};
}

std::string Lowered(std::string_view text) {
    std::string normalised = NormaliseForParse(text);
    // PointOf looks only for the ASCII comma, so the three-byte one has to be replaced first. The
    // search resumes at the replaced place, which no longer matches, so the loop ends.
    for (std::size_t at = normalised.find(kFullWidthComma); at != std::string::npos;
         at = normalised.find(kFullWidthComma, at))
        normalised.replace(at, kFullWidthComma.size(), ",");
    // The cast to unsigned char keeps bytes above 127 within the range that tolower accepts.
    for (char& c : normalised)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return normalised;
}

} // namespace

ParameterConditionReading ReadParameterCondition(std::string_view typed) {
    using Kind = ParameterCondition::Kind;
    ParameterConditionReading out;
    const std::string text = Lowered(typed);
    const std::size_t equals = text.find('=');
    // Without '=' this is the whole text, but that case returns before name is used. The value
    // below is a view into text, so text must stay unchanged while it is read.
    const std::string name = text.substr(0, equals);
    const std::string_view value =
        equals == std::string::npos ? std::string_view() : std::string_view(text).substr(equals + 1);
    ParameterCondition condition;
    static constexpr std::array<std::pair<std::string_view, Kind>, 5> kAlone{{
        {"nonempty", Kind::Nonempty},
        {"bounded", Kind::Bounded},
        {"max-infinite", Kind::MaxInfinite},
        {"min-infinite", Kind::MinInfinite},
        {"triangle", Kind::CornerCount},
    }};
    // The whole text must match, so bounded=1 falls through to the unknown condition at the end.
    // The count of 3 is set for each of these words, but it matters only for CornerCount.
    for (const auto& [word, kind] : kAlone)
        if (text == word) {
            condition.kind = kind;
            condition.corners = 3;
            out.condition = condition;
            return out;
        }
    if (text == "quadrilateral") {
        condition.kind = Kind::CornerCount;
        condition.corners = 4;
        out.condition = condition;
        return out;
    }
    if (equals == std::string::npos) {
        out.reason = "not a condition: nonempty, bounded, triangle, quadrilateral, shape=N, "
                     "max=V, min=V, area=V, max-infinite, min-infinite, max-at=(X,Y), "
                     "min-at=(X,Y), max-only-at=(X,Y) or min-only-at=(X,Y)";
        return out;
    }
    static constexpr std::array<std::pair<std::string_view, Kind>, 3> kValued{{
        {"max", Kind::MaxValue},
        {"min", Kind::MinValue},
        {"area", Kind::Area},
    }};
    for (const auto& [word, kind] : kValued)
        if (name == word) {
            const std::optional<mpq_class> number = NumberOf(value);
            if (!number) {
                out.reason = "the value after " + std::string(word) + "= is not a number";
                return out;
            }
            condition.kind = kind;
            condition.value = *number;
            out.condition = condition;
            return out;
        }
    if (name == "shape") {
        const std::optional<mpq_class> number = NumberOf(value);
        // The range is tested before the value is narrowed, so get_si and the cast to int cannot
        // overflow. shape=5/2 fails on its denominator of 2; shape=4 gives the same condition as
        // quadrilateral.
        if (!number || number->get_den() != 1 || *number < 3 || *number > 100) {
            out.reason = "shape=N takes a whole number of corners from 3 to 100";
            return out;
        }
        condition.kind = Kind::CornerCount;
        condition.corners = static_cast<int>(number->get_num().get_si());
        out.condition = condition;
        return out;
    }
    static constexpr std::array<std::pair<std::string_view, Kind>, 4> kAt{{
        {"max-at", Kind::MaxAt},
        {"min-at", Kind::MinAt},
        {"max-only-at", Kind::MaxOnlyAt},
        {"min-only-at", Kind::MinOnlyAt},
    }};
    for (const auto& [word, kind] : kAt)
        if (name == word) {
            const std::optional<std::pair<mpq_class, mpq_class>> point = PointOf(value);
            if (!point) {
                out.reason = "a point is written (X,Y) with two numbers";
                return out;
            }
            condition.kind = kind;
            condition.x = point->first;
            condition.y = point->second;
            out.condition = condition;
            return out;
        }
    // The name appears normalised and in lower case, not as it was typed.
    out.reason = "unknown condition " + name;
    return out;
}
