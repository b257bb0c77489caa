#include "model/parse_normalisation.h"

#include "model/expression_reader.h"
#include "model/text_replace.h"
#include "model/typed_look_alikes.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace {

using expression_grammar::IsDigit;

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

// The one-scan rewrite below stands for exactly these ASCII entries of the table.
constexpr bool AsciiRewritesAreBlankAndSigns() {
    constexpr std::string_view kExpected[] = {" ", "<=", "=<", "=>", ">="};
    std::size_t next = 0;
    for (const auto& [pattern, replacement] : kParseRewrites) {
        if (static_cast<unsigned char>(pattern.front()) >= 0x80)
            continue;
        if (next == std::size(kExpected) || pattern != kExpected[next++])
            return false;
    }
    return next == std::size(kExpected);
}
static_assert(AsciiRewritesAreBlankAndSigns());

// What "(" after it multiplies: a number, a variable or a closing bracket.
bool EndsFactor(char c) {
    return IsDigit(c) || c == '.' || c == ')' || c == 'x' || c == 'y';
}

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool IsSignByte(char c) {
    return c == '<' || c == '>' || c == '=';
}

// The table applied pass by pass, each pattern in turn.
std::string NormaliseByEveryPass(std::string_view text, bool asciiPatternsOnly) {
    std::string out(text);
    for (const auto& [pattern, replacement] : kParseRewrites)
        if (!asciiPatternsOnly || static_cast<unsigned char>(pattern.front()) < 0x80)
            ReplaceAllInPlace(out, pattern, replacement);
    if (!asciiPatternsOnly)
        for (const auto& [pattern, replacement] : kMinusLookAlikes)
            ReplaceAllInPlace(out, pattern, replacement);
    return out;
}

// The ASCII rewrites of the table in one scan: blanks dropped, and a run of two of "<", ">",
// "=" joined when it is one of the two-character signs. Each sign pattern lies inside one run
// of these bytes and what a pass puts in ("≤", "≥") joins no runs, so runs of at most two
// bytes are rewritten each on its own exactly as the passes do; a longer run ("<=="), where
// the order of the passes decides, gives nothing and the caller runs the passes.
std::optional<std::string> NormaliseAsciiInOneScan(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    std::size_t i = 0;
    const auto nextSign = [&](std::size_t from) {
        while (from < text.size() && text[from] == ' ')
            ++from;
        return from < text.size() && IsSignByte(text[from]) ? from : text.size();
    };
    while (i < text.size()) {
        const char c = text[i];
        if (c == ' ') {
            ++i;
            continue;
        }
        if (!IsSignByte(c)) {
            out.push_back(c);
            ++i;
            continue;
        }
        const std::size_t second = nextSign(i + 1);
        if (second == text.size()) {
            out.push_back(c);
            ++i;
            continue;
        }
        if (nextSign(second + 1) != text.size())
            return std::nullopt;
        const char pair[2] = {c, text[second]};
        const std::string_view joined(pair, 2);
        if (joined == "<=" || joined == "=<")
            out.append("\u2264");
        else if (joined == "=>" || joined == ">=")
            out.append("\u2265");
        else
            out.append(joined);
        i = second + 1;
    }
    return out;
}

} // namespace

std::string NormaliseForParse(std::string_view text) {
    // Plain ASCII, as nearly every typed row is, can only hold the ASCII patterns: the other
    // rewrites (whole UTF-8 characters, and the signs "≤" "≥" put in are not among them) would
    // search in vain.
    if (IsAscii(text)) {
        if (std::optional<std::string> quick = NormaliseAsciiInOneScan(text))
            return *std::move(quick);
        return NormaliseByEveryPass(text, true);
    }
    return NormaliseByEveryPass(text, false);
}

std::string NormaliseForParseByEveryPass(std::string_view text) {
    return NormaliseByEveryPass(text, false);
}

std::string ExpandImplicitProducts(std::string_view text) {
    // Inserting "*x" for "x" or "*y" for "y" leaves the byte before every other one as it
    // was, so each product is decided on the text as given, in one scan: a lower-case variable
    // right after a digit, and "(" after a factor ("2(x+y)" is "2*(x+y)", "(x+1)(2)" is
    // "(x+1)*(2)"). The reader then refuses, naming the product, what is not linear
    // ("x(x+1)", "(x+1)(y-1)").
    std::string out;
    out.reserve(text.size() + 4);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (i > 0 && ((c == 'x' || c == 'y') ? IsDigit(text[i - 1])
                                             : c == '(' && EndsFactor(text[i - 1])))
            out.push_back('*');
        out.push_back(c);
    }
    return out;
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
