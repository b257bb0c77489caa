#include "model/parse_normalisation.h"

#include "model/text_replace.h"
#include "model/typed_look_alikes.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

using Rewrite = std::pair<std::string_view, std::string_view>;

// In this order: blanks go first; the full-width relation signs and the one-character "≦",
// "≧" become ASCII before the two-character signs are joined, so that "＜＝" as a full-width
// input method types it is one sign "≤"; then full-width digits, operators, brackets and the
// variable letters.
constexpr std::array<Rewrite, 37> kParseRewrites{{
    {" ", ""},        {"\u3000", ""}, // ideographic space
    {"\uFF1C", "<"},  {"\uFF1E", ">"}, {"\uFF1D", "="},      // ＜ ＞ ＝
    {"\u2266", "<="}, {"\u2267", ">="},                      // ≦ ≧
    {"\u2A7D", "<="}, {"\u2A7E", ">="},                      // ⩽ ⩾
    {"<=", "\u2264"}, {"=<", "\u2264"}, {"=>", "\u2265"}, {">=", "\u2265"}, //
    {"\uFF10", "0"},  {"\uFF11", "1"},  {"\uFF12", "2"},  {"\uFF13", "3"},  {"\uFF14", "4"},
    {"\uFF15", "5"},  {"\uFF16", "6"},  {"\uFF17", "7"},  {"\uFF18", "8"},  {"\uFF19", "9"},
    {"\uFF0B", "+"},  {"\uFF0A", "*"},  {"\u00D7", "*"},  {"\uFF0F", "/"},  {"\u00F7", "/"}, // ＋＊×／÷
    {"\uFF0E", "."},  {"\uFF08", "("},  {"\uFF09", ")"},                    // ．（）
    {"\uFF38", "x"},  {"\uFF58", "x"},  {"\uFF39", "y"},  {"\uFF59", "y"}, // Ｘｘ Ｙｙ
    {"\uFF3A", "z"},  {"\uFF5A", "z"}, // Ｚｚ
}};

// Inserts "*" between a number, a variable or a closing bracket and an opening bracket:
// "2(x+y)" is "2*(x+y)" and "(x+1)(2)" is "(x+1)*(2)". The reader then refuses, naming the
// product, what is not linear ("x(x+1)", "(x+1)(y-1)").
std::string ExpandBracketProducts(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 4);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '(' && i > 0) {
            const char before = text[i - 1];
            if ((before >= '0' && before <= '9') || before == '.' || before == ')' ||
                before == 'x' || before == 'y')
                out.push_back('*');
        }
        out.push_back(c);
    }
    return out;
}

} // namespace

std::string NormaliseForParse(std::string_view text) {
    std::string out(text);
    // Plain ASCII, as nearly every typed row is, can only hold the ASCII patterns: the other
    // rewrites (whole UTF-8 characters, and the signs "≤" "≥" put in are not among them) would
    // search in vain.
    const bool ascii = std::all_of(text.begin(), text.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii) {
        for (const auto& [pattern, replacement] : kParseRewrites)
            if (static_cast<unsigned char>(pattern.front()) < 0x80)
                ReplaceAllInPlace(out, pattern, replacement);
        return out;
    }
    for (const auto& [pattern, replacement] : kParseRewrites)
        ReplaceAllInPlace(out, pattern, replacement);
    for (const auto& [pattern, replacement] : kMinusLookAlikes)
        ReplaceAllInPlace(out, pattern, replacement);
    return out;
}

std::string ExpandImplicitProducts(std::string_view text) {
    return ExpandBracketProducts(
        ExpandImplicitProduct(ExpandImplicitProduct(text, 'x', "*x"), 'y', "*y"));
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
