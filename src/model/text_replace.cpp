#include "model/text_replace.h"

#include <cstring>

namespace {

// Rewrites `text` with the repeated leftmost replacement in one pass. The text before the
// leftmost occurrence holds none, so after a replacement the next leftmost occurrence can
// only end inside the replacement or after it. Feeding the replacement back in front of the
// unread input and checking the end of the output after every byte finds exactly those, in
// order: for a fixed-length pattern the occurrence that ends first is the leftmost one.
std::string RewriteRepeatedly(std::string_view text, std::string_view pattern,
                              std::string_view replacement) {
    std::string out;
    out.reserve(text.size());
    std::string pending; // bytes still to read before the rest of `text`, last byte first
    std::size_t next = 0;
    const std::size_t m = pattern.size();
    while (!pending.empty() || next < text.size()) {
        if (!pending.empty()) {
            out.push_back(pending.back());
            pending.pop_back();
        } else {
            out.push_back(text[next++]);
        }
        if (out.size() >= m && out.back() == pattern.back() &&
            std::memcmp(out.data() + out.size() - m, pattern.data(), m) == 0) {
            out.resize(out.size() - m);
            pending.append(replacement.rbegin(), replacement.rend());
        }
    }
    return out;
}

// One left-to-right pass; used when the replacement contains the pattern.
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

} // namespace

std::string ReplaceAll(std::string_view text, std::string_view pattern,
                       std::string_view replacement) {
    if (pattern.empty() || !Contains(text, pattern))
        return std::string(text);
    if (Contains(replacement, pattern))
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
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == letter && i > 0 && text[i - 1] >= '0' && text[i - 1] <= '9')
            out.append(product);
        else
            out.push_back(text[i]);
    }
    return out;
}

bool IsWellFormedUtf8(std::string_view text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n) {
        const auto b0 = static_cast<unsigned char>(text[i]);
        if (b0 < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        unsigned char lo = 0x80, hi = 0xBF; // allowed range of the second byte
        if (b0 >= 0xC2 && b0 <= 0xDF) {
            length = 2;
        } else if (b0 >= 0xE0 && b0 <= 0xEF) {
            length = 3;
            if (b0 == 0xE0)
                lo = 0xA0; // no overlong forms
            if (b0 == 0xED)
                hi = 0x9F; // no surrogates
        } else if (b0 >= 0xF0 && b0 <= 0xF4) {
            length = 4;
            if (b0 == 0xF0)
                lo = 0x90; // no overlong forms
            if (b0 == 0xF4)
                hi = 0x8F; // nothing above U+10FFFF
        } else {
            return false;
        }
        if (n - i < length)
            return false;
        const auto b1 = static_cast<unsigned char>(text[i + 1]);
        if (b1 < lo || b1 > hi)
            return false;
        for (std::size_t k = 2; k < length; ++k) {
            const auto b = static_cast<unsigned char>(text[i + k]);
            if (b < 0x80 || b > 0xBF)
                return false;
        }
        i += length;
    }
    return true;
}
