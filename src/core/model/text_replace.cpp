#include "model/text_replace.h"
#include "model/utf8.h"

#include <cstring>

namespace {

// Rewrites `text` with the repeated leftmost replacement in one pass. The output never holds
// an occurrence, so the next leftmost occurrence ends in bytes not yet written. Bytes of a
// replacement are fed back in front of the unread input and written one at a time, checking
// the end of the output after each: for a fixed-length pattern the occurrence that ends
// first is the leftmost one. While the last m - 1 bytes written are unread-input's own
// predecessors, the next occurrence is simply the next one in `text`, found in bulk.
std::string RewriteRepeatedly(std::string_view text, std::string_view pattern,
                              std::string_view replacement) {
    const std::size_t m = pattern.size();
    std::string out;
    out.reserve(text.size());
    std::string pending;   // bytes to read before the rest of `text`, last byte first
    std::size_t next = 0;  // next unread byte of `text`
    std::size_t clean = 0; // trailing bytes of `out` equal to text[next - clean, next)
    auto endsWithPattern = [&] {
        return out.size() >= m && std::memcmp(out.data() + out.size() - m, pattern.data(), m) == 0;
    };
    auto replaceEnd = [&] {
        out.resize(out.size() - m);
        pending.append(replacement.rbegin(), replacement.rend());
        clean = 0;
    };
    while (!pending.empty() || next < text.size()) {
        if (!pending.empty()) {
            out.push_back(pending.back());
            pending.pop_back();
            clean = 0;
        } else if (clean >= m - 1) {
            const std::size_t at = text.find(pattern, next - (m - 1));
            if (at == std::string_view::npos) {
                out.append(text.substr(next));
                break;
            }
            out.append(text.substr(next, at + m - next));
            next = at + m;
            replaceEnd();
            continue;
        } else {
            out.push_back(text[next++]);
            ++clean;
        }
        if (endsWithPattern())
            replaceEnd();
    }
    return out;
}

// Each occurrence of the original text replaced once, left to right.
std::string ReplaceEachOnce(std::string_view text, std::string_view pattern,
                            std::string_view replacement) {
    std::string out;
    std::size_t from = 0;
    for (std::size_t at = text.find(pattern); at != std::string_view::npos;
         at = text.find(pattern, from)) {
        out.append(text.substr(from, at - from));
        out.append(replacement);
        from = at + pattern.size();
    }
    out.append(text.substr(from));
    return out;
}

// One well-formed UTF-8 character.
bool IsSingleCharacter(std::string_view text) {
    if (text.empty() || !IsWellFormedUtf8(text))
        return false;
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    return text.size() == length;
}

bool SharesNoByte(std::string_view pattern, std::string_view replacement) {
    return pattern.find_first_of(replacement) == std::string_view::npos;
}

} // namespace

std::string ReplaceAll(std::string_view text, std::string_view pattern,
                       std::string_view replacement) {
    if (pattern.empty() || !Contains(text, pattern))
        return std::string(text);
    // A new occurrence needs bytes from both sides of a replacement's edge; a one-byte
    // pattern has no room for that, and neither has one whole character when all is UTF-8
    // (occurrences then start only on character boundaries). One pass gives the same text.
    // Nor is there when the replacement is not empty and holds no byte of the pattern ("<="
    // to "≤"): a new occurrence would have to hold one of the replacement's bytes.
    if (Contains(replacement, pattern) || pattern.size() == 1 ||
        (!replacement.empty() && SharesNoByte(pattern, replacement)) ||
        (IsSingleCharacter(pattern) && IsWellFormedUtf8(text) && IsWellFormedUtf8(replacement)))
        return ReplaceEachOnce(text, pattern, replacement);
    return RewriteRepeatedly(text, pattern, replacement);
}

void ReplaceAllInPlace(std::string& text, std::string_view pattern, std::string_view replacement) {
    if (pattern.empty() || !Contains(text, pattern))
        return;
    text = ReplaceAll(text, pattern, replacement);
}

std::string ExpandImplicitProduct(std::string_view text, char letter, std::string_view product) {
    std::string out;
    out.reserve(text.size() + 8);
    std::size_t from = 0;
    for (std::size_t at = text.find(letter); at != std::string_view::npos;
         at = text.find(letter, at + 1)) {
        if (at > 0 && text[at - 1] >= '0' && text[at - 1] <= '9') {
            out.append(text.substr(from, at - from));
            out.append(product);
            from = at + 1;
        }
    }
    out.append(text.substr(from));
    return out;
}

