#include "optimise/json_text.h"

#include "model/utf8.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {
constexpr std::string_view kReplacement = "\uFFFD";
constexpr double kLargestExactWhole = 9007199254740992.0; // 2^53

bool IsPlainJsonCharacter(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x20 && byte < 0x80 && c != '"' && c != '\\';
}

void AppendEscaped(std::string& out, char c) {
    switch (c) {
    case '"':
        out += "\\\"";
        return;
    case '\\':
        out += "\\\\";
        return;
    case '\b':
        out += "\\b";
        return;
    case '\f':
        out += "\\f";
        return;
    case '\n':
        out += "\\n";
        return;
    case '\r':
        out += "\\r";
        return;
    case '\t':
        out += "\\t";
        return;
    default:
        break;
    }
    if (static_cast<unsigned char>(c) < 0x20) {
        char buffer[8];
        std::snprintf(buffer, sizeof buffer, "\\u%04x", static_cast<unsigned>(c));
        out += buffer;
        return;
    }
    out += c;
}

/// True when none of the eight bytes at `p` needs a closer look: none below 0x20, none at
/// 0x80 or above, no '"' and no '\\' (bit tricks on one 64-bit word, each exact).
bool EightPlainJsonCharacters(const char* p) {
    constexpr std::uint64_t kOnes = 0x0101010101010101, kHighs = 0x8080808080808080;
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word);
    const auto anyBelow = [&](std::uint64_t x, unsigned n) { return (x - kOnes * n) & ~x & kHighs; };
    return (word & kHighs) == 0 && anyBelow(word, 0x20) == 0 &&
           anyBelow(word ^ (kOnes * '"'), 1) == 0 && anyBelow(word ^ (kOnes * '\\'), 1) == 0;
}

} // namespace

void AppendJsonString(std::string& out, std::string_view text) {
    out += '"';
    std::size_t i = 0;
    while (i < text.size()) {
        // A run of printable ASCII that needs no escape goes in at once.
        const std::size_t run = i;
        while (i + 8 <= text.size() && EightPlainJsonCharacters(text.data() + i))
            i += 8;
        while (i < text.size() && IsPlainJsonCharacter(text[i]))
            ++i;
        out.append(text.substr(run, i - run));
        if (i == text.size())
            break;
        const std::size_t length = Utf8SequenceLength(text.substr(i));
        if (length == 0) {
            out += kReplacement;
            ++i;
        } else if (length == 1) {
            AppendEscaped(out, text[i]);
            ++i;
        } else {
            out.append(text.substr(i, length));
            i += length;
        }
    }
    out += '"';
}

void AppendJsonNumber(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    if (value == std::trunc(value) && std::fabs(value) <= kLargestExactWhole) {
        out += std::to_string(static_cast<std::int64_t>(value));
        return;
    }
    // The shortest digits that read back as the value, and the decimal exponent of the first.
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string_view scientific(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const bool negative = scientific.front() == '-';
    const std::size_t e = scientific.find('e');
    std::string digits;
    for (char c : scientific.substr(negative ? 1 : 0, e - (negative ? 1 : 0)))
        if (c != '.')
            digits += c;
    int exponent = 0;
    const std::size_t exponentStart = scientific[e + 1] == '+' ? e + 2 : e + 1;
    std::from_chars(scientific.data() + exponentStart, scientific.data() + scientific.size(),
                    exponent);
    const int count = static_cast<int>(digits.size());
    const int point = exponent + 1; // digits before the decimal point in the plain form

    // The shorter of the two forms, the plain one on a tie. The exponent form costs the
    // point (when more than one digit) and "e+NN"; the plain one its zeros and its point.
    const int exponentLength = count + (count > 1 ? 1 : 0) + 4;
    bool plain = false;
    if (point <= 0)
        plain = 2 - point + count <= exponentLength;
    else
        plain = point <= count || point <= exponentLength;

    if (negative)
        out += '-';
    if (plain) {
        if (point <= 0) {
            out += "0.";
            out.append(static_cast<std::size_t>(-point), '0');
            out += digits;
        } else if (point >= count) {
            out += digits;
            out.append(static_cast<std::size_t>(point - count), '0');
        } else {
            out.append(digits, 0, static_cast<std::size_t>(point));
            out += '.';
            out.append(digits, static_cast<std::size_t>(point));
        }
        return;
    }
    out += digits.front();
    if (count > 1) {
        out += '.';
        out.append(digits, 1);
    }
    char exponentText[16];
    std::snprintf(exponentText, sizeof exponentText, "e%c%02d", exponent < 0 ? '-' : '+',
                  std::abs(exponent));
    out += exponentText;
}
