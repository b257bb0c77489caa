// The one-scan reader of batch lines of the usual shape against the JSON document reader: on
// every line it reads, the same id, problem and refusal; lines it cannot read are left to the
// document reader.

#include "batch_request.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

// A line the scan declines ends the check at once, so the comparison covers accepted lines.
// Refused requests are compared too, options included, so the scan must fill them as the document
// reader does.
void ExpectSameRequest(const std::string& line) {
    SCOPED_TRACE("line: " + line);
    const std::optional<BatchRequest> plain = ReadPlainBatchRequest(line);
    if (!plain)
        return;
    const BatchRequest json = ReadBatchRequestAsJson(line);
    // A fatal assertion returns from this helper, not from the calling test, so a caller that
    // loops has to look for the failure itself.
    ASSERT_TRUE(json.object);
    EXPECT_TRUE(plain->object);
    EXPECT_EQ(plain->id, json.id);
    EXPECT_EQ(plain->refused, json.refused);
    const CliOptions& p = plain->options;
    const CliOptions& j = json.options;
    EXPECT_EQ(p.constraints, j.constraints);
    EXPECT_EQ(p.objective, j.objective);
    EXPECT_EQ(p.integer, j.integer);
    EXPECT_EQ(p.steps, j.steps);
    EXPECT_EQ(p.region, j.region);
    EXPECT_EQ(p.precisionFactor, j.precisionFactor);
    EXPECT_EQ(p.decimalPlaces, j.decimalPlaces);
    EXPECT_EQ(p.parameter, j.parameter);
}

/// A JSON-like value: mostly what the keys take, sometimes another type, an escape, a number
/// JSON writes back differently, or a piece that is no JSON at all.
std::string RandomValue(std::mt19937& random, int depth = 0) {
    static const char* const kTexts[] = {
        "\"x+y<=4\"", "\"2x+3y\\u22644\"", "\"x\\\"y\"",   "\"x\u2265 0\"",
        "\"\"",       "\"\uFF58+y<=1\"",   "\"x\\ny<=1\"", "\"x/y\\\\\"",
        "\"z=2x+y\"", "\"\x7F\"",          "\"x\ty\"",     "\"a=2\""};
    // Whole numbers above 2^53 are here because a double cannot hold them all: 123456789012345678
    // becomes 123456789012345680. 007, a lone minus and the cut words are no JSON.
    static const char* const kScalars[] = {"true",
                                           "false",
                                           "null",
                                           "0",
                                           "-0",
                                           "12",
                                           "-7",
                                           "007",
                                           "1.5",
                                           "1e3",
                                           "0.1",
                                           "1",
                                           "2",
                                           "123456789012345678",
                                           "1234567890123456789",
                                           "-",
                                           "tru",
                                           "nul"};
    // Of ten draws, four give a text, three a scalar and three a list. From depth 2 on the share
    // of lists goes to scalars, so recursion ends after a list inside a list.
    const auto pick = random() % 10;
    if (pick < 4)
        return kTexts[random() % std::size(kTexts)];
    if (pick < 7 || depth > 1)
        return kScalars[random() % std::size(kScalars)];
    std::string list = "[";
    for (std::size_t n = random() % 4, k = 0; k < n; ++k) {
        if (k > 0)
            list += random() % 8 ? "," : " , ";
        list +=
            random() % 4 ? kTexts[random() % std::size(kTexts)] : RandomValue(random, depth + 1);
    }
    // One list in twenty is left open, inner lists included.
    return list + (random() % 20 ? "]" : "");
}

// Gives a closed, valid list of zero to three rows without escapes, so it serves as the fitting
// value for "constraints". Empty and repeated rows can occur.
std::string RandomTextList(std::mt19937& random) {
    static const char* const kRows[] = {"\"x+y<=4\"",     "\"x\u2265 0\"", "\"2x-y<3\"",
                                        "\"x,y\u2208N\"", "\"\"",          "\"\uFF58<=1\""};
    std::string list = "[";
    for (std::size_t n = random() % 4, k = 0; k < n; ++k)
        list += (k > 0 ? "," : "") + std::string(kRows[random() % std::size(kRows)]);
    return list + "]";
}

/// Lines of the usual shape ("constraints" and the keys the one scan reads, with values of
/// their types most of the time), in any order, with blanks, then a quarter of them damaged:
/// a character taken out or put in, or a key of another kind.
std::string RandomLine(std::mt19937& random) {
    static const char* const kBlanks[] = {"", "", "", " ", "\t", "\r\n "};
    // "Id" differs from "id" by case alone, to catch a loose comparison of keys. The draw below
    // uses a literal 5, which must follow this array's length.
    static const char* const kOtherKeys[] = {"accuracy", "decimals", "param", "other", "Id"};
    static const char* const kObjectives[] = {"\"2x+y\"", "null", "\"z=x\"", "\"x\"y\""};
    static const char* const kIds[] = {
        "0", "42", "-7", "\"p1\"", "null", "\"\u4E00\"", "123456789012345678"};
    const auto blank = [&] { return std::string(kBlanks[random() % std::size(kBlanks)]); };
    const auto typed = [&](const std::string& right) {
        return random() % 6 ? right : RandomValue(random);
    };
    std::vector<std::string> members{"\"constraints\":" + typed(RandomTextList(random))};
    for (std::size_t n = random() % 5, k = 0; k < n; ++k) {
        switch (random() % 7) {
        case 0:
            members.push_back("\"objective\":" + typed(kObjectives[random() % 4]));
            break;
        case 1:
            members.push_back("\"integer\":" + typed(random() % 2 ? "true" : "false"));
            break;
        case 2:
            members.push_back("\"steps\":" + typed(random() % 2 ? "true" : "false"));
            break;
        case 3:
            members.push_back("\"id\":" + typed(kIds[random() % std::size(kIds)]));
            break;
        case 4:
            // Puts a second list under the same key, to reach the duplicate case. Other keys can
            // repeat too, since each round draws afresh.
            members.push_back("\"constraints\":" + RandomTextList(random));
            break;
        case 5:
            members.push_back("\"region\":" + typed(random() % 2 ? "true" : "false"));
            break;
        default:
            members.push_back("\"" + std::string(kOtherKeys[random() % 5]) +
                              "\":" + RandomValue(random));
        }
    }
    // Without the shuffle "constraints" would lead each line. The standard does not fix how
    // std::shuffle draws, so one seed can give other lines with another library.
    std::shuffle(members.begin(), members.end(), random);
    std::string line = blank() + "{";
    for (std::size_t k = 0; k < members.size(); ++k)
        line += (k > 0 ? blank() + "," : "") + blank() + members[k];
    line += blank() + "}" + blank();
    if (random() % 4 == 0) {
        static const char* const kPieces[] = {",", "\"", "\\", "}", "[", "]", ":", "1", " "};
        const std::size_t at = random() % line.size();
        // Both kinds of damage keep UTF-8 characters whole: only an ASCII byte is erased, and a
        // piece goes in only before a byte that starts a character. With ≥, bytes E2 89 A5, a
        // position on E2 allows an insertion in front, while on 89 or A5 the line stays undamaged.
        if (random() % 2 && (line[at] & 0x80) == 0)
            line.erase(at, 1);
        else if ((line[at] & 0xC0) != 0x80)
            line.insert(at, kPieces[random() % std::size(kPieces)]);
    }
    return line;
}

} // namespace

TEST(BatchRequest, UsualLinesReadInOneScan) {
    const struct {
        const char* line;
        bool plain;
    } cases[] = {
        {R"({"constraints":["x+y<=4","x>=0"],"objective":"2x+y"})", true},
        {R"({"id":7,"constraints":[],"objective":null,"integer":true,"steps":false})", true},
        {R"({"constraints":["x+y<=4"],"region":true})", true},
        {R"({"constraints":["x+y<=4"],"region":1})", false}, // the document reader refuses it
        {R"( { "id" : "a b" , "constraints" : [ "x≥0" ] } )", true},
        {R"({"constraints":["x<=1"],"integer":true})", true}, // refused: needs an objective
        {R"({"constraints":["x\u22641"]})", false},           // an escape
        {R"({"constraints":["x<=1"],"accuracy":0.1})", false},
        {R"({"objective":"x"})", false}, // no constraints: the document reader says so
        {R"({"constraints":[],"constraints":[]})", false},
        {R"({"constraints":[],"id":-0})", false},
        {R"({"constraints":[],"id":1.0})", false},
        {R"({"constraints":[]} x)", false},
        {R"([])", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(ReadPlainBatchRequest(c.line).has_value(), c.plain);
        ExpectSameRequest(c.line);
    }
}

TEST(BatchRequest, AgreesWithTheDocumentReaderOnRandomLines) {
    // The fixed seed repeats the same lines on each run of one build. Stopping at the first
    // failure leaves a single line in the trace, the one that set the readers apart.
    std::mt19937 random(17);
    for (int k = 0; k < 60000 && !testing::Test::HasFailure(); ++k)
        ExpectSameRequest(RandomLine(random));
}
