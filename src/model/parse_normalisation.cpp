#include "model/parse_normalisation.h"

#include "model/text_replace.h"

#include <array>
#include <utility>

namespace {

using Rewrite = std::pair<std::string_view, std::string_view>;

// In this order: the two-character ASCII signs are joined before the full-width "＜＞＝" are
// mapped, so a full-width pair such as "＜＝" stays two signs and is rejected.
constexpr std::array<Rewrite, 25> kParseRewrites{{
    {" ", ""},        {"\u3000", ""}, // ideographic space
    {"<=", "\u2264"}, {"=<", "\u2264"}, {"=>", "\u2265"}, {">=", "\u2265"}, {"\uFF1C", "<"},
    {"\uFF1E", ">"},  {"\uFF1D", "="},  {"\uFF10", "0"},  {"\uFF11", "1"},  {"\uFF12", "2"},
    {"\uFF13", "3"},  {"\uFF14", "4"},  {"\uFF15", "5"},  {"\uFF16", "6"},  {"\uFF17", "7"},
    {"\uFF18", "8"},  {"\uFF19", "9"},  {"\uFF0B", "+"},  {"\uFF0D", "-"},  {"\uFF38", "x"}, // Ｘ
    {"\uFF58", "x"},                                                                         // ｘ
    {"\uFF39", "y"},                                                                         // Ｙ
    {"\uFF59", "y"},                                                                         // ｙ
}};

} // namespace

std::string NormaliseForParse(std::string_view text) {
    std::string out(text);
    for (const auto& [pattern, replacement] : kParseRewrites)
        ReplaceAllInPlace(out, pattern, replacement);
    return out;
}

std::string ExpandImplicitProducts(std::string_view text) {
    return ExpandImplicitProduct(ExpandImplicitProduct(text, 'x', "*x"), 'y', "*y");
}

RelationSignSearch FindRelationSigns(std::string_view text) {
    RelationSignSearch found;
    for (std::string_view sign : kRelationSigns) {
        if (!Contains(text, sign))
            continue;
        ++found.kinds;
        if (!found.first)
            found.first = sign;
        found.last = sign;
    }
    return found;
}
