/*
 * Compares the texts shown for numbers, search points, optima and objective lines with whole
 * expected strings, so signs, punctuation and line breaks all count. A search coordinate is
 * divided by a precision factor to get its world value, then rounded by a decimal factor, a power
 * of ten. The report tests pass both as the closing pair, decimal factor first. The last test pins
 * how those factors follow from a number of places or an accuracy setting.
 */
#include "optimise/decimal_settings.h"
#include "optimise/optimum_report.h"
#include "optimise/result_text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

namespace {

using ::testing::ElementsAre;

// Ties go to the even neighbour: 0.125 at factor 100 is 12.5 steps and gives 0.12, while 0.375 is
// 37.5 steps and gives 0.38. Trailing zeros are dropped, a small negative that rounds to zero
// loses its minus sign, and factor 0 gives whole numbers just as factor 1 does.
TEST(RoundedText, RoundsToTheDecimalPlacesHalvesToEven) {
    const struct {
        double value;
        int decimalFactor;
        const char* text;
    } cases[] = {
        {2.5, 1, "2"},
        {3.5, 1, "4"},
        {-2.5, 1, "-2"},
        {2.5, 100, "2.5"},
        {2.50, 100, "2.5"},
        {0.125, 100, "0.12"},
        {0.375, 100, "0.38"},
        {8, 100, "8"},
        {1.0 / 3, 10000, "0.3333"},
        {2.0 / 3, 1000, "0.667"},
        {-0.004, 100, "0"},
        {1234567.891, 10, "1234567.9"},
        {0, 100, "0"},
        {3.14159, 0, "3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(RoundedText(c.value, c.decimalFactor), c.text);
    }
}

// The division comes before the rounding: -7 at precision 100 is -0.07, which two decimals still
// show, but 1 at precision 100 is 0.01 and vanishes at decimal factor 1.
TEST(PointText, ShowsSearchCoordinatesAsWorldValues) {
    EXPECT_EQ(PointText(3, 10, 10), "0.3");
    EXPECT_EQ(PointText(5, 10, 10), "0.5");
    EXPECT_EQ(PointText(3.5, 100, 1), "3.5");
    EXPECT_EQ(PointText(2.5, 1, 1), "2");
    EXPECT_EQ(PointText(-7, 100, 100), "-0.07");
    EXPECT_EQ(PointText(1, 1, 100), "0") << "0.01 shown with no decimals";
}

TEST(ResultText, FiniteValuesNeverPrintAsInfinite) {
    // Scaling by the decimal factor would overflow or lose the value; from 2^52 steps on the
    // value is written as it is.
    const struct {
        double value;
        int decimalFactor, precisionFactor; // precisionFactor for PointText
        // The two texts differ only where the precision factor is not 1: 1e20 prints as 1E20 when
        // rounded, but as 1E18 once divided by 100.
        const char *rounded, *point;
    } cases[] = {
        {1e307, 100, 1, "1E307", "1E307"},
        {-1e307, 10000, 1, "-1E307", "-1E307"},
        {1.7976931348623157e308, 10000, 100, "1.79769313486232E308", "1.79769313486232E306"},
        {1e20, 100, 100, "1E20", "1E18"},
        {4503599627370497.0, 1, 1, "4.5035996273705E15", "4.5035996273705E15"},
        {123456789.125, 100, 1, "123456789.12", "123456789.12"}, // still rounded, halves to even
        {INFINITY, 100, 1, "INF", "INF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rounded);
        EXPECT_EQ(RoundedText(c.value, c.decimalFactor), c.rounded);
        EXPECT_EQ(PointText(c.value, c.decimalFactor, c.precisionFactor), c.point);
    }
}

TEST(OptimumReport, SinglePointMaximum) {
    const SearchPoint points[] = {{4, 0}};
    const OptimumReport report =
        BuildOptimumReport(OptimumKind::Maximum, points, 8, "2x+y", false, {100, 1});
    EXPECT_EQ(report.valueCaption, "最大值 Zmax=8");
    EXPECT_EQ(report.pointCaption, "通过点:(4,0)");
    EXPECT_EQ(report.handleHint, "目标函数2x+y=8,通过点:(4,0)");
    EXPECT_THAT(report.pointItems, ElementsAre("(4,0)"));
    EXPECT_FALSE(report.showPointList);
    EXPECT_FALSE(report.showFaceMessage);
    EXPECT_TRUE(report.faceText.empty());
}

// Without the lattice flag, two tied points stand for the whole segment between them.
TEST(OptimumReport, TwoPointsOutsideLatticeModeAreASegment) {
    const SearchPoint points[] = {{0, 2}, {2, 0}};
    const OptimumReport report =
        BuildOptimumReport(OptimumKind::Minimum, points, 2, "x+y", false, {100, 1});
    EXPECT_EQ(report.valueCaption, "最小值 Zmin=2");
    EXPECT_EQ(report.faceText, "连接点(0,2)和点(2,0)之间线段上的所有点");
    // The hint names only the first point, then continues after a CR LF with the same sentence as
    // faceText.
    EXPECT_EQ(report.handleHint,
              "目标函数x+y=2,通过点:(0,2),\r\n其解为连接点(0,2)和点(2,0)之间线段上的所有点");
    EXPECT_THAT(report.pointItems, ElementsAre("(0,2)", "(2,0)"));
    EXPECT_TRUE(report.showPointList);
    EXPECT_TRUE(report.showFaceMessage);
}

// The points are in tenths but the value 0.2 is already a world value, so only the points are
// divided: (1,1) reads (0.1,0.1).
TEST(OptimumReport, LatticePointsAndThreeCornersAreOnlyListed) {
    const SearchPoint lattice[] = {{0, 2}, {1, 1}, {2, 0}};
    const OptimumReport tenths =
        BuildOptimumReport(OptimumKind::Maximum, lattice, 0.2, "x+y", true, {10, 10});
    EXPECT_EQ(tenths.valueCaption, "最大值 Zmax=0.2");
    EXPECT_EQ(tenths.pointCaption, "通过点:(0,0.2)");
    EXPECT_THAT(tenths.pointItems, ElementsAre("(0,0.2)", "(0.1,0.1)", "(0.2,0)"));
    EXPECT_TRUE(tenths.showPointList);
    EXPECT_FALSE(tenths.showFaceMessage);

    const SearchPoint pair[] = {{0, 3}, {1, 2}};
    EXPECT_FALSE(
        BuildOptimumReport(OptimumKind::Maximum, pair, 3, "x+y", true, {100, 1}).showFaceMessage)
        << "two lattice points are no segment";
    EXPECT_FALSE(BuildOptimumReport(OptimumKind::Maximum, lattice, 2, "x+y", false, {100, 1})
                     .showFaceMessage)
        << "three corners on one line are listed, not announced";
}

// The value 0 passed here must not appear as an optimum when there are no points.
TEST(OptimumReport, NoPointsGiveNoTexts) {
    const OptimumReport report =
        BuildOptimumReport(OptimumKind::Minimum, {}, 0, "x", false, {100, 1});
    EXPECT_TRUE(report.valueCaption.empty());
    EXPECT_TRUE(report.pointItems.empty());
}

// The objective text is inserted as given, constant included, and the level follows the same
// half-to-even rounding.
TEST(ObjectiveLineTexts, HintAndCaptionAtALevel) {
    const ObjectiveLineTexts texts = ObjectiveLineTextsFor("2x+y+3", 3, 100);
    EXPECT_EQ(texts.handleHint, "拖动目标函数2x+y+3=3");
    EXPECT_EQ(texts.caption, "直线: 2x+y+3= 3");
    EXPECT_EQ(ObjectiveLineTextsFor("x", 0.125, 100).caption, "直线: x= 0.12");
}

// Places outside 0 to 4 are clamped: 9 acts as 4 and -1 as 0.
TEST(DecimalSettings, FactorsOfPlacesAndAccuracy) {
    EXPECT_EQ(DecimalFactorForPlaces(0), 1);
    EXPECT_EQ(DecimalFactorForPlaces(2), 100);
    EXPECT_EQ(DecimalFactorForPlaces(4), 10000);
    EXPECT_EQ(DecimalFactorForPlaces(9), 10000);
    EXPECT_EQ(DecimalFactorForPlaces(-1), 1);
    EXPECT_EQ(PrecisionFactorFor(Accuracy::Off), 1);
    EXPECT_EQ(PrecisionFactorFor(Accuracy::Tenths), 10);
    EXPECT_EQ(PrecisionFactorFor(Accuracy::Hundredths), 100);
    // Off yields no value rather than 0, which would mean whole numbers.
    EXPECT_EQ(DecimalPlacesFollowing(Accuracy::Off), std::nullopt);
    EXPECT_EQ(DecimalPlacesFollowing(Accuracy::Tenths), 1);
    EXPECT_EQ(DecimalPlacesFollowing(Accuracy::Hundredths), 2);
}

} // namespace
