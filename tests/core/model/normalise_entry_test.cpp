#include "model/normalise_entry.h"

#include <gtest/gtest.h>

TEST(NormaliseEntry, FoldsCaseTrimsAndMapsTheElementSign) {
    const struct {
        const char *in, *out;
    } cases[] = {
        {" X+Y <= 4 ", "x+y <= 4"}, // inner blanks stay for the parse to remove
        {"\t\r\nx<1\x01", "x<1"},   // bytes 0-32 trimmed at both ends
        {"x,y(-n", "x,y\u2208N"},
        {"x,y\uFF23\uFF0Dn", "x,y\u2208N"},      // x,yＣ－n
        {"x,y\uFF43\u2014\uFF4E", "x,y\u2208N"}, // ｃ — ｎ
        {"x,y\u3014\u02C9\uFF2E", "x,y\u2208N"}, // 〔 ˉ Ｎ
        {"x,y\uFF08-N", "x,y\u2208N"},           // （ -
        {"x,y\u2208N", "x,y\u2208N"},
        {"X,Y\u2208R", "x,y\u2208R"},
        {"x,y\u2208r", "x,y\u2208R"},
        {"x,y(-r", "x,y\u2208R"},
        {"X,Y(-R", "x,y\u2208R"},
        {"x,y(-\uFF32", "x,y\u2208\uFF32"}, // (-Ｒ: the sign, the letter stays full width
        {"x,y(-\uFF52", "x,y\u2208\uFF52"}, // (-ｒ
        // Elsewhere "(-" is a bracketed negative, whatever its look-alikes.
        {"x+(-y)\u22643", "x+(-y)\u22643"},
        {"x+\uFF08\uFF0Dy)<=3", "x+(-y)<=3"}, // （－
        {"(-x)+(-1)<(-n)", "(-x)+(-1)<\u2208N)"},
        {"x(--n", "x(--n"},
        {"(-", "(-"},
        {"\uFF08x+y\uFF09<1", "(x+y\uFF09<1"}, // the closing bracket is not mapped
        {"\uFF38+\uFF59", "\uFF38+\uFF59"},    // only ASCII letters change case
        {"\uFF12\uFF58\uFF0B3\uFF0Dy", "\uFF12\uFF58\uFF0B3-y"}, // only － of the signs
        {"", ""},
        {"   ", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(NormaliseEntry(c.in), c.out);
    }
}

TEST(NormaliseEntry, PassesBytesThatAreNotUtf8) {
    EXPECT_EQ(NormaliseEntry("X\xFF\xE2\x89"), "x\xFF\xE2\x89");
}
