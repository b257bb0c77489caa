/*
 * Checks the floating-point test of whether a point meets one relation or a whole list of
 * constraints. The cases cover the tolerance at the boundary line, equations, undefined values and
 * an empty list. The last test converts constants from search units to world units and feeds the
 * result back into the same point test.
 */
#include "optimise/point_test.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// v = x − 1 for the constraint x (relation) 1, so x = 1 + offset gives v = offset.
TEST(RelationHolds, BoundaryToleranceTable) {
    // The table places the tolerance between 5e-11 and 2e-10. Within it a point counts as on the
    // line, so ≤ and ≥ both hold and < and > both fail, even on the side where plain arithmetic
    // would say otherwise.
    const struct {
        double offset;
        bool less, lessEqual, greater, greaterEqual;
    } cases[] = {
        {-1.0, true, true, false, false},   {-2e-10, true, true, false, false},
        {-5e-11, false, true, false, true}, // on the line
        {0.0, false, true, false, true},    {5e-11, false, true, false, true},
        {2e-10, false, false, true, true},  {1.0, false, false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offset);
        const double x = 1.0 + c.offset;
        EXPECT_FALSE(RelationHolds(Relation::Equal, 1, 0, 1, x, 0)) << "= never holds";
        EXPECT_EQ(RelationHolds(Relation::Less, 1, 0, 1, x, 0), c.less);
        EXPECT_EQ(RelationHolds(Relation::LessEqual, 1, 0, 1, x, 0), c.lessEqual);
        EXPECT_EQ(RelationHolds(Relation::Greater, 1, 0, 1, x, 0), c.greater);
        EXPECT_EQ(RelationHolds(Relation::GreaterEqual, 1, 0, 1, x, 0), c.greaterEqual);
    }
}

TEST(RelationHolds, UsesBothCoefficientsAndTheConstant) {
    // 2x + 3y ≤ 1
    const ParsedConstraint c{2, 3, 1, Relation::LessEqual};
    EXPECT_TRUE(RelationHolds(c, 0, 0));
    EXPECT_TRUE(RelationHolds(c, 0.5, 0)); // on the line
    EXPECT_FALSE(RelationHolds(c, 0, 1));
    // -2+3 is exactly 1, another point on the line, this time reached with both coefficients in
    // use.
    EXPECT_TRUE(RelationHolds(c, -1, 1));
}

TEST(RelationHolds, AnUndefinedValueMeetsNoRelation) {
    const double inf = std::numeric_limits<double>::infinity();
    // Comparisons with NaN are false, so a check written as "not greater" would let such a point
    // through for ≤.
    for (Relation r :
         {Relation::Less, Relation::LessEqual, Relation::Greater, Relation::GreaterEqual}) {
        // inf·1 + inf·(−1) is NaN
        EXPECT_FALSE(RelationHolds(r, 1, -1, 0, inf, inf));
        EXPECT_FALSE(RelationHolds(r, 1, 0, 0, std::nan(""), 0));
    }
}

TEST(SatisfiesAllConstraints, NeedsEveryConstraint) {
    const ParsedConstraint triangle[] = {
        {1, 1, 4, Relation::LessEqual},
        {1, 0, 0, Relation::GreaterEqual},
        {0, 1, 0, Relation::GreaterEqual},
    };
    EXPECT_TRUE(SatisfiesAllConstraints(triangle, 1, 1));
    EXPECT_TRUE(SatisfiesAllConstraints(triangle, 4, 0));
    EXPECT_FALSE(SatisfiesAllConstraints(triangle, 3, 2));
    EXPECT_FALSE(SatisfiesAllConstraints(triangle, -1, 1));
    EXPECT_TRUE(SatisfiesAllConstraints({}, 123, -7)) << "no constraint: every point";

    // (1,1) meets the two inequalities and lies on x=y, so the equation alone causes the refusal.
    const ParsedConstraint withEquation[] = {triangle[0], triangle[1], {1, -1, 0, Relation::Equal}};
    EXPECT_FALSE(SatisfiesAllConstraints(withEquation, 1, 1)) << "even on the = line";
}

TEST(WithWorldConstants, DividesOnlyTheConstant) {
    // x + y ≤ 0.25 parsed with accuracy 0.1
    const ParsedConstraint search[] = {{1, 1, 2.5, Relation::LessEqual}};
    // 2.5/10 gives 0.25 while both coefficients stay 1. The point (0.1, 0.15) then lies on the
    // line and (0.2, 0.1), with sum 0.3, lies outside.
    const auto world = WithWorldConstants(search, 10);
    ASSERT_EQ(world.size(), 1u);
    EXPECT_EQ(world[0].A, 1);
    EXPECT_EQ(world[0].B, 1);
    EXPECT_DOUBLE_EQ(world[0].C, 0.25);
    EXPECT_EQ(world[0].relation, Relation::LessEqual);
    EXPECT_TRUE(SatisfiesAllConstraints(world, 0.1, 0.15));
    EXPECT_FALSE(SatisfiesAllConstraints(world, 0.2, 0.1));
}

} // namespace
