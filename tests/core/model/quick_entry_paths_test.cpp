// The quick paths of a row's entry (plain ASCII skips the look-alike tables, the parse
// normalisation in one scan, the shorthand's pieces read without a second normalisation)
// against the pass-by-pass rewrites they stand for, on tricky texts and on random ones.

#include "model/constraint_entry.h"
#include "model/exact_inequality.h"
#include "model/membership.h"
#include "model/normalise_entry.h"
#include "model/parse_normalisation.h"
#include "model/parse_status.h"
#include "model/plain_row.h"
#include "model/shorthand_rows.h"
#include "model/text_replace.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// Built once on the first call and kept for the run, so the returned reference stays valid. Two
// entries are deliberately ill-formed UTF-8: "x\xFF<=1" holds a stray byte, and "x<=\xE2\x89" ends
// inside a three-byte sign, so the rewrites also meet text cut in mid-character.
const std::vector<std::string>& TrickyTexts() {
    static const std::vector<std::string> texts{
        "8x+5y<=71", "-3x-9y<=19", " X + Y >= 4 ", "x<=y<=3", "0<=x<=3", "0 < = x", "x< =3",
        "x<==3", "x=<=3", "x=>=3", "<=>", "=<>=", "x>=<3", "x<>3", "x< >3", "x<\t=3",
        "x,y>=0", "x>=0,y>=0,", "x,y(-n", "X,Y(-Z", "x+(-y)<=3", "(-x)+(-1)<(-n)",
        "2(x+y)<=5", "x(x+1)>2", "(x+1)(2)<=3", "0.5y>=.5(x)", "2xy=1", "1<x<2", "0=x=3",
        "x\u22644", "x\uFF1C\uFF1D4", "\uFF38\uFF0B\uFF59\u2266\uFF14", "x\u2267\uFF10",
        "x\u2A7D1", "x\u2A7E1", "x\u3000+\u3000y<=1", "x\uFF0Cy\u22650", "x\u3001y\u22650",
        "\u22120.5x\u2014y<=3", "x\uFF0Dy\u2212\u2212\u22641", "x,y\uFF23\uFF0D\uFF4E",
        "x,y\u2208N", "x,y\u2208z", "(x+y\uFF09<1", "", "   ", "<=", "x", "x\xFF<=1",
        "x<=\xE2\x89", "1e400x<=1", "1e-400x<=1e-400", "x/0<=1", "1/x<=2", "x*x<=1",
    };
    return texts;
}

/// Texts of the characters the entry and the parse rewrite, ASCII runs of signs and blanks
/// among them, the look-alikes some of the time.
std::string RandomRow(std::mt19937& random) {
    // The blank is listed twice to come up twice as often, and "(-" is one piece so that a bracket
    // followed by a sign is not left to chance.
    static const char* const kAscii[] = {"x", "y", "X", "2", "0", ".", "+", "-", "*", "/", "(",
                                         ")", "<", "=", ">", " ", " ", ",", "n", "\t", "(-"};
    static const char* const kWide[] = {
        "\uFF1C", "\uFF1D", "\uFF1E", "\u2266", "\u2267", "\u2264", "\u2265", "\uFF0D",
        "\u2212", "\uFF08", "\uFF09", "\u3000", "\uFF0C", "\u3001", "\u2208", "\uFF4E",
        "\uFF23", "\uFF58", "\uFF12", "\u02C9", "\xFF"};
    // Drawn once for the whole text: about two thirds of the texts are then pure ASCII and can
    // take the quick path, while the rest mix in look-alikes. Deciding this per character would
    // leave few long ASCII texts.
    const bool wide = random() % 3 == 0;
    std::string out;
    // Zero to 13 pieces, so the empty text is among those tried.
    for (std::size_t n = random() % 14; n > 0; --n) {
        if (wide && random() % 3 == 0)
            out += kWide[random() % std::size(kWide)];
        else
            out += kAscii[random() % std::size(kAscii)];
    }
    return out;
}

// Compares the row even when the reading was refused, so both readers must also leave the same
// coefficients behind after a failure. EXPECT rather than ASSERT lets one run report every field
// that differs.
void ExpectSameReading(const ExactInequalityReading& quick, const ExactInequalityReading& slow) {
    EXPECT_EQ(quick.reach, slow.reach);
    EXPECT_EQ(quick.status, slow.status);
    EXPECT_EQ(quick.normalised, slow.normalised);
    EXPECT_EQ(quick.refusal, slow.refusal);
    EXPECT_EQ(quick.row.A, slow.row.A);
    EXPECT_EQ(quick.row.B, slow.row.B);
    EXPECT_EQ(quick.row.C, slow.row.C);
    EXPECT_EQ(quick.row.relation, slow.row.relation);
}

/// The add command's rule built from the pass-by-pass rewrites and a full reading of every
/// piece: what CheckConstraintEntry must give.
ConstraintEntry EntryByEveryPass(const std::string& typed) {
    ConstraintEntry entry;
    entry.cleaned = NormaliseEntryByEveryPass(typed);
    // Membership is decided on the cleaned text before the split, because its commas would
    // otherwise be taken as separators between rows. Such an entry has one row, holding its text
    // and no exact coefficients.
    if (IsMembershipText(entry.cleaned)) {
        entry.accepted = true;
        entry.membership = true;
        entry.rows.push_back({entry.cleaned, {}, {}});
        return entry;
    }
    // The order matters: entry rewrites first, then the parse normalisation, and the split last,
    // on text whose signs are already joined.
    for (const std::string& piece : SplitShorthand(NormaliseForParseByEveryPass(entry.cleaned))) {
        ExactInequalityReading reading = ReadExactInequality(piece);
        EntryRow row;
        ApplyInequalityParse(InequalityParseOf(reading, 1), row.parse);
        if (row.parse.status != kParseAccepted) {
            entry.refusal = ReadExactInequality(piece).refusal;
            // One refused piece refuses the whole entry, so rows already gathered from earlier
            // pieces are dropped and the refusal is that of the first piece at fault.
            entry.rows.clear();
            return entry;
        }
        // The row keeps the normalised text that the parse reports, not the piece as it was split
        // off.
        row.text = row.parse.normalised;
        row.exact = reading.row;
        entry.rows.push_back(std::move(row));
    }
    entry.accepted = true;
    return entry;
}

// Checks one layer at a time, from the entry rewrite through normalisation, split and single
// pieces to the whole entry, so the first failure in the log points to the layer that went wrong.
void ExpectQuickPathsAgree(const std::string& text) {
    SCOPED_TRACE("text: " + text);
    EXPECT_EQ(NormaliseEntry(text), NormaliseEntryByEveryPass(text));
    const std::string normalised = NormaliseForParse(text);
    EXPECT_EQ(normalised, NormaliseForParseByEveryPass(text));
    // Pieces of normalised text are read without normalising them again, which gives the same
    // result only if a second normalisation changes nothing.
    EXPECT_EQ(NormaliseForParse(normalised), normalised) << "a second normalisation changes it";

    // A trailing separator sends a one-piece text through the general split.
    if (!normalised.empty() && normalised.find_first_of(",\xEF\xE3") == std::string::npos) {
        EXPECT_EQ(SplitShorthand(normalised), SplitShorthand(normalised + ","));
    }

    // ReadNormalisedInequality expects normalised text, so the split is made on the output of both
    // rewrites, not on the typed text.
    const std::string cleaned = NormaliseForParse(NormaliseEntry(text));
    for (const std::string& piece : SplitShorthand(cleaned)) {
        SCOPED_TRACE("piece: " + piece);
        ExpectSameReading(ReadNormalisedInequality(piece), ReadExactInequality(piece));
    }

    const ConstraintEntry quick = CheckConstraintEntry(text, 1);
    const ConstraintEntry slow = EntryByEveryPass(text);
    EXPECT_EQ(quick.accepted, slow.accepted);
    EXPECT_EQ(quick.membership, slow.membership);
    EXPECT_EQ(quick.cleaned, slow.cleaned);
    EXPECT_EQ(quick.refusal, slow.refusal);
    // The loop below indexes both lists by the size of the quick one, so a difference in length
    // has to end the helper here.
    ASSERT_EQ(quick.rows.size(), slow.rows.size());
    for (std::size_t i = 0; i < quick.rows.size(); ++i) {
        EXPECT_EQ(quick.rows[i].text, slow.rows[i].text);
        EXPECT_EQ(quick.rows[i].parse.status, slow.rows[i].parse.status);
        // EXPECT does not stop the test, so the values are still guarded before they are
        // dereferenced; membership rows have none.
        EXPECT_EQ(quick.rows[i].exact.has_value(), slow.rows[i].exact.has_value());
        if (quick.rows[i].exact && slow.rows[i].exact) {
            EXPECT_EQ(quick.rows[i].exact->A, slow.rows[i].exact->A);
            EXPECT_EQ(quick.rows[i].exact->B, slow.rows[i].exact->B);
            EXPECT_EQ(quick.rows[i].exact->C, slow.rows[i].exact->C);
            EXPECT_EQ(quick.rows[i].exact->relation, slow.rows[i].exact->relation);
        }
    }
}

} // namespace

TEST(QuickEntryPaths, AgreeWithEveryPassOnTrickyTexts) {
    for (const std::string& text : TrickyTexts())
        ExpectQuickPathsAgree(text);
}

TEST(QuickEntryPaths, AgreeWithEveryPassOnRandomTexts) {
    // A fixed seed gives the same texts on every run, so a failure can be repeated. The loop ends
    // at the first failing text, which the trace names, instead of flooding the log.
    std::mt19937 random(2024);
    for (int k = 0; k < 20000 && !testing::Test::HasFailure(); ++k)
        ExpectQuickPathsAgree(RandomRow(random));
}

TEST(QuickEntryPaths, SignRunsJoinAsThePassesJoinThem) {
    // Each pass in turn: "<=" before "=<" before "=>" before ">=", blanks gone first.
    const struct {
        const char *in, *out;
    } cases[] = {
        {"x <= 3", "x\u22643"},   {"x=<3", "x\u22643"},       {"x = > 3", "x\u22653"},
        {"x>=3", "x\u22653"},     {"x<3", "x<3"},             {"x<>3", "x<>3"},
        {"x=<=3", "x=\u22643"},   {"x=>=3", "x\u2265=3"},     {"x<==3", "x\u2264=3"},
        {"x>=<3", "x>\u22643"},   {"a<=b>=c", "a\u2264b\u2265c"}, {"x<\t=3", "x<\t=3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(NormaliseForParse(c.in), c.out);
    }
}

TEST(QuickEntryPaths, ImplicitProductsInOneScan) {
    const struct {
        // These cases fix where a star goes: between a digit and x or y, and before "(" after a
        // digit, point, letter or ")". None goes between two letters ("2xy" gives "2*xy"), between
        // ")" and a letter, or before a capital.
        const char *in, *out;
    } cases[] = {
        {"2x+3y", "2*x+3*y"},       {"0.5y", "0.5*y"},          {"2(x+y)", "2*(x+y)"},
        {"x(x+1)", "x*(x+1)"},      {"(x+1)(2)", "(x+1)*(2)"},  {"2xy", "2*xy"},
        {".(x)", ".*(x)"},          {"-x+(y)", "-x+(y)"},       {"2X", "2X"},
        {"(2)x", "(2)x"},           {"y(2x)", "y*(2*x)"},       {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(ExpandImplicitProducts(c.in), c.out);
    }
    // Without brackets the one scan is the letters' own rewrites one after the other.
    std::mt19937 random(5);
    for (int k = 0; k < 5000; ++k) {
        std::string text;
        // The literal has ten characters, so the remainder by 10 cannot reach its terminating
        // null. If the alphabet changes, the divisor must change with it.
        for (std::size_t n = random() % 10; n > 0; --n)
            text += "0123x.y+-Y"[random() % 10];
        EXPECT_EQ(ExpandImplicitProducts(text),
                  ExpandImplicitProduct(ExpandImplicitProduct(text, 'x', "*x"), 'y', "*y"))
            << text;
    }
}

// A row's coefficients are left side minus right side, whichever side holds each term (the
// reading takes a term over as it is when the other side has none of it).
TEST(QuickEntryPaths, CoefficientsAreLeftMinusRightWhereverTheTermsStand) {
    std::mt19937 random(3);
    // Draws one coefficient, stores its value through the reference and returns its text. An empty
    // text means the term is absent, which differs from a written zero such as "+(0/1)". For
    // example, num -4 and den 6 give "+(-4/6)" and the value -2/3.
    const auto coefficient = [&](mpq_class& value) -> std::string {
        const int kind = static_cast<int>(random() % 4);
        if (kind == 0) {
            value = 0;
            return {};
        }
        // The cast comes before the subtraction because the generator's result is unsigned, and 0
        // - 9 would wrap to a huge number instead of giving -9.
        const long num = static_cast<long>(random() % 19) - 9;
        const long den = kind == 1 ? 1 : static_cast<long>(random() % 6) + 1;
        value = mpq_class(num, den);
        // The constructor from two integers does not reduce the fraction, and GMP's arithmetic and
        // comparisons expect lowest terms.
        value.canonicalize();
        return "+(" + std::to_string(num) + "/" + std::to_string(den) + ")";
    };
    for (int k = 0; k < 3000; ++k) {
        // The text stands for a*x + b*y + c <= d*x + e*y + f, with absent terms left out.
        mpq_class a, b, c, d, e, f;
        std::string left = coefficient(a), right;
        if (!left.empty())
            left += "*x";
        if (std::string t = coefficient(b); !t.empty())
            left += t + "*y";
        left += coefficient(c);
        if (std::string t = coefficient(d); !t.empty())
            right += t + "*x";
        if (std::string t = coefficient(e); !t.empty())
            right += t + "*y";
        right += coefficient(f);
        // A side for which no term was drawn is written as "0", so the relation has an expression
        // on both sides.
        const std::string text = (left.empty() ? "0" : left) + "<=" + (right.empty() ? "0" : right);
        const ExactInequalityReading reading = ReadExactInequality(text);
        SCOPED_TRACE(text);
        ASSERT_EQ(reading.reach, ExactInequalityReading::Reach::All);
        EXPECT_EQ(reading.row.A, a - d);
        EXPECT_EQ(reading.row.B, b - e);
        // The constant goes the other way from A and B, since the row keeps it on the right:
        // 2x+3<=5 gives A = 2 and C = 5 - 3 = 2.
        EXPECT_EQ(reading.row.C, f - c);
        // Lowest terms, as GMP's subtraction leaves them.
        for (const mpq_class* v : {&reading.row.A, &reading.row.B, &reading.row.C}) {
            // Compared as text, because a fraction left as 2/4 shows up there against 1/2.
            mpq_class canonical = *v;
            canonical.canonicalize();
            EXPECT_EQ(v->get_str(), canonical.get_str());
        }
    }
}

namespace {
// One time in four the length is 0 to 21 digits, which passes the scan's 18; otherwise it is 1 to
// 4. The result can be empty and can have leading zeros.
std::string RandomDigits(std::mt19937& random) {
    std::string digits;
    for (std::size_t n = random() % 4 == 0 ? random() % 22 : random() % 4 + 1; n > 0; --n)
        digits += static_cast<char>('0' + random() % 10);
    return digits;
}

/// Plain rows built term by term (numbers of every length, past the 18 digits and 9 decimals
/// the scan reads), a third of them then damaged by a piece put in or a character taken out,
/// so that the texts straddle the edge of the plain form.
std::string RandomNearlyPlainRow(std::mt19937& random) {
    static const char* const kRelations[] = {"<", "<=", ">", ">=", "=", "\u2264", "\u2265"};
    static const char* const kPieces[] = {"x", "y", "+", "-", "<", "=", ">", ".", "0", " ",
                                          "X", "*", "(", ")", ",", "\u2264", "e", "/", "--"};
    std::string out;
    for (int side = 0; side < 2; ++side) {
        for (std::size_t n = random() % 3 + 1, k = 0; k < n; ++k) {
            if (k > 0 || random() % 3 == 0)
                out += random() % 2 ? '+' : '-';
            const bool variable = random() % 3 != 0;
            if (!variable || random() % 2)
                out += RandomDigits(random);
            // Since the digits on either side of the point may be missing, forms such as "5." or a
            // lone "." arise even before the damage step.
            if (random() % 4 == 0)
                out += "." + RandomDigits(random);
            if (variable)
                out += random() % 2 ? 'x' : 'y';
        }
        if (side == 0)
            out += kRelations[random() % std::size(kRelations)];
    }
    if (random() % 3 == 0) {
        const std::size_t at = random() % (out.size() + 1);
        if (random() % 2 && at < out.size())
            out.erase(at, 1);
        else
            out.insert(at, kPieces[random() % std::size(kPieces)]);
    }
    return out;
}

// Stricter than comparing values: equal text means the scan also left its fractions in lowest
// terms.
void ExpectSameRow(const ExactInequality& quick, const ExactInequality& rule) {
    EXPECT_EQ(quick.A.get_str(), rule.A.get_str());
    EXPECT_EQ(quick.B.get_str(), rule.B.get_str());
    EXPECT_EQ(quick.C.get_str(), rule.C.get_str());
    EXPECT_EQ(quick.relation, rule.relation);
}

/// A plain row read in one scan is the row the full rule adds, stored text and exact
/// coefficients alike, and the row the exact reader reads from the text as from its stored
/// form. A text the scan leaves alone is not checked here (the rule reads it).
void ExpectPlainRowAsTheRuleReadsIt(const std::string& text) {
    SCOPED_TRACE("text: " + text);
    if (const std::optional<ExactInequality> plain = ReadPlainInequality(text)) {
        const ExactInequalityReading rule = ReadExactInequality(text);
        ASSERT_EQ(rule.reach, ExactInequalityReading::Reach::All);
        ASSERT_EQ(rule.status, kParseAccepted);
        ExpectSameRow(*plain, rule.row);
    }
    std::vector<EnteredRow> plainRows;
    const bool plain = AppendPlainRow(text, plainRows);
    ASSERT_EQ(plain, ReadPlainInequality(text).has_value());
    // A text the scan declines must leave the list untouched, since the full rule then supplies
    // the row.
    ASSERT_EQ(plainRows.size(), plain ? 1u : 0u);
    if (!plain)
        return;
    const EnteredRow* entered = &plainRows.front();
    const EnteredConstraint rule = EnterConstraintByRule(text);
    // The streamed message is evaluated only when the assertion fails, that is, when there is an
    // error to dereference.
    ASSERT_FALSE(rule.error.has_value()) << *rule.error;
    ASSERT_EQ(rule.rows.size(), 1u);
    const EnteredRow& expected = rule.rows.front();
    EXPECT_EQ(entered->stored, expected.stored);
    EXPECT_EQ(entered->membership, expected.membership);
    ASSERT_TRUE(entered->row && expected.row);
    ExpectSameRow(*entered->row, *expected.row);
    // The stored text is scanned again, so a row read back from its stored form must be plain too
    // and give the same coefficients.
    const std::optional<ExactInequality> stored = ReadPlainInequality(entered->stored);
    ASSERT_TRUE(stored.has_value()) << "the stored text is no plain row";
    ExpectSameRow(*stored, *expected.row);
}
} // namespace

TEST(PlainRow, ReadsTheUsualFormsAndLeavesTheRestToTheRule) {
    const struct {
        const char* text;
        // False means the scan leaves the text to the full rule, not that the row is wrong. The
        // table marks the limits: 18 digits are plain and 19 are not, nine decimals are and ten
        // are not. Rows whose variables vanish, such as "x-x<=1", are declined as well.
        bool plain;
    } cases[] = {
        {"2x+3y<=12", true},       {"x-0.5y>1", true},        {"y=2x+1", true},
        {"-x>=-3", true},          {"+x-y=-0", true},         {"007x+0.50y<=1.0", true},
        {"x+1<=2y+3", true},       {"2x+3x>-.5", true},       {"1<x", true},
        {"x<y", true},             {"0.000000001x<=1", true}, {"123456789012345678x>=1", true},
        {"1234567890123456789x>=1", false}, {"0.0000000001x<=1", false},
        {"x<=y<=3", false},        {"0x+0y<=1", false},       {"x-x<=1", false},
        {"5.x<=1", false},         {"2 x<=1", false},         {"2X<=1", false},
        {"2*x<=1", false},         {"x+-y<=1", false},        {"x<=", false},
        {"<=3", false},            {"x=<3", false},           {"x==3", false},
        {"2xy<=1", false},         {"x2<=1", false},          {"x,y>=0", false},
        {"x\u22643", true},        {"2x\u2265y", true},       {"x\u2266 3", false},
        {"x\u2264\u22643", false}, {"x\uFF1C3", false},       {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ReadPlainInequality(c.text).has_value(), c.plain);
        ExpectPlainRowAsTheRuleReadsIt(c.text);
    }
}

TEST(PlainRow, AgreesWithTheRuleOnRandomTexts) {
    std::mt19937 random(2026);
    for (int k = 0; k < 100000 && !testing::Test::HasFailure(); ++k)
        ExpectPlainRowAsTheRuleReadsIt(RandomNearlyPlainRow(random));
}

// Sums past 64 bits: many long terms on both sides, and decimals that rescale the terms read
// before them.
TEST(PlainRow, LongSumsAndLateDecimalsAgreeWithTheRule) {
    std::mt19937 random(7);
    for (int k = 0; k < 3000 && !testing::Test::HasFailure(); ++k) {
        std::string text;
        for (int side = 0; side < 2; ++side) {
            // At most three terms a side keeps these rows well below the 32-term limit, so length
            // alone does not send them to the rule.
            for (std::size_t n = random() % 3 + 1; n > 0; --n) {
                text += random() % 2 ? '+' : '-';
                for (std::size_t d = random() % 18 + 1; d > 0; --d)
                    text += static_cast<char>('0' + random() % 10);
                if (random() % 4 == 0) {
                    text += '.';
                    for (std::size_t d = random() % 3 + 1; d > 0; --d)
                        text += static_cast<char>('0' + random() % 10);
                }
                // Picks x, y or a blank; the blank stands for a constant term and is taken off
                // again, as a blank would make the row not plain.
                text += "xy "[random() % 3];
                if (text.back() == ' ')
                    text.pop_back();
            }
            if (side == 0)
                text += random() % 2 ? "<=" : ">";
        }
        ExpectPlainRowAsTheRuleReadsIt(text);
    }
}

// Past 32 terms the sums could outgrow the scan's 128 bits: such a row goes to the full rule.
TEST(PlainRow, ALongSumIsLeftToTheRule) {
    std::string row = "999999999999999999x";
    for (int k = 0; k < 40; ++k)
        row += "+999999999999999999.999999999x";
    row += "<=1";
    EXPECT_FALSE(ReadPlainInequality(row).has_value());
    // Goes through the general entry function, so the test also shows that a row the scan declines
    // still gets its exact answer.
    const EnteredConstraint rule = EnterConstraint(row);
    ASSERT_EQ(rule.rows.size(), 1u);
    // The x terms sum to (10^18 - 1) + 40 * (10^18 - 10^-9) = 41 * 10^18 - 1 - 1/25000000. Over
    // the denominator 25000000 the numerator is 1025 * 10^24 - 25000001, the number expected here.
    EXPECT_EQ(rule.rows.front().row->A.get_str(), "1024999999999999999974999999/25000000");
}
