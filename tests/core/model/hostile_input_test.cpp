// Input no typed constraint looks like: huge, deeply nested, binary. Every entry point must
// return a clear code without crashing or hanging (the sanitizer build checks the rest).

#include "model/affine_form.h"
#include "model/evaluate_expression.h"
#include "model/exact_inequality.h"
#include "model/inequality_parser.h"
#include "model/intersections.h"
#include "model/normalise_entry.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr std::size_t kMegabyte = 1 << 20;

// Appends whole copies only, so a multi-byte character is not cut in half and the result may run
// past totalSize: "<=>" repeated to 1048576 bytes gives 1048578. The reserve allows for that last
// copy. The part must not be empty, or the loop would not end.
std::string Repeat(std::string_view part, std::size_t totalSize) {
    std::string out;
    out.reserve(totalSize + part.size());
    while (out.size() < totalSize)
        out += part;
    return out;
}

// Also checks, for each refused text, that the value handed back is 0.0 and not a partial result.
int CodeOf(const std::string& text) {
    int code = 99;
    const double value = EvaluateExpression(text, code, 1, 2);
    if (code != kEvalOk) {
        EXPECT_EQ(value, 0.0);
    }
    return code;
}

} // namespace

// kEvalMalformed is for texts outside the grammar or nested too deeply, kEvalFailed for
// well-formed ones without a finite value, such as a megabyte of nines or a division by zero.
// Length alone is no fault: a megabyte of signs or of leading zeros must still be read. The
// embedded NUL case passes its length, since a plain literal would end at the NUL.
TEST(HostileInput, EvaluatorCodes) {
    const struct {
        const char* name;
        std::string text;
        int code;
    } cases[] = {
        {"ten thousand open parentheses", std::string(10000, '('), kEvalMalformed},
        {"ten thousand nested parentheses", std::string(10000, '(') + "x" + std::string(10000, ')'),
         kEvalMalformed},
        {"a megabyte of open parentheses", std::string(kMegabyte, '('), kEvalMalformed},
        {"a megabyte long sum", Repeat("x+", kMegabyte) + "y", kEvalOk},
        {"a megabyte of signs", std::string(kMegabyte, '-') + "x", kEvalOk},
        {"a megabyte of digits", std::string(kMegabyte, '9'), kEvalFailed},
        {"a megabyte of zeros then one", std::string(kMegabyte, '0') + "1", kEvalOk},
        {"a megabyte of blanks", std::string(kMegabyte, ' '), kEvalMalformed},
        {"a huge exponent", "1e99999999999999999999", kEvalFailed},
        {"a tiny exponent", "1e-99999999999999999999", kEvalOk},
        {"a long fraction then a tiny exponent", "0." + std::string(5000, '0') + "1e-400", kEvalOk},
        {"division chain by zero", Repeat("1/0/", 100000) + "1", kEvalFailed},
        {"embedded NUL", std::string("x\0+1", 4), kEvalMalformed},
        {"control characters", "\x01\x02x\x7f", kEvalMalformed},
        {"non-ASCII", "\xE4\xB8\xAD+x", kEvalMalformed},
        {"malformed UTF-8", "x+\xC0\xAF", kEvalMalformed},
        {"lone continuation byte", "\x80", kEvalMalformed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CodeOf(c.text), c.code);
    }
}

TEST(HostileInput, ParsersAndEntryCleanUp) {
    const struct {
        const char* name;
        std::string text;
        int parseStatus; // of ParseInequality
    } cases[] = {
        {"ten thousand nested parentheses on a side",
         std::string(10000, '(') + "x" + std::string(10000, ')') + "<1", kParseNoVariable},
        {"a megabyte of relation signs", std::string(kMegabyte, '<'), kParseNoVariable},
        {"a megabyte of mixed signs", Repeat("<=>", kMegabyte), kParseMixedRelations},
        {"a megabyte of blanks", std::string(kMegabyte, ' '), kParseNoRelationOrFailed},
        {"a megabyte of ideographic spaces then a row", Repeat("\u3000", kMegabyte) + "x<1",
         kParseAccepted},
        {"a megabyte of full-width digits", Repeat("\uFF11", kMegabyte) + "x<1",
         kParseNoRelationOrFailed}, // the number is beyond the double range
        {"a megabyte long row", Repeat("x+", kMegabyte) + "y<1", kParseAccepted},
        {"a megabyte of implicit products", Repeat("2x", kMegabyte) + "<1", kParseNoVariable},
        {"control characters",
         "x\x01<\x7f"
         "1",
         kParseNoVariable},
        {"embedded NUL",
         std::string("x<\0"
                     "1",
                     4),
         kParseMalformedSide},
        {"truncated UTF-8", "x\xE2\x89", kParseNotUtf8},
        {"overlong UTF-8",
         "x\xC0\xBC"
         "1",
         kParseNotUtf8},
        {"surrogate", "x<\xED\xA0\x80", kParseNotUtf8},
        {"GBK bytes",
         "x\xA1\xDC"
         "1",
         kParseNotUtf8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh for each case, so that no status is carried over from the text before.
        InequalityParse io;
        ParseInequality(c.text, 100, io);
        EXPECT_EQ(io.status, c.parseStatus);
        // The cleaned entry is parsed again into the same io and the outcome is left unchecked:
        // what counts is that both calls come back.
        const std::string entry = NormaliseEntry(c.text);
        ParseInequality(entry, 1, io);
        // The exact parser must give the same status as the double one, also where only the double
        // range stands in the way, as with a megabyte of digits.
        EXPECT_EQ(ParseExactInequality(c.text).status, c.parseStatus);
        // Called only to see that it returns; the result is dropped.
        ParseExactObjective(c.text);
    }
}

// The rational reader keeps full numerators and denominators, so it must give up on size where a
// double would merely round. "1/3*" repeated to a megabyte is 262144 factors, a denominator of 3
// to the power 262144, and a megabyte of zeros after the point needs a power of ten just as
// unwieldy. A long sum stays small and is accepted. The squares come out as kEvalMalformed because
// they are not linear.
TEST(HostileInput, ExactReadingCodes) {
    const struct {
        const char* name;
        std::string text;
        int code;
    } cases[] = {
        {"ten thousand nested parentheses", std::string(10000, '(') + "x" + std::string(10000, ')'),
         kEvalMalformed},
        {"a megabyte of open parentheses", std::string(kMegabyte, '('), kEvalMalformed},
        {"a megabyte long sum", Repeat("x+", kMegabyte) + "y", kEvalOk},
        {"a megabyte of products whose denominator outgrows the exact cap",
         Repeat("1/3*", kMegabyte) + "x", kEvalFailed},
        {"a megabyte of products that outgrow the exact cap", Repeat("1.0000001*", kMegabyte) + "x",
         kEvalFailed},
        {"a megabyte of divisions by zero", Repeat("1/0/", kMegabyte) + "1", kEvalFailed},
        {"a megabyte of squares", Repeat("x*", kMegabyte) + "x", kEvalMalformed},
        {"a megabyte of blanks", std::string(kMegabyte, ' '), kEvalMalformed},
        {"a megabyte of control bytes", std::string(kMegabyte, '\x01'), kEvalMalformed},
        {"a megabyte of zeros after the point", "0." + std::string(kMegabyte, '0') + "1",
         kEvalFailed},
        {"a megabyte of significant digits after the point", "0." + std::string(kMegabyte, '1'),
         kEvalFailed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ParseAffineForm(c.text).code, c.code);
    }
}

TEST(HostileInput, IntersectionsOfExtremeLines) {
    // Nearly parallel and huge lines put points far outside the int pixel range.
    IntersectionInput in;
    // Subtracting the first row from the second leaves a tiny multiple of y equal to 1, so those
    // two lines meet extremely far out.
    in.rows = {"x+y=1", "x+1.0000000000001y=2", "1e300x+y=1e300", "1e-300x+y<1", "y=1e308"};
    in.view = View{400, 300, 50};
    const IntersectionTable table = FindIntersections(in);
    // Five rows make 5*4/2 = 10 pairs. The axes add 9 crossings, two for each row except y=1e308,
    // which does not meet the x axis. Coinciding points count separately: the first and third rows
    // both pass through (1, 0).
    EXPECT_EQ(table.points.size(), 10u + 9u);
    for (const IntersectionPoint& p : table.points)
        EXPECT_FALSE(p.label.empty());
}
