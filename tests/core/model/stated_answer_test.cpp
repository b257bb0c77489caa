// The reader of a student's stated answer: what each written form means, read exactly, and
// every way a text is refused, with the part at fault named.

#include "model/stated_answer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// GMP compares rationals correctly only in canonical form, and building one from a string does not
// reduce it, so canonicalize() must run before the value is used. The string has to be an integer
// or a fraction: a decimal such as "2.5" makes the constructor throw, which is why the tables
// write "5/2".
mpq_class Q(const char* text) {
    mpq_class q(text);
    q.canonicalize();
    return q;
}

// Builds the expected value of a rational as a sign flag and the square of the number, the form
// that also holds roots exactly. "-5/2" becomes {true, 25/4}. Zero gets a false flag, so the
// "max=-0" case also requires that the reader leave no negative zero.
StatedValue Rational(const char* text) {
    const mpq_class v = Q(text);
    return {v < 0, v * v};
}

// Takes the square of the value, not the number under the root sign: a factor outside the root has
// to be squared in first. The sign is lost by squaring, so it is passed separately.
StatedValue Root(const char* square, bool negative = false) {
    return {negative, Q(square)};
}

// One text and everything it must be read as. The optima are compared as a whole vector, so their
// number and order count, as do the place, value and points of each.
struct ReadCase {
    const char* text;
    std::vector<StatedOptimum> optima;
};

const StatedSide kMax = StatedSide::Maximum;
const StatedSide kMin = StatedSide::Minimum;

// Expected squares worked out: 9√13/13 gives 81·13/169 = 81/13, 2√2 gives 4·2 = 8, and 3sqrt(2)/2
// gives 9·2/4 = 9/2. An answer of "none" is expected with a default value and no points.
const ReadCase kReadable[] = {
    {"max=19/4 at (3/2,13/4)",
     {{kMax, StatedPlace::Points, Rational("19/4"), {{Q("3/2"), Q("13/4")}}}}},
    {"  MAX = 19/4   At ( 3/2 , 13/4 ) ",
     {{kMax, StatedPlace::Points, Rational("19/4"), {{Q("3/2"), Q("13/4")}}}}},
    {"min=none", {{kMin, StatedPlace::NoOptimum, {}, {}}}},
    {"zmin=-2.5", {{kMin, StatedPlace::Anywhere, Rational("-5/2"), {}}}},
    {"max=1e-3", {{kMax, StatedPlace::Anywhere, Rational("1/1000"), {}}}},
    {"max=--3", {{kMax, StatedPlace::Anywhere, Rational("3"), {}}}},
    {"max=-0", {{kMax, StatedPlace::Anywhere, Rational("0"), {}}}},
    {"max=3 at (0,3),(1,2),( -1 , 4 )",
     {{kMax, StatedPlace::Points, Rational("3"), {{0, 3}, {1, 2}, {-1, 4}}}}},
    {"min=2 on (0,2)-(2,0)", {{kMin, StatedPlace::Segment, Rational("2"), {{0, 2}, {2, 0}}}}},
    {"min=2 on ray (0,2)-(1,1)", {{kMin, StatedPlace::Ray, Rational("2"), {{0, 2}, {1, 1}}}}},
    {"max=2.5 on line (0,2.5)-(1,2.5)",
     {{kMax, StatedPlace::Line, Rational("5/2"), {{0, Q("5/2")}, {1, Q("5/2")}}}}},
    // The dashes a document or an input method gives stand for "-" between the points too.
    {"min=2 on (0,2)—(2,0)", {{kMin, StatedPlace::Segment, Rational("2"), {{0, 2}, {2, 0}}}}},
    // Roots as the program writes them, and as sqrt(...).
    {"max=9√13/13", {{kMax, StatedPlace::Anywhere, Root("81/13"), {}}}},
    {"max=√10", {{kMax, StatedPlace::Anywhere, Root("10"), {}}}},
    {"max=2√2", {{kMax, StatedPlace::Anywhere, Root("8"), {}}}},
    {"max=sqrt(81/13)", {{kMax, StatedPlace::Anywhere, Root("81/13"), {}}}},
    {"max=3sqrt(2)/2", {{kMax, StatedPlace::Anywhere, Root("9/2"), {}}}},
    {"min=-√2", {{kMin, StatedPlace::Anywhere, Root("2", true), {}}}},
    // Both optima in one text, in the order written.
    {"max=19/4 at (3/2,13/4); min=0 at (0,0);",
     {{kMax, StatedPlace::Points, Rational("19/4"), {{Q("3/2"), Q("13/4")}}},
      {kMin, StatedPlace::Points, Rational("0"), {{0, 0}}}}},
    // Full width, as a Chinese input method types it: letters, digits, signs, separators.
    {"ｍａｘ＝１９／４　ａｔ（３／２，１３／４）；ｍｉｎ＝ｎｏｎｅ",
     {{kMax, StatedPlace::Points, Rational("19/4"), {{Q("3/2"), Q("13/4")}}},
      {kMin, StatedPlace::NoOptimum, {}, {}}}},
    {"max=3 at (0，3)、(1,2)", {{kMax, StatedPlace::Points, Rational("3"), {{0, 3}, {1, 2}}}}},
    {"min=−1 at (−1,0)", {{kMin, StatedPlace::Points, Rational("-1"), {{-1, 0}}}}},
};

TEST(StatedAnswer, ReadsEveryWrittenForm) {
    for (const ReadCase& c : kReadable) {
        SCOPED_TRACE(c.text);
        const AnswerTextReading reading = ReadStatedAnswer(c.text);
        // Fatal on purpose: a refused text has no optima worth comparing. It leaves the whole
        // test, so later rows of the table are not tried after a refusal.
        ASSERT_TRUE(reading.ok()) << AnswerFaultText(reading);
        EXPECT_EQ(reading.optima, c.optima);
    }
}

TEST(StatedAnswer, ValuesCompareAsRationalsOrRoots) {
    // A root that is rational is that rational, and √ compares by the square.
    EXPECT_EQ(ReadStatedAnswer("max=√(9/4)").optima[0].value.Rational(), Q("3/2"));
    // The square 9/4 is the same for 3/2 and -3/2, so this checks that the sign flag is put back
    // when the root is taken.
    EXPECT_EQ(ReadStatedAnswer("max=-3/2").optima[0].value.Rational(), Q("-3/2"));
    // 2 is not the square of a rational, so there is no rational to return.
    EXPECT_FALSE(ReadStatedAnswer("max=√2").optima[0].value.Rational());
    const StatedValue root = ReadStatedAnswer("max=9√13/13").optima[0].value;
    // The second argument tells how to take the first: true means the square of the value, false
    // the value itself. 9√13/13 is about 2.5 while 81/13 is about 6.2, so only the first
    // comparison holds.
    EXPECT_TRUE(root.Equals(Q("81/13"), true));
    EXPECT_FALSE(root.Equals(Q("81/13"), false));
    const StatedValue negative = ReadStatedAnswer("min=-2").optima[0].value;
    EXPECT_TRUE(negative.Equals(-2, false));
    EXPECT_FALSE(negative.Equals(2, false));
    EXPECT_FALSE(negative.Equals(4, true)); // a root is never negative
}

// One text that must be refused, with the fault expected for it.
struct RefusedCase {
    const char* text;
    AnswerTextFault fault;
    const char* detail; ///< the part quoted, nullptr: not checked
};

// Where a complete number is followed by something unexpected, the fault is BadPlace, not
// BadNumber: in "max=1..2" the rest is judged as a place. BadNumber is for a number that breaks
// off, as in "3/" or "1e". "zmin" counts as the same side as "min", so the two together repeat a
// side.
const RefusedCase kRefused[] = {
    {"", AnswerTextFault::Empty, nullptr},
    {" ; ;", AnswerTextFault::Empty, nullptr},
    {"19/4 at (3/2,13/4)", AnswerTextFault::NoSide, "19/4at(3/2,13/4)"},
    {"maximum=3", AnswerTextFault::NoSide, nullptr},
    {"max 3", AnswerTextFault::NoSide, nullptr},
    {"max=", AnswerTextFault::NoValue, nullptr},
    {"max=at (1,2)", AnswerTextFault::NoValue, nullptr},
    {"max=infinity", AnswerTextFault::NoValue, nullptr},
    {"max=1..2", AnswerTextFault::BadPlace, nullptr},
    // A blank inside a number is not dropped: "1 9/4" is not 19/4.
    {"max=1 9/4", AnswerTextFault::BadPlace, " 9/4"},
    {"max=1 at (1 0,2)", AnswerTextFault::BadPoint, nullptr},
    {"max=1.\t5", AnswerTextFault::BadPlace, nullptr},
    {"max=１　９", AnswerTextFault::BadPlace, nullptr},
    {"max=3/", AnswerTextFault::BadNumber, nullptr},
    {"max=1e", AnswerTextFault::BadNumber, "1e"},
    {"max=3/0", AnswerTextFault::ZeroDivisor, "3/0"},
    {"max=√(-2)", AnswerTextFault::NegativeRoot, nullptr},
    {"max=√", AnswerTextFault::BadNumber, nullptr},
    {"max=2 at (1,√2)", AnswerTextFault::RootInPoint, nullptr},
    {"max=1 at (1,2", AnswerTextFault::BadPoint, "(1,2"},
    {"max=1 at 1,2", AnswerTextFault::BadPoint, nullptr},
    {"max=1 at (1;2)", AnswerTextFault::BadPoint, nullptr},
    {"max=1 at (1,2)(3,4)", AnswerTextFault::BadPlace, nullptr},
    {"max=1 at (1,2),", AnswerTextFault::BadPoint, nullptr},
    {"max=1 on (1,2)", AnswerTextFault::BadPoint, nullptr},
    {"max=1 on (1,2)-(1,2)", AnswerTextFault::SamePoints, "(1,2)-(1,2)"},
    {"max=1 on (1,2)-(3,4)-(5,6)", AnswerTextFault::BadPlace, nullptr},
    {"max=1 near (1,2)", AnswerTextFault::BadPlace, nullptr},
    {"max=none at (1,2)", AnswerTextFault::BadPlace, nullptr},
    {"max=1; max=none", AnswerTextFault::RepeatedSide, "max"},
    {"min=1; zmin=1", AnswerTextFault::RepeatedSide, "min"},
    {"max=\xff", AnswerTextFault::NotText, nullptr},
};

TEST(StatedAnswer, RefusesWhatItCannotReadAndNamesThePart) {
    for (const RefusedCase& c : kRefused) {
        SCOPED_TRACE(c.text);
        const AnswerTextReading reading = ReadStatedAnswer(c.text);
        EXPECT_EQ(reading.fault, c.fault) << AnswerFaultText(reading);
        // A refusal is all or nothing: "max=1; max=none" must not leave its readable first half
        // behind.
        EXPECT_TRUE(reading.optima.empty());
        // The guard is needed because comparing a string with a null pointer is undefined.
        if (c.detail) {
            EXPECT_EQ(reading.detail, c.detail);
        }
        // Holds for each fault in the table, so a fault added to the reader needs its own row here
        // to have its messages checked.
        EXPECT_FALSE(AnswerFaultText(reading).empty());
        EXPECT_TRUE(AnswerFaultTextChinese(reading).starts_with("答案无法识别!"));
    }
}

TEST(StatedAnswer, TooManyPointsAreRefusedAndALongTextIsQuotedWholeCharacters) {
    // The text already holds one point and the loop adds kMaxStatedPoints more, making exactly one
    // too many. The points all differ, so a repeated point cannot be the reason for the refusal.
    std::string text = "max=1 at (0,0)";
    for (std::size_t i = 1; i <= kMaxStatedPoints; ++i)
        text += ",(0," + std::to_string(i) + ")";
    EXPECT_EQ(ReadStatedAnswer(text).fault, AnswerTextFault::TooManyPoints);

    // A quoted part is cut where a character starts, so a message stays UTF-8.
    const AnswerTextReading reading = ReadStatedAnswer("max=1 at (√√√√√√√√√√√√√√√√√√√√√√√√√√)");
    // The size checks below assume a quotation that starts with "(" and goes on with root signs,
    // so they make sense only for this fault.
    ASSERT_EQ(reading.fault, AnswerTextFault::RootInPoint);
    EXPECT_LE(reading.detail.size(), 40u);
    // "√" takes three bytes in UTF-8. A cut at 40 bytes leaves 39 after the bracket, 13 whole
    // signs; a cut at 39 would leave 38 and split the last one.
    EXPECT_EQ((reading.detail.size() - 1) % 3, 0u); // "(" and whole "√"s
}

} // namespace
