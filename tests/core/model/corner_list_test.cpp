// The reader of typed corners: what a student types, copies or gets from an input method is
// read to the exact corners and edge marks; anything else is refused with a reason that
// names the corner at fault.
#include "model/corner_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// GMP writes a fraction in base 10 as "p/q" and leaves out a denominator of 1, so a typed 0.25 is
// compared as "1/4" and 1e1 as "10".
std::string Text(const mpq_class& value) {
    return value.get_str();
}

// Each entry of belongs stands for the mark after the corner of the same index: a "~" makes it
// false, a comma or the end of the list leaves it true. So "(0,0),(4,0)~(0,3)" gives true, false,
// true.
TEST(CornerList, ReadsCornersAndEdgeMarks) {
    const struct {
        const char* typed;
        std::vector<std::string> corners; // "x y" each
        std::vector<bool> belongs;
    } cases[] = {
        {"(0,0),(4,0),(0,3)", {"0 0", "4 0", "0 3"}, {true, true, true}},
        {" ( 0 , 0 ) , (4,0) ,(0, 3) ", {"0 0", "4 0", "0 3"}, {true, true, true}},
        {"(1/2,-3/4),(0.25,1e1),(-0.5,2.)", {"1/2 -3/4", "1/4 10", "-1/2 2"}, {true, true, true}},
        {"(0,0),(4,0)~(0,3)", {"0 0", "4 0", "0 3"}, {true, false, true}},
        {"(0,0)~(4,0)~(0,3)~", {"0 0", "4 0", "0 3"}, {false, false, false}},
        {"(0,0),(4,0),(0,3)~", {"0 0", "4 0", "0 3"}, {true, true, false}},
        // Full-width brackets, digits, commas and minus signs; the enumeration comma; the
        // full-width tilde and the wave dash.
        {"\uFF08\uFF10\uFF0C\uFF0D\uFF11\uFF09\uFF0C\uFF08\uFF14\u3001\uFF10\uFF09\uFF5E(0,3)"
         "\u301C",
         {"0 -1", "4 0", "0 3"},
         {true, false, false}},
        {"(\u22121,0),(\u2014\uFF12,1),(0\uFF0C\u30003)",
         {"-1 0", "-2 1", "0 3"},
         {true, true, true}},
        // Whatever the count, the reader reads; the polygon check comes later.
        {"(1,2)", {"1 2"}, {true}},
        {"(1,2)~", {"1 2"}, {false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const CornerListReading reading = ReadCornerList(c.typed);
        // Has to be an ASSERT: the lines below dereference the list, which is absent after a
        // refusal.
        ASSERT_TRUE(reading.list) << reading.reason;
        std::vector<std::string> corners;
        for (const TypedCorner& corner : reading.list->corners)
            corners.push_back(Text(corner.x) + " " + Text(corner.y));
        EXPECT_EQ(corners, c.corners);
        EXPECT_EQ(reading.list->edgeBelongs, c.belongs);
    }
}

// The whole reason is compared, not a part, so the wording and the corner's number, counted from
// 1, are both fixed. A coordinate with a letter is no number even if its value would be constant,
// as in "y-y", while 1e400 is a number and gets the separate out-of-range reason.
TEST(CornerList, RefusesWithTheReasonNamingTheCorner) {
    const struct {
        const char* typed;
        const char* reason;
    } cases[] = {
        {"", "没有顶点"},
        {"  \u3000 ", "没有顶点"},
        {"0,0),(1,0),(0,1)", "第1个顶点应以“(”开头"},
        {"(0,0),(1,0)(0,1)", "第2个顶点后应是逗号或“~”"},
        {"(0,0);(1,0),(0,1)", "第1个顶点后应是逗号或“~”"},
        {"(0,0),(1,0),(0,1", "第3个顶点缺少“)”"},
        {"(0,0),((1,0),(0,1)", "第2个顶点缺少“)”"},
        {"(0,0),(1,0),(0,1),", "最后的逗号后缺少顶点"},
        {"(0,0),,(0,1)", "第2个顶点应以“(”开头"},
        {"(0,0),(1),(0,1)", "第2个顶点应是两个用逗号分开的坐标"},
        {"(0,0),(1,2,3),(0,1)", "第2个顶点应是两个用逗号分开的坐标"},
        {"(0,0),(,1),(0,1)", "第2个顶点缺少坐标"},
        {"(0,0),(1,),(0,1)", "第2个顶点缺少坐标"},
        {"(0,0),(1,0),(0,x)", "第3个顶点的坐标“x”不是数"},
        {"(0,0),(1,0),(y-y,1)", "第3个顶点的坐标“y-y”不是数"},
        {"(0,0),(1/0,0),(0,1)", "第2个顶点的坐标“1/0”不是数"},
        {"(0,0),(1+,0),(0,1)", "第2个顶点的坐标“1+”不是数"},
        {"(a,0),(1,0),(0,1)", "第1个顶点的坐标“a”不是数"},
        {"(1e400,0),(1,0),(0,1)", "第1个顶点的坐标“1e400”超出范围"},
        {"(0,0)\xff,(1,0),(0,1)", "含有不是文字的字节"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const CornerListReading reading = ReadCornerList(c.typed);
        EXPECT_FALSE(reading.list);
        EXPECT_EQ(reading.reason, c.reason);
    }
}

TEST(CornerList, HoldsAtMostTheCornerLimit) {
    std::string typed;
    // Builds "(0,0),(1,0),(2,0)" and so on; the comma goes before every corner but the first. All
    // of them lie on one line, which the reader accepts because it does not judge the shape.
    for (std::size_t i = 0; i < kMaxPolygonCorners; ++i)
        typed += (i ? "," : "") + std::string("(") + std::to_string(i) + ",0)";
    // Exactly the limit is still read; the one corner appended next tips the list over and gives
    // the reason that names the limit.
    EXPECT_TRUE(ReadCornerList(typed).list);
    typed += ",(0,1)";
    EXPECT_EQ(ReadCornerList(typed).reason, "顶点多于" + std::to_string(kMaxPolygonCorners) + "个");
}

// The blanks and the line break around the typed list are dropped before it is quoted, and the
// message adds the closing full stop, so the reason is passed without one.
TEST(CornerList, MessageQuotesTheListWithoutOuterBlanks) {
    EXPECT_EQ(CornerListMessage("  (0,0),(1,0) \n", "至少要有3个顶点，只有2个"),
              "顶点列表(0,0),(1,0)错误!至少要有3个顶点，只有2个。");
}

} // namespace
