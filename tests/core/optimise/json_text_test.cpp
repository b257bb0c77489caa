// The JSON pieces of the reports: numbers spelled as the reports have always spelled them
// (the window program's JSON writer is the reference, see the cross-check in the window
// tests) and strings that stay valid JSON whatever bytes they carry.

#include "model/text_replace.h"
#include "model/utf8.h"
#include "optimise/json_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

namespace {
// Starts from an empty string, so the result is exactly what one AppendJsonNumber call appended,
// and a table row can compare it whole.
std::string Number(double value) {
    std::string out;
    AppendJsonNumber(out, value);
    return out;
}

// The surrounding quotes are part of the result. Text that holds a NUL must come in as a view with
// an explicit length, since a view made from a bare literal ends at the first NUL.
std::string String(std::string_view text) {
    std::string out;
    AppendJsonString(out, text);
    return out;
}
} // namespace

TEST(JsonText, NumbersInTheirShortestReadBackForm) {
    struct Case {
        double value;
        const char* text;
    };
    // Pins where the spelling changes. 0.001 takes five characters either way and stays plain,
    // while 0.0001 takes six against the five of 1e-04. Whole numbers do not go by length alone:
    // 1e15 is written out, 1e16 is not. Minus zero loses its sign, and infinities and NaN become
    // null because JSON has no number for them.
    const Case cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {8, "8"},
        {-3, "-3"},
        {0.2, "0.2"},
        {100000, "100000"},
        {1e15, "1000000000000000"},
        {9007199254740992.0, "9007199254740992"},
        {1e16, "1e+16"},
        {1e20, "1e+20"},
        {12345678901234567890.0, "12345678901234567000"},
        {1e307, "1e+307"},
        {1.7976931348623157e308, "1.7976931348623157e+308"},
        {0.001, "0.001"},
        {0.0001, "1e-04"},
        {0.00012, "0.00012"},
        {1e-5, "1e-05"},
        {1.5e-7, "1.5e-07"},
        {-2.5e-10, "-2.5e-10"},
        {5e-324, "5e-324"},
        {1.0 / 3, "0.3333333333333333"},
        {3.5, "3.5"},
        {-1234.5678, "-1234.5678"},
        {std::numeric_limits<double>::infinity(), "null"},
        {-std::numeric_limits<double>::infinity(), "null"},
        {std::nan(""), "null"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Number(c.value), c.text);
    }
}

TEST(JsonText, StringsEscapeOnlyWhatJsonNeeds) {
    EXPECT_EQ(String("x+y\u22644"), "\"x+y\u22644\"");
    EXPECT_EQ(String("a\"b\\c/d"), "\"a\\\"b\\\\c/d\"");
    EXPECT_EQ(String("\r\n\t\b\f"), "\"\\r\\n\\t\\b\\f\"");
    // JSON requires escapes for control characters below 0x20, so 0x1f is escaped and 0x7f stays
    // as it is.
    EXPECT_EQ(String(std::string_view("\x01\x1f\x7f", 3)), "\"\\u0001\\u001f\x7f\"");
    // The length 3 carries the NUL and the 'b' after it into the writer.
    EXPECT_EQ(String(std::string_view("a\0b", 3)), "\"a\\u0000b\"");
}

TEST(JsonText, BytesThatAreNotUtf8BecomeReplacementCharacters) {
    struct Case {
        const char* name;
        std::string bytes;
        bool wellFormed;
        std::string json;
    };
    // Each bad byte gets its own replacement character: the three bytes of the encoded surrogate
    // give three, and the two left of a truncated sequence give two.
    const Case cases[] = {
        {"plain", "x\u2208N", true, "\"x\u2208N\""},
        {"four-byte", "\xF0\x9F\x98\x80", true, "\"\xF0\x9F\x98\x80\""},
        {"lone continuation", "a\x80z", false, "\"a\uFFFDz\""},
        {"truncated", "x\xE2\x89", false, "\"x\uFFFD\uFFFD\""},
        {"overlong slash", "\xC0\xAF", false, "\"\uFFFD\uFFFD\""},
        {"surrogate", "\xED\xA0\x80", false, "\"\uFFFD\uFFFD\uFFFD\""},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", false, "\"\uFFFD\uFFFD\uFFFD\uFFFD\""},
        {"latin-1", "caf\xE9", false, "\"caf\uFFFD\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsWellFormedUtf8(c.bytes), c.wellFormed);
        EXPECT_EQ(String(c.bytes), c.json);
    }
}

// The writer takes runs of plain bytes eight at a time; a byte-by-byte writer built from the
// same rules (escape '"', '\\' and controls, keep whole UTF-8 sequences, replace the rest)
// must give the same text for any bytes, wherever in a word the special ones fall.
TEST(JsonText, WordAtATimeRunsAgreeWithByteByByte) {
    const auto byteByByte = [](std::string_view text) {
        std::string out = "\"";
        for (std::size_t i = 0; i < text.size();) {
            // Zero marks a byte that starts no whole sequence. The reference relies on this
            // function, so agreement here is no independent check of it.
            const std::size_t length = Utf8SequenceLength(text.substr(i));
            const auto c = static_cast<unsigned char>(text[i]);
            if (length == 0) {
                out += "\uFFFD";
                // Steps over one byte only, so that the next is judged afresh and may itself begin
                // a valid sequence.
                ++i;
                continue;
            }
            if (length > 1) {
                out.append(text.substr(i, length));
                i += length;
                continue;
            }
            static const char* const kShort[] = {"\\b", "\\t", "\\n", nullptr, "\\f", "\\r"};
            if (c == '"' || c == '\\') {
                out += '\\';
                out += static_cast<char>(c);
            } else if (c >= 8 && c <= 13 && c != 11) {
                // The table starts at code 8, so a newline (10) takes entry 2. Code 11 has no
                // short escape in JSON; the condition keeps its null entry from being read.
                out += kShort[c - 8];
            } else if (c < 0x20) {
                char buffer[8];
                std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
                out += buffer;
            } else {
                out += static_cast<char>(c);
            }
            ++i;
        }
        return out + "\"";
    };
    std::mt19937 random(99);
    // Neighbouring pieces can join: the truncated pair followed by 0x80 makes a whole three-byte
    // character.
    const char* const kPieces[] = {"\"", "\\", "\n", "\x1f", "\x7f", "\x80", "\xE2\x89\xA4",
                                   "\xE2\x89", "\xF0\x9F\x98\x80", " ", "~", "\x20", "\x21"};
    for (int k = 0; k < 20000; ++k) {
        std::string text;
        // Draws 0 to 39 pieces, so empty text and text longer than several words both occur.
        for (std::size_t n = random() % 40; n > 0; --n) {
            if (random() % 4 == 0)
                text += kPieces[random() % std::size(kPieces)];
            else
                text += static_cast<char>('a' + random() % 26);
        }
        ASSERT_EQ(String(text), byteByByte(text)) << text;
    }
}
