/*
 * Checks the text given to exact values, from a single fraction up to the captions, point list and
 * hint of a whole optimum report. Values short enough appear as fractions and longer ones as
 * rounded decimals. The report tests use Make to build an exact optimum and its doubles from the
 * same text, then pass both to BuildOptimumReport, which can show either form.
 */
#include "optimise/fraction_text.h"
#include "optimise/optimum_report.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAre;

// Canonicalizing turns 6/4 into 3/2 and moves the sign of 5/-2 to the numerator, so FractionText
// is handed lowest terms here.
mpq_class Q(const char* text) {
    mpq_class q(text);
    q.canonicalize();
    return q;
}

TEST(FractionText, LowestTermsSignInFrontWholeNumbersPlainLongOnesRefused) {
    // Numerator and denominator are each accepted at 999999 and refused at the seven-digit values
    // tried, with the sign not counted. Length is judged after reduction: 1234567/1234567 is
    // simply 1.
    const struct {
        const char* value;
        const char* text; ///< nullptr: too long for a fraction
    } cases[] = {
        {"23/2", "23/2"},
        {"6/4", "3/2"},
        {"-5/2", "-5/2"},
        {"5/-2", "-5/2"},
        {"12/4", "3"},
        {"-7", "-7"},
        {"0/5", "0"},
        {"999999/1000", "999999/1000"},
        {"1/999999", "1/999999"},
        {"-999999", "-999999"},
        {"1/1000000", nullptr},
        {"1000001/3", nullptr},
        {"-1234567", nullptr},
        {"1234567/1234567", "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const std::optional<std::string> text = FractionText(Q(c.value));
        // A null text has to be split off first, because comparing a string with a null pointer is
        // undefined.
        if (c.text)
            EXPECT_EQ(text, c.text);
        else
            EXPECT_EQ(text, std::nullopt);
    }
}

TEST(FractionText, TooLongFallsBackToTheRoundedDecimal) {
    EXPECT_EQ(ExactValueText(Q("1000001/3"), 100), "333333.67");
    // Rounded to four decimals this is zero, and the minus sign must go with it: "0", not "-0".
    EXPECT_EQ(ExactValueText(Q("-1/1000000"), 10000), "0");
    EXPECT_EQ(ExactValueText(Q("7/3"), 100), "7/3");
    EXPECT_EQ(DisplayedValueText(Q("7/3"), 100, false), "2.33");
    EXPECT_EQ(DisplayedValueText(Q("5/2"), 1, false), "2") << "halves to even as RoundedText";
    EXPECT_EQ(DisplayedPairText({Q("5/2"), Q("-1/3")}, 100, true), "(5/2,-1/3)");
    EXPECT_EQ(DisplayedPairText({Q("5/2"), Q("-1/3")}, 100, false), "(2.5,-0.33)");
}

/// An exact optimum with the doubles the adapter would give for it (search coordinates with
/// accuracy off).
struct Optimum {
    ExactOptimum exact;
    std::vector<SearchPoint> points;
    double value;
};

// Nothing here works the value out from the points, so each caller supplies both.
Optimum Make(const char* value, std::vector<std::pair<const char*, const char*>> points) {
    Optimum o{{}, {}, Q(value).get_d()};
    o.exact.exists = true;
    o.exact.value = Q(value);
    for (const auto& [x, y] : points) {
        o.exact.points.push_back({Q(x), Q(y)});
        o.points.push_back({Q(x).get_d(), Q(y).get_d()});
    }
    // The point count alone decides this, so every two-point optimum made here is a segment, with
    // its ends in the order given.
    if (points.size() == 2) { // an edge, as the solver reports one
        o.exact.face = OptimumFace::Segment;
        o.exact.infinitelyMany = true;
        o.exact.ends = o.exact.points;
        o.exact.endReached = {true, true};
    }
    return o;
}

TEST(OptimumReportInFractions, ValuePointListAndSegment) {
    const Optimum max = Make("23/2", {{"5/2", "3"}});
    // The braces hold the rounding factor (100 for two decimals), the search steps per world unit,
    // and whether fractions are wanted.
    const OptimumReport one = BuildOptimumReport(OptimumKind::Maximum, max.points, max.value,
                                                 "3x+2y", false, {100, 1, true}, &max.exact);
    EXPECT_EQ(one.valueCaption, "最大值 Zmax=23/2");
    EXPECT_EQ(one.pointCaption, "通过点:(5/2,3)");
    EXPECT_EQ(one.handleHint, "目标函数3x+2y=23/2,通过点:(5/2,3)");
    EXPECT_THAT(one.pointItems, ElementsAre("(5/2,3)"));

    // Both ends lie on the same objective line: 0 - 10/3 and -5/2 - 5/6 each give -10/3.
    const Optimum min = Make("-10/3", {{"0", "-10/3"}, {"-5/2", "-5/6"}});
    const OptimumReport edge = BuildOptimumReport(OptimumKind::Minimum, min.points, min.value,
                                                  "x+y", false, {100, 1, true}, &min.exact);
    EXPECT_EQ(edge.valueCaption, "最小值 Zmin=-10/3");
    EXPECT_THAT(edge.pointItems, ElementsAre("(0,-10/3)", "(-5/2,-5/6)"));
    EXPECT_EQ(edge.faceText, "连接点(0,-10/3)和点(-5/2,-5/6)之间线段上的所有点");
    // The hint names only the first point, then describes the whole segment on a second line.
    EXPECT_EQ(edge.handleHint, "目标函数x+y=-10/3,通过点:(0,-10/3),\r\n"
                               "其解为连接点(0,-10/3)和点(-5/2,-5/6)之间线段上的所有点");
    EXPECT_TRUE(edge.showFaceMessage);
}

TEST(OptimumReportInFractions, DecimalsWhenOffLongFractionsAndMissingExactPoints) {
    const Optimum max = Make("23/2", {{"5/2", "3"}});
    EXPECT_EQ(BuildOptimumReport(OptimumKind::Maximum, max.points, max.value, "3x+2y", false,
                                 {100, 1, false}, &max.exact)
                  .pointCaption,
              "通过点:(2.5,3)")
        << "switching back gives the decimals";
    EXPECT_EQ(BuildOptimumReport(OptimumKind::Maximum, max.points, max.value, "3x+2y", false,
                                 {100, 1, true}, nullptr)
                  .valueCaption,
              "最大值 Zmax=11.5")
        << "no exact values: decimals";

    // Each number falls back on its own: 1000001/7 is too long and becomes 142857.29, while the x
    // beside it stays 1/3.
    const Optimum longOne = Make("1000001/7", {{"1/3", "1000001/7"}});
    const OptimumReport report =
        BuildOptimumReport(OptimumKind::Maximum, longOne.points, longOne.value, "y", false,
                           {100, 1, true}, &longOne.exact);
    EXPECT_EQ(report.valueCaption, "最大值 Zmax=142857.29");
    EXPECT_EQ(report.pointCaption, "通过点:(1/3,142857.29)");

    // Lattice points in tenths: the doubles are search coordinates, the exact ones world units.
    Optimum tenths = Make("1/5", {{"0", "1/5"}, {"1/10", "1/10"}});
    // Brings the doubles to search coordinates, ten to the unit, so 1/10 becomes 1. The report
    // divides them back by its second option, while the exact points stay as they are.
    for (SearchPoint& p : tenths.points)
        p = {p.X * 10, p.Y * 10};
    Optimum shorter = tenths;
    // Leaves two doubles but one exact point, so the first item can be a fraction and the second
    // has only its double to go by.
    shorter.exact.points.pop_back();
    EXPECT_THAT(BuildOptimumReport(OptimumKind::Maximum, shorter.points, shorter.value, "x+y", true,
                                   {10, 10, true}, &shorter.exact)
                    .pointItems,
                ElementsAre("(0,1/5)", "(0.1,0.1)"))
        << "a point without its exact twin keeps its decimals";
}

} // namespace
