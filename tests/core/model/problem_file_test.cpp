/*
 * Checks the JSON form of a problem in both directions: what the writer puts out, what the reader
 * makes of it, and how the reader refuses bad input. Reading yields either a file or an error
 * text, so the tests assert `ok()` before they look into the file. Constraint texts are normalised
 * and may be split or merged on the way in, so the rows read can differ in text and number from
 * those in the JSON. The file name passed along is used in the refusals.
 */
#include "model/problem_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {
using testing::HasSubstr;

// Gives the parts of the problem values to be carried through a round trip. The second note is the
// hard one: its text holds quotes and a backslash that JSON must escape, and 0.1 and 1e-7 must
// come back as the same doubles.
ProblemFile FullProblem() {
    ProblemFile f;
    f.rows = {{"x+y≤4", "#0000ff"}, {"x≥0", "#ff0000"}, {"x,y∈N", "#00ff00"}};
    f.objectiveText = "2x+y";
    f.objectiveOn = true;
    f.precisionFactor = 10;
    f.decimals = 1;
    f.fractions = true;
    f.grid = true;
    // The order is unit, pixels per unit, origin x, origin y; the two print switches are set by
    // name after it.
    f.view = {10, 4.5, 412, -37};
    f.view.largePrint = true;
    f.view.wholePoints = true;
    f.notes = {{"最优解在这里", 2.25, -3.125, 10, "宋体,16,-1,5,700,0,0,0,0,0", "#123abc"},
               {"\"quoted\" \\ text", 0.1, 1e-7, 1, "", "#000000"}};
    return f;
}

TEST(ProblemFile, WhatIsWrittenReadsBackEqual) {
    const ProblemFile original = FullProblem();
    const ProblemFileRead read = ReadProblemFile(WriteProblemFile(original), "a.lumeqa");
    // Fatal, because `read.file` is dereferenced on the next line and holds nothing after a
    // refusal.
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_EQ(*read.file, original);
}

TEST(ProblemFile, WrittenTextIsReadableByHand) {
    const std::string text = WriteProblemFile(FullProblem());
    // Keys in the documented order, Chinese and signs written as they are, not escaped.
    EXPECT_LT(text.find("\"format\""), text.find("\"version\""));
    EXPECT_LT(text.find("\"version\""), text.find("\"constraints\""));
    EXPECT_THAT(text, HasSubstr("\"text\": \"x+y≤4\""));
    EXPECT_THAT(text, HasSubstr("最优解在这里"));
    // The file stores the step and not the factor: a `precisionFactor` of 10 is written as 1/10.
    EXPECT_THAT(text, HasSubstr("\"accuracy\": 0.1"));
    EXPECT_THAT(text, HasSubstr("\"origin\": ["));
    EXPECT_THAT(text, HasSubstr("\"fractions\": true"));
    EXPECT_THAT(text, HasSubstr("\"largePrint\": true"));
    EXPECT_THAT(text, HasSubstr("\"wholePoints\": true"));
}

// A switch that is off leaves no key behind. The round trip still holds, since a missing key reads
// as false.
TEST(ProblemFile, UsualViewWritesNoSwitchKeys) {
    ProblemFile f = FullProblem();
    f.view.largePrint = false;
    f.view.wholePoints = false;
    const std::string text = WriteProblemFile(f);
    EXPECT_EQ(text.find("largePrint"), std::string::npos);
    EXPECT_EQ(text.find("wholePoints"), std::string::npos);
    const ProblemFileRead read = ReadProblemFile(text, "usual.lumeqa");
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_EQ(*read.file, f);
}

TEST(ProblemFile, FractionsOffWritesTheFileAsBeforeTheKeyExisted) {
    ProblemFile f = FullProblem();
    f.fractions = false;
    const std::string text = WriteProblemFile(f);
    EXPECT_EQ(text.find("fractions"), std::string::npos);
    const ProblemFileRead read = ReadProblemFile(text, "old.lumeqa");
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_EQ(*read.file, f);
}

TEST(ProblemFile, TheDocumentedExampleOpens) {
    // A raw string, so the quotes of the JSON need no escapes. It is parsed as it stands, and its
    // layout differs from a single-line text only in white space.
    const std::string example = R"({"format": "lumeqa", "version": 1,
        "constraints": [{"text": "x+y≤4", "colour": "#0000ff"}],
        "objective": {"text": "2x+y", "on": true}, "accuracy": 1, "decimals": 2,
        "grid": false, "view": {"unit": 1, "pixelsPerUnit": 50, "origin": [400, 300]},
        "notes": [{"text": "...", "x": 2, "y": 3, "unit": 1, "font": "...",
                   "colour": "#000000"}]})";
    const ProblemFileRead read = ReadProblemFile(example, "e.lumeqa");
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_EQ(read.file->rows, (std::vector<ProblemRow>{{"x+y≤4", "#0000ff"}}));
    EXPECT_TRUE(read.file->objectiveOn);
    EXPECT_EQ(read.file->view, (ProblemView{1, 50.0, 400, 300}));
    ASSERT_EQ(read.file->notes.size(), 1u);
    EXPECT_EQ(read.file->notes[0].x, 2);
}

// Format, version and constraints are the keys that must be present, and an empty constraint list
// is enough. The result equals a default `ProblemFile`, whose scale and origin are unset rather
// than zero.
TEST(ProblemFile, MissingKeysTakeTheStartUpValues) {
    const ProblemFileRead read =
        ReadProblemFile(R"({"format":"lumeqa","version":1,"constraints":[]})", "m.lumeqa");
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_EQ(*read.file, ProblemFile{});
    EXPECT_FALSE(read.file->view.pixelsPerUnit); // the window fills in its own start-up view
    EXPECT_FALSE(read.file->view.originX);
}

TEST(ProblemFile, RowsGoThroughTheAddCommandsCleanUpAndParse) {
    // " 2X+3Y <= 1 " loses its spaces and capitals and gets the single sign "≤". The fourth item
    // then has the same text, so it recolours row 0 in place and the list stays at three rows.
    // Colours are kept as written, "#00FF00" included, and an accuracy of 0.01 becomes the factor
    // 100.
    const ProblemFileRead read = ReadProblemFile(
        R"({"format":"lumeqa","version":1,"accuracy":0.01,"constraints":[
            {"text":" 2X+3Y <= 1 "}, {"text":"x,y(-n","colour":"#00FF00"},
            {"text":"y>=0","colour":"#111111"}, {"text":"2x+3y<=1","colour":"#222222"}]})",
        "n.lumeqa");
    ASSERT_TRUE(read.ok()) << read.error;
    // A text listed twice is one row that takes the later colour, as adding it twice does.
    EXPECT_EQ(read.file->rows,
              (std::vector<ProblemRow>{
                  {"2x+3y≤1", "#222222"}, {"x,y∈N", "#00FF00"}, {"y≥0", "#111111"}}));
    EXPECT_EQ(read.file->precisionFactor, 100);
}

TEST(ProblemFile, TypedFormsAndShorthandGiveTheRowsTheAddCommandGives) {
    // Four items make five rows. The first gives "x≥0" and "y≥0"; the chain "0<=y<=4" recolours
    // that "y≥0" where it stands and appends only "y≤4". Items without a colour get "#0000ff".
    const ProblemFileRead read = ReadProblemFile(
        R"({"format":"lumeqa","version":1,"constraints":[
            {"text":"x，y≥0","colour":"#00FF00"}, {"text":"2(x−y)＜＝3"},
            {"text":"0<=y<=4","colour":"#111111"}, {"text":"x,y(-z"}]})",
        "s.lumeqa");
    ASSERT_TRUE(read.ok()) << read.error;
    // Each inequality of a shorthand item is a row in the item's colour; "y≥0" from the chain
    // is already a row and takes the chain's colour, as adding it again does.
    EXPECT_EQ(read.file->rows, (std::vector<ProblemRow>{{"x≥0", "#00FF00"},
                                                        {"y≥0", "#111111"},
                                                        {"2(x-y)≤3", "#0000ff"},
                                                        {"y≤4", "#111111"},
                                                        {"x,y∈Z", "#0000ff"}}));
}

TEST(ProblemFile, NumbersWrittenAsFloatingPointAreAccepted) {
    // A number with a zero fraction counts as whole, so 3.0 is a valid number of decimals, while
    // 1.5 is refused in the table of bad files.
    const ProblemFileRead read = ReadProblemFile(
        R"({"format":"lumeqa","version":1.0,"constraints":[],"decimals":3.0,
            "view":{"unit":100.0,"origin":[10.0,-20]}})",
        "f.lumeqa");
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_EQ(read.file->decimals, 3);
    EXPECT_EQ(read.file->view.unit, 100);
    EXPECT_EQ(read.file->view.originY, -20);
}

// One file to be refused. `says` is a fragment of the expected message and not all of it, so the
// wording around it may change.
struct BadFile {
    const char* name;
    std::string bytes;
    const char* says;
};

// Builds a file that is valid apart from what the caller puts in, so that the refusal comes from
// that part. `more` is inserted right before the closing brace and must begin with its own comma.
std::string WithRows(const std::string& rows, const std::string& more = "") {
    return R"({"format":"lumeqa","version":1,"constraints":)" + rows + more + "}";
}

TEST(ProblemFile, BadFilesAreRefusedWithTheirReasonAndName) {
    // The 200 nested arrays hang on an extra key after the three required ones, so the depth is
    // what is left to complain of.
    std::string deep = R"({"format":"lumeqa","version":1,"constraints":[],"x":)";
    deep += std::string(200, '[') + std::string(200, ']') + "}";
    // The padding alone is `kProblemFileMaxBytes` long, so the JSON around it puts the whole text
    // over the limit.
    std::string big = WithRows("[]", ",\"pad\":\"" + std::string(kProblemFileMaxBytes, ' ') + "\"");
    // Rows and notes are numbered from 1 in the messages, so the bad second row is reported as
    // 第2条. In the last two cases the bytes stand in ordinary literals between raw ones, because a
    // raw literal would keep \xC0 as four characters. C0 AF is an overlong encoding and ED A0 80
    // encodes a surrogate; UTF-8 allows neither.
    const BadFile cases[] = {
        {"empty", "", "不是有效的JSON"},
        {"not JSON", "x+y<=4\n", "不是有效的JSON"},
        {"cut short", R"({"format":"lumeqa","version":1,"constraints":[)", "不是有效的JSON"},
        {"array at the top", "[1,2]", "文件内容应为对象"},
        {"no format", R"({"version":1,"constraints":[]})", "缺少“format”"},
        {"other format", R"({"format":"lumeqb","version":1,"constraints":[]})", "不是“lumeqa”"},
        {"format not text", R"({"format":1,"version":1,"constraints":[]})", "不是“lumeqa”"},
        {"newer version", R"({"format":"lumeqa","version":2,"constraints":[]})", "版本为2"},
        {"version zero", R"({"format":"lumeqa","version":0,"constraints":[]})", "“version”应为1"},
        {"version text", R"({"format":"lumeqa","version":"1","constraints":[]})",
         "“version”应为整数"},
        {"no constraints", R"({"format":"lumeqa","version":1})", "缺少“constraints”"},
        {"constraints object", WithRows("{}"), "“constraints”应为数组"},
        {"row a string", WithRows(R"(["x>=0"])"), "第1条约束条件应为对象"},
        {"row without text", WithRows(R"([{"colour":"#000000"}])"), "第1条约束条件缺少“text”"},
        {"row text a number", WithRows(R"([{"text":4}])"), "第1条约束条件的“text”应为文字"},
        {"row colour", WithRows(R"([{"text":"x>=0","colour":"blue"}])"), "“colour”应为“#rrggbb”"},
        {"rejected row", WithRows(R"([{"text":"x>=0"},{"text":"x+y"}])"),
         "第2条约束条件“x+y”有误：二元一次不等式x+y错误!"},
        {"two signs", WithRows(R"([{"text":"x<=1>=2"}])"), "第1条约束条件"},
        {"objective text", WithRows("[]", R"(,"objective":{"text":2})"), "“objective”的“text”"},
        {"objective on", WithRows("[]", R"(,"objective":{"on":"yes"})"), "应为true或false"},
        {"accuracy", WithRows("[]", R"(,"accuracy":0.5)"), "“accuracy”只能是1、0.1或0.01"},
        {"decimals", WithRows("[]", R"(,"decimals":5)"), "“decimals”应为0到4之间的整数"},
        {"decimals fraction", WithRows("[]", R"(,"decimals":1.5)"), "“decimals”应为0到4"},
        {"grid", WithRows("[]", R"(,"grid":1)"), "“grid”应为true或false"},
        {"fractions", WithRows("[]", R"(,"fractions":"yes")"), "“fractions”应为true或false"},
        {"unit", WithRows("[]", R"(,"view":{"unit":5})"), "“unit”只能是1、10、100"},
        {"scale zero", WithRows("[]", R"(,"view":{"pixelsPerUnit":0})"), "“pixelsPerUnit”应在"},
        {"origin", WithRows("[]", R"(,"view":{"origin":[1]})"), "“origin”应为两个整数"},
        {"origin far", WithRows("[]", R"(,"view":{"origin":[1,1e12]})"), "“origin”应为"},
        {"note x", WithRows("[]", R"(,"notes":[{"x":"2"}])"), "第1条文字注释的“x”应为数"},
        {"note colour", WithRows("[]", R"(,"notes":[{"colour":"#12345"}])"),
         "第1条文字注释的“colour”"},
        {"too many notes",
         WithRows(
             "[]", ",\"notes\":[" +
                       [] {
                           // One empty note and 255 more make 256, one above the limit of 255.
                           std::string s = "{}";
                           for (int i = 0; i < 255; ++i)
                               s += ",{}";
                           return s;
                       }() +
                       "]"),
         "最多255条"},
        {"deep nesting", deep, "嵌套超过"},
        {"too big", big, "文件太大"},
        {"bad UTF-8",
         WithRows(R"([{"text":"x)"
                  "\xC0\xAF"
                  R"(>=0"}])"),
         "不是有效的UTF-8"},
        {"surrogate",
         WithRows(R"([{"text":")"
                  "\xED\xA0\x80"
                  R"("}])"),
         "不是有效的UTF-8"},
    };
    // Each refusal must name the file as well as the reason, so both are looked for in the same
    // message.
    for (const BadFile& c : cases) {
        SCOPED_TRACE(c.name);
        const ProblemFileRead read = ReadProblemFile(c.bytes, "题目.lumeqa");
        EXPECT_FALSE(read.ok());
        EXPECT_THAT(read.error, HasSubstr("“题目.lumeqa”"));
        EXPECT_THAT(read.error, HasSubstr(c.says));
    }
}

// A colour is "#" and exactly six hexadecimal digits in either case. The bad texts miss this by
// one digit too few or too many, by a missing "#", by the letter g, or by being a colour name or
// empty.
TEST(ProblemFile, ColourTexts) {
    for (const char* good : {"#000000", "#0000ff", "#ABCdef"})
        EXPECT_TRUE(IsColourText(good)) << good;
    for (const char* bad : {"", "#00000", "#0000000", "000000f", "#00000g", "blue"})
        EXPECT_FALSE(IsColourText(bad)) << bad;
}
} // namespace
