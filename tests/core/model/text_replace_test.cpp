#include "model/text_replace.h"
#include "model/utf8.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>

TEST(ReplaceAll, RewritesEveryOccurrence) {
    const struct {
        const char *text, *pattern, *replacement, *out;
    } cases[] = {
        {"x<1,y<2", "<", "=", "x=1,y=2"},
        {"x<1,y<2", "", "=", "x<1,y<2"}, // an empty pattern never occurs
        {"x<1", "?", "=", "x<1"},
        {"2 x + 3 y", " ", "", "2x+3y"},
        {"x<=1", "<=", "\u2264", "x\u22641"},
        {"<<==", "<=", "\u2264", "<\u2264="},
        // The search restarts at the start of the text: a replacement that forms a new
        // occurrence with the text before it is rewritten too.
        {"aabb", "ab", "b", "bb"}, // one pass would leave "abb"
        {"aaab", "ab", "ba", "baaa"},
        // Replacement containing the pattern (never used by the program): once each.
        {"a-a", "a", "aa", "aa-aa"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + c.pattern + " / " + c.replacement);
        EXPECT_EQ(ReplaceAll(c.text, c.pattern, c.replacement), c.out);
        std::string inPlace = c.text;
        ReplaceAllInPlace(inPlace, c.pattern, c.replacement);
        EXPECT_EQ(inPlace, c.out);
    }
}

TEST(ExpandImplicitProduct, OnlyAfterADigit) {
    const struct {
        const char *text, *out;
    } cases[] = {
        {"2x", "2*x"},        {"0.5x", "0.5*x"}, {"-x", "-x"},    {"(x", "(x"},
        {"+x", "+x"},         {"x", "x"},        {"2X", "2X"},    {"12xy", "12*xy"},
        {"2x+3x", "2*x+3*x"}, {"1e5x", "1e5*x"}, {"x2x", "x2*x"}, {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ExpandImplicitProduct(c.text, 'x', "*x"), c.out);
    }
    EXPECT_EQ(ExpandImplicitProduct("2*xy+3y", 'y', "*y"), "2*xy+3*y");
}

TEST(IsWellFormedUtf8, AcceptsUtf8AndNothingElse) {
    const struct {
        const char* text;
        bool ok;
    } cases[] = {
        {"x+y\u22644", true},
        {"x,y\u2208N", true},
        {"\xF0\x9F\x98\x80", true}, // U+1F600
        {"", true},
        {"\x80", false},     // stray continuation byte
        {"\xE2\x89", false}, // truncated "≤"
        {"\xE2\x89x", false},
        {"\xC0\xAF", false},         // overlong "/"
        {"\xE0\x80\xAF", false},     // overlong
        {"\xED\xA0\x80", false},     // surrogate
        {"\xF4\x90\x80\x80", false}, // above U+10FFFF
        {"\xFF", false},
        {"\xA3\xC8", false}, // GBK, not UTF-8
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IsWellFormedUtf8(c.text), c.ok);
    }
}

namespace {

// ReplaceAll done literally: find the first occurrence from the start, replace, repeat.
// Nothing if it does not settle within `limit` steps.
std::optional<std::string> ReplaceFromTheStart(std::string text, const std::string& pattern,
                                               const std::string& replacement, int limit) {
    for (int step = 0; step < limit; ++step) {
        const auto at = text.find(pattern);
        if (at == std::string::npos)
            return text;
        text.replace(at, pattern.size(), replacement);
    }
    return std::nullopt;
}

// Up to `maxLength` characters, ASCII and multi-byte UTF-8 alike.
std::string RandomText(std::mt19937& random, std::size_t maxLength) {
    static const char* const kCharacters[] = {"a", "b", "<", "=", "\u2264", "\u3000"};
    std::string out;
    for (std::size_t n = random() % (maxLength + 1); n > 0; --n)
        out += kCharacters[random() % std::size(kCharacters)];
    return out;
}

} // namespace

TEST(ReplaceAll, AgreesWithTheLiteralRestartingSearch) {
    std::mt19937 random(7);
    for (int k = 0; k < 20000; ++k) {
        const std::string text = RandomText(random, 12);
        const std::string pattern = RandomText(random, 3);
        const std::string replacement = RandomText(random, 3);
        if (pattern.empty() || replacement.find(pattern) != std::string::npos)
            continue; // outside the precondition
        const auto expected = ReplaceFromTheStart(text, pattern, replacement, 1000);
        if (!expected)
            continue; // grows without settling soon
        SCOPED_TRACE(text + " / " + pattern + " / " + replacement);
        ASSERT_EQ(ReplaceAll(text, pattern, replacement), *expected);
    }
}
