#include "model/normalise_entry.h"

#include "model/text_replace.h"
#include "model/typed_look_alikes.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace {

using Rewrite = std::pair<std::string_view, std::string_view>;

// The bracket and dash look-alikes first (kMinusLookAlikes for the dashes), so that any of
// them can form "(-", which stands for the element sign on keyboards without it; then the
// element sign; then the set letters.
constexpr std::array<Rewrite, 4> kBracketLookAlikes{{
    {"\u3014", "("}, // 〔
    {"\uFF08", "("}, // （
    {"\uFF23", "("}, // Ｃ
    {"\uFF43", "("}, // ｃ
}};
constexpr std::array<Rewrite, 7> kSetLetterRewrites{{
    {"\uFF4E", "N"}, // ｎ
    {"\uFF2E", "N"}, // Ｎ
    {"\uFF5A", "Z"}, // ｚ
    {"\uFF3A", "Z"}, // Ｚ
    {"\u2208n", "\u2208N"},
    {"\u2208z", "\u2208Z"},
    {"\u2208r", "\u2208R"},
}};

// The quick path for plain ASCII relies on this: no pattern of the tables can occur there.
template <std::size_t N>
constexpr bool AllStartAboveAscii(const std::array<Rewrite, N>& table) {
    for (const auto& rewrite : table)
        if (static_cast<unsigned char>(rewrite.first.front()) < 0x80)
            return false;
    return true;
}
static_assert(AllStartAboveAscii(kBracketLookAlikes) && AllStartAboveAscii(kMinusLookAlikes) &&
              AllStartAboveAscii(kSetLetterRewrites));

// The letters that name a number set after the element sign: N, Z and R in either case and
// width (ASCII capitals are already folded, but are listed for clarity).
constexpr std::array<std::string_view, 12> kSetLetters{
    "n",      "N",      "z",      "Z",      "r",      "R",
    "\uFF4E", "\uFF2E", "\uFF5A", "\uFF3A", "\uFF52", "\uFF32", // ｎ Ｎ ｚ Ｚ ｒ Ｒ
};

bool StartsWithSetLetter(std::string_view text) {
    for (std::string_view letter : kSetLetters)
        if (text.substr(0, letter.size()) == letter)
            return true;
    return false;
}

// "(-" becomes "∈" only before a set letter, so that "x,y(-n" is a membership text while a
// bracketed negative such as "x+(-y)≤3" stays an expression. One pass from the left is
// enough: "∈" cannot form a new "(-" with what stands before it.
void MarkElementSigns(std::string& text) {
    constexpr std::string_view kTyped = "(-";
    constexpr std::string_view kElementSign = "\u2208";
    std::string out;
    std::size_t from = 0;
    for (std::size_t at = text.find(kTyped); at != std::string::npos;
         at = text.find(kTyped, at + kTyped.size())) {
        if (!StartsWithSetLetter(std::string_view(text).substr(at + kTyped.size())))
            continue;
        out.append(text, from, at - from);
        out.append(kElementSign);
        from = at + kTyped.size();
    }
    if (from == 0)
        return;
    out.append(text, from, std::string::npos);
    text = std::move(out);
}

bool IsTrimmed(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

/// Trimmed, ASCII capitals folded.
std::string TrimmedLowerCase(std::string_view text) {
    std::size_t first = 0, last = text.size();
    while (first < last && IsTrimmed(text[first]))
        ++first;
    while (last > first && IsTrimmed(text[last - 1]))
        --last;
    std::string out(text.substr(first, last - first));
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

void RewriteLookAlikes(std::string& out) {
    for (const auto& [pattern, replacement] : kBracketLookAlikes)
        ReplaceAllInPlace(out, pattern, replacement);
    for (const auto& [pattern, replacement] : kMinusLookAlikes)
        ReplaceAllInPlace(out, pattern, replacement);
}

void RewriteSetLetters(std::string& out) {
    for (const auto& [pattern, replacement] : kSetLetterRewrites)
        ReplaceAllInPlace(out, pattern, replacement);
}

} // namespace

std::string NormaliseEntry(std::string_view text) {
    std::string out = TrimmedLowerCase(text);
    // Every look-alike and every set-letter pattern starts with a byte above 0x7F, so plain
    // ASCII, as nearly every typed row is, holds none of them; only an element sign that
    // MarkElementSigns puts in can bring the set-letter patterns back.
    const bool ascii = IsAscii(out);
    if (!ascii)
        RewriteLookAlikes(out);
    MarkElementSigns(out);
    if (!ascii || !IsAscii(out))
        RewriteSetLetters(out);
    return out;
}

std::string NormaliseEntryByEveryPass(std::string_view text) {
    std::string out = TrimmedLowerCase(text);
    RewriteLookAlikes(out);
    MarkElementSigns(out);
    RewriteSetLetters(out);
    return out;
}
