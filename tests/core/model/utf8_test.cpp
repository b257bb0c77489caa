// The one UTF-8 check against a decoder written another way: by code point arithmetic
// (lead-byte masks, then the value range), where the checks decide by byte ranges.

#include "model/utf8.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

/// Offset of the first byte that starts no well-formed sequence, by decoding code points.
std::optional<std::size_t> FirstBadByDecoding(const std::string& bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        std::size_t length = 1;
        unsigned least = 0, cp = b;
        if (b >= 0x80) {
            if ((b & 0xE0) == 0xC0)
                length = 2, least = 0x80, cp = b & 0x1Fu;
            else if ((b & 0xF0) == 0xE0)
                length = 3, least = 0x800, cp = b & 0x0Fu;
            else if ((b & 0xF8) == 0xF0)
                length = 4, least = 0x10000, cp = b & 0x07u;
            else
                return i;
            if (i + length > bytes.size())
                return i;
            for (std::size_t k = 1; k < length; ++k) {
                const auto c = static_cast<unsigned char>(bytes[i + k]);
                if ((c & 0xC0) != 0x80)
                    return i;
                cp = (cp << 6) | (c & 0x3Fu);
            }
            if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
                return i;
        }
        i += length;
    }
    return std::nullopt;
}

void ExpectAgrees(const std::string& bytes) {
    const std::optional<std::size_t> expected = FirstBadByDecoding(bytes);
    if (FirstBadUtf8(bytes) != expected || IsWellFormedUtf8(bytes) != !expected) {
        std::string hex;
        for (const char c : bytes)
            hex += std::to_string(static_cast<unsigned char>(c)) + " ";
        ADD_FAILURE() << "bytes " << hex;
    }
}

TEST(Utf8, AgreesWithDecodingOnEveryOneAndTwoByteText) {
    for (int a = 0; a < 256; ++a) {
        ExpectAgrees(std::string(1, static_cast<char>(a)));
        for (int b = 0; b < 256; ++b)
            ExpectAgrees({'x', static_cast<char>(a), static_cast<char>(b)});
    }
}

TEST(Utf8, AgreesWithDecodingOnLongerSequencesAtTheEdgesOfEachRange) {
    // Every lead byte with every second byte and a third at the edges of the ranges; then
    // four bytes, all after the lead at those edges, and a letter after them.
    const unsigned char edges[] = {0x00, 0x41, 0x7F, 0x80, 0x8F, 0x90, 0x9F,
                                   0xA0, 0xBF, 0xC0, 0xE0, 0xF4, 0xFF};
    for (int lead = 0xC0; lead < 256; ++lead) {
        const char l = static_cast<char>(lead);
        for (int second = 0; second < 256; ++second)
            for (const unsigned char third : edges)
                ExpectAgrees({l, static_cast<char>(second), static_cast<char>(third)});
        for (const unsigned char second : edges)
            for (const unsigned char third : edges)
                for (const unsigned char fourth : edges)
                    ExpectAgrees({l, static_cast<char>(second), static_cast<char>(third),
                                  static_cast<char>(fourth), 'y'});
    }
}

TEST(Utf8, SequenceLengthOfTheFirstCharacter) {
    const struct {
        const char* text;
        std::size_t length;
    } cases[] = {
        {"", 0},           {"x", 1},         {"\u2208N", 3},      {"\u00e9", 2},
        {"\U0001F600", 4}, {"\xE2\x88", 0},  {"\xC0\xAF", 0}, // truncated, overlong
        {"\xED\xA0\x80", 0}, {"\xF4\x90\x80\x80", 0},         // surrogate, past U+10FFFF
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Utf8SequenceLength(c.text), c.length);
    }
}

} // namespace
