#pragma once
// Characters a student types, or copies from a document, in place of the ASCII ones the
// expression grammar reads. One table, so the entry clean-up and the parse agree.

#include <array>
#include <string_view>
#include <utility>

using TextRewrite = std::pair<std::string_view, std::string_view>;

/// Dashes and minus signs that stand for "-": the full-width hyphen-minus, the minus sign
/// (U+2212, from copied documents), hyphen, non-breaking hyphen, figure dash, en and em dash,
/// the small hyphen-minus and the macron-like "ˉ" of Chinese input methods.
inline constexpr std::array<TextRewrite, 9> kMinusLookAlikes{{
    {"\uFF0D", "-"}, // －
    {"\u2212", "-"}, // −
    {"\u2010", "-"}, // ‐
    {"\u2011", "-"}, // ‑
    {"\u2012", "-"}, // ‒
    {"\u2013", "-"}, // –
    {"\u2014", "-"}, // —
    {"\uFE63", "-"}, // ﹣
    {"\u02C9", "-"}, // ˉ
}};
