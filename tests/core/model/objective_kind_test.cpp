// The objective reader: which kind each notation is read as, checked by substitution (the
// parsed form against the formula typed, at points off every fixed point), and what is
// refused and how the message says so.

#include "model/objective_kind.h"
#include "model/refusal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace {

struct KindCase {
    std::string text;
    ObjectiveKind kind;
    bool root;
    std::function<double(double, double)> formula; ///< the text as typed, in doubles
};

double ValueOf(const ParsedObjective& o, int x, int y) {
    const double v = o.RationalValue(x, y).get_d();
    return o.root ? std::sqrt(v) : v;
}

class ObjectiveKindTable : public ::testing::TestWithParam<KindCase> {};

TEST_P(ObjectiveKindTable, ReadsTheKindAndAgreesWithTheFormula) {
    const KindCase& c = GetParam();
    const ParsedObjective o = ParseObjective(c.text);
    ASSERT_EQ(o.status, 0) << c.text << ": " << ObjectiveRefusalMessage(o.refusal);
    EXPECT_EQ(o.kind, c.kind) << c.text;
    EXPECT_EQ(o.root, c.root) << c.text;
    // Points with x = 7 … 9 stay clear of every denominator of the table.
    for (int x = 7; x <= 9; ++x)
        for (int y = -2; y <= 2; ++y)
            EXPECT_NEAR(ValueOf(o, x, y), c.formula(x, y), 1e-9) << c.text << " at " << x << "," << y;
}

double Sq(double v) { return v * v; }

INSTANTIATE_TEST_SUITE_P(
    Notations, ObjectiveKindTable,
    ::testing::Values(
        KindCase{"2x+y", ObjectiveKind::Linear, false, [](double x, double y) { return 2 * x + y; }},
        KindCase{"z=x-3y+1", ObjectiveKind::Linear, false,
                 [](double x, double y) { return x - 3 * y + 1; }},
        KindCase{"(y-1)/(x-2)", ObjectiveKind::Slope, false,
                 [](double x, double y) { return (y - 1) / (x - 2); }},
        KindCase{"y/x", ObjectiveKind::Slope, false, [](double x, double y) { return y / x; }},
        KindCase{"(2y+1)/(x+1)", ObjectiveKind::Slope, false,
                 [](double x, double y) { return (2 * y + 1) / (x + 1); }},
        KindCase{"(y+1)/(3-x)", ObjectiveKind::Slope, false,
                 [](double x, double y) { return (y + 1) / (3 - x); }},
        KindCase{"(x+y)/x", ObjectiveKind::Slope, false,
                 [](double x, double y) { return (x + y) / x; }},
        KindCase{"Z＝（ｙ－１）／（ｘ＋１）", ObjectiveKind::Slope, false,
                 [](double x, double y) { return (y - 1) / (x + 1); }},
        KindCase{"(x-1)^2+(y+2)^2", ObjectiveKind::Distance, false,
                 [](double x, double y) { return Sq(x - 1) + Sq(y + 2); }},
        KindCase{"(x-1)²+(y+2)²", ObjectiveKind::Distance, false,
                 [](double x, double y) { return Sq(x - 1) + Sq(y + 2); }},
        KindCase{"x²+y²", ObjectiveKind::Distance, false,
                 [](double x, double y) { return x * x + y * y; }},
        KindCase{"x^2+y^2-2x+4y+1", ObjectiveKind::Distance, false,
                 [](double x, double y) { return x * x + y * y - 2 * x + 4 * y + 1; }},
        KindCase{"x*x+y*y+x", ObjectiveKind::Distance, false,
                 [](double x, double y) { return x * x + y * y + x; }},
        KindCase{"sqrt((x-1)^2+y^2)", ObjectiveKind::Distance, true,
                 [](double x, double y) { return std::sqrt(Sq(x - 1) + y * y); }},
        KindCase{"√((x+1)²+(y-3)²)", ObjectiveKind::Distance, true,
                 [](double x, double y) { return std::sqrt(Sq(x + 1) + Sq(y - 3)); }},
        KindCase{"√(x²+y²-4x+4)", ObjectiveKind::Distance, true,
                 [](double x, double y) { return std::sqrt(Sq(x - 2) + y * y); }},
        KindCase{"|x+y-1|", ObjectiveKind::Abs, false,
                 [](double x, double y) { return std::fabs(x + y - 1); }},
        KindCase{"abs(2x-y+3)", ObjectiveKind::Abs, false,
                 [](double x, double y) { return std::fabs(2 * x - y + 3); }},
        KindCase{"|3(x-y)/2|", ObjectiveKind::Abs, false,
                 [](double x, double y) { return std::fabs(1.5 * (x - y)); }},
        KindCase{"｜ｘ＋２ｙ｜", ObjectiveKind::Abs, false,
                 [](double x, double y) { return std::fabs(x + 2 * y); }}));

struct RefusedCase {
    std::string text;
    bool namesForms; ///< read as an expression in x and y: the accepted forms are named
};

class ObjectiveRefusedTable : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(ObjectiveRefusedTable, RefusesAndSaysWhy) {
    const RefusedCase& c = GetParam();
    const ParsedObjective o = ParseObjective(c.text);
    EXPECT_NE(o.status, 0) << c.text;
    const std::string message = ObjectiveRefusalMessage(o.refusal);
    EXPECT_EQ(message.rfind("目标函数错误!", 0), 0u) << message;
    EXPECT_EQ(message.find("(y-b)/(x-a)") != std::string::npos, c.namesForms) << c.text << ": " << message;
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, ObjectiveRefusedTable,
    ::testing::Values(RefusedCase{"x*y", true}, RefusedCase{"x^2+2y^2", true},
                      RefusedCase{"1/x+y", true}, RefusedCase{"x/y", true},
                      RefusedCase{"(x+1)/(x-1)", true}, RefusedCase{"x^3", true},
                      RefusedCase{"2|x+y|", true}, RefusedCase{"|x^2+y|", true},
                      RefusedCase{"√(x²+y²+1)", true}, RefusedCase{"|3|", true},
                      RefusedCase{"x+y=5", false}, RefusedCase{"2x+q", false},
                      RefusedCase{"(x+y", false}, RefusedCase{"y/(x-x)", false},
                      RefusedCase{"", false}));

TEST(ObjectiveKindNames, AreTheJsonNames) {
    EXPECT_EQ(ObjectiveKindName(ObjectiveKind::Linear), "linear");
    EXPECT_EQ(ObjectiveKindName(ObjectiveKind::Slope), "slope");
    EXPECT_EQ(ObjectiveKindName(ObjectiveKind::Distance), "distance");
    EXPECT_EQ(ObjectiveKindName(ObjectiveKind::Abs), "abs");
}

TEST(ObjectiveKindFixedPoints, AreReadExactly) {
    const ParsedObjective slope = ParseObjective("(2y+1)/(3x-1)");
    ASSERT_EQ(slope.kind, ObjectiveKind::Slope);
    EXPECT_EQ(slope.p, mpq_class(1, 3));
    EXPECT_EQ(slope.q, mpq_class(-1, 2));
    EXPECT_EQ(slope.factor, mpq_class(2, 3));
    const ParsedObjective distance = ParseObjective("x^2+y^2+3x-y");
    ASSERT_EQ(distance.kind, ObjectiveKind::Distance);
    EXPECT_EQ(distance.p, mpq_class(-3, 2));
    EXPECT_EQ(distance.q, mpq_class(1, 2));
    EXPECT_EQ(distance.constant, mpq_class(-5, 2));
}

} // namespace
