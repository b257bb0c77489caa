#pragma once
// The two text primitives the constraint texts are rewritten with. Texts are UTF-8 bytes;
// patterns are matched byte for byte, which for well-formed UTF-8 is matching whole characters.

#include <string>
#include <string_view>

/// Replaces the first occurrence of `pattern` with `replacement`, then searches again from the
/// start of the new text, until no occurrence is left. So a replacement that forms a new
/// occurrence together with the text before it is rewritten as well ("aabb", "ab" -> "b"
/// gives "bb", not "abb"). An empty pattern never occurs. Precondition, met by every table of the
/// program: `replacement` does not contain `pattern` (else the rewriting would never end;
/// such a call replaces each occurrence once, left to right, instead).
std::string ReplaceAll(std::string_view text, std::string_view pattern,
                       std::string_view replacement);

/// ReplaceAll on `text` itself; leaves it untouched (no copy) when the pattern is absent.
void ReplaceAllInPlace(std::string& text, std::string_view pattern, std::string_view replacement);

/// Every `letter` whose preceding byte is a digit 0-9 becomes `product`: with ('x', "*x"),
/// "2x" -> "2*x" and "0.5x" -> "0.5*x", while "-x", "(x", "+x" and a leading x stay.
/// Only the given byte is looked for (so only the lower-case letter when called as above).
std::string ExpandImplicitProduct(std::string_view text, char letter, std::string_view product);

/// `text` contains `part` (byte comparison).
inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}
