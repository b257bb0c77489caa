#include "model/normalise_entry.h"

#include "model/text_replace.h"

#include <array>
#include <utility>

namespace {

using Rewrite = std::pair<std::string_view, std::string_view>;

// Applied in this order: the bracket and dash look-alikes first, so that any of them can
// form "(-", which stands for the element sign on keyboards without it.
constexpr std::array<Rewrite, 12> kEntryRewrites{{
    {"\u3014", "("}, // 〔
    {"\uFF08", "("}, // （
    {"\uFF23", "("}, // Ｃ
    {"\uFF43", "("}, // ｃ
    {"\uFF0D", "-"}, // －
    {"\u2014", "-"}, // —
    {"\u02C9", "-"}, // ˉ
    {"(-", "\u2208"},
    {"\uFF4E", "N"}, // ｎ
    {"\uFF2E", "N"}, // Ｎ
    {"\u2208n", "\u2208N"},
    {"\u2208r", "\u2208R"},
}};

bool IsTrimmed(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

} // namespace

std::string NormaliseEntry(std::string_view text) {
    std::size_t first = 0, last = text.size();
    while (first < last && IsTrimmed(text[first]))
        ++first;
    while (last > first && IsTrimmed(text[last - 1]))
        --last;
    std::string out(text.substr(first, last - first));
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    for (const auto& [pattern, replacement] : kEntryRewrites)
        ReplaceAllInPlace(out, pattern, replacement);
    return out;
}
