// The exact solver on worked problems: verdicts, values, every optimal point and their order.
#include "optimise/exact_adapter.h"
#include "optimise/exact_solver.h"
#include "exact_test_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

/// "none", or the value then the points: "8 @ (4,0)", "2 @ (0,2) (2,0)"; "..." when unending.
std::string Describe(const ExactOptimum& o) {
    // Empty regions, objectives without limit and optima cut off by a strict row all print as
    // "none", so this text does not tell them apart.
    if (!o.exists) return "none";
    std::string s = ExactText(o.value) + " @";
    // The points keep the solver's order, with no sorting here, so an expected text pins the order
    // as well as the set.
    for (const ExactPoint& p : o.points) s += " (" + ExactText(p.x) + "," + ExactText(p.y) + ")";
    // The dots mark an endless set, not a long one: four tied whole-number points print without
    // them.
    if (o.infinitelyMany) s += " ...";
    return s;
}

// One worked problem with the two texts Describe must give for it. Numbers are written as text so
// that 1/10 reaches the solver exactly, with no rounding through a double.
struct Case {
    const char* name;
    std::vector<ExactInequality> rows;
    const char* a;
    const char* b;
    bool lattice;
    // Lattice steps per unit: with 10 the points lie on tenths, so x + y <= 1/4 peaks at 1/5,
    // reached for one at (1/10,1/10).
    int precision;
    const char* minimum;
    const char* maximum;
};

// The expected texts can be worked out by hand. Where x/10 + 3y/10 <= 100 runs along the
// objective, x = 0 gives y = 1000/3 and y = 0 gives x = 1000, so both corners are listed. In the
// whole-number pentagon, (1,2) and (4,0) satisfy 3x + 4y > 10 with 11 and 12, and both give 2x +
// 3y = 8.
const std::vector<Case>& Cases() {
    static const std::vector<Case> cases{
        {"triangle", {Row("1", "1", "<=", "4"), Row("1", "0", ">=", "0"), Row("0", "1", ">=", "0")},
         "2", "1", false, 1, "0 @ (0,0)", "8 @ (4,0)"},
        {"open above, minimum on an edge",
         {Row("1", "0", ">=", "0"), Row("0", "1", ">=", "0"), Row("1", "1", ">=", "2")},
         "1", "1", false, 1, "2 @ (0,2) (2,0) ...", "none"},
        {"wedge opening right, y unbounded both ways",
         {Row("-1", "2", "<=", "4"), Row("1", "2", ">=", "-4"), Row("1", "0", ">=", "-3")},
         "0", "1", false, 1, "none", "none"},
        {"narrow wedge", {Row("-1/1000", "1", ">=", "0"), Row("-2/1000", "1", "<=", "0")},
         "1", "1", false, 1, "0 @ (0,0)", "none"},
        {"half-plane along the objective", {Row("0", "1", "<=", "3")}, "0", "1", false, 1,
         "none", "3 @ (0,3) ..."},
        {"strip", {Row("0", "1", "<=", "2"), Row("0", "1", ">=", "-1")}, "0", "1", false, 1,
         "-1 @ (0,-1) ...", "2 @ (0,2) ..."},
        {"objective along an edge",
         {Row("1/10", "3/10", "<=", "100"), Row("1", "0", ">=", "0"), Row("0", "1", ">=", "0")},
         "1/10", "3/10", false, 1, "0 @ (0,0)", "100 @ (0,1000/3) (1000,0) ..."},
        {"equation row", {Row("1", "1", "=", "1"), Row("1", "0", ">=", "0"), Row("0", "1", ">=", "0")},
         "1", "1", false, 1, "1 @ (0,1) (1,0) ...", "1 @ (0,1) (1,0) ..."},
        {"tiny coefficient",
         {Row("1/100000000000", "0", "<=", "0"), Row("1", "0", ">=", "-1"), Row("0", "1", ">=", "0"),
          Row("0", "1", "<=", "1")},
         "1", "0", false, 1, "-1 @ (-1,0) (-1,1) ...", "0 @ (0,0) (0,1) ..."},
        {"huge bound",
         {Row("1", "0", "<=", "10000000000000000000000000000000000000000000000000000000000000000000"
                              "000000000000000000000000000000000000000000000000000000000000000000000"
                              "000000000000000000000000000000000000000000000000000000000000000000000"
                              "000000000000000000000000000000000000000000000000000000000000000000000"
                              "0000000000000000000000000000000000"),
          Row("1", "0", ">=", "0"), Row("0", "1", ">=", "0"), Row("0", "1", "<=", "1")},
         "1", "1", false, 1, "0 @ (0,0)", ""},
        {"strict rows leave the supremum open",
         {Row("1", "1", "<", "4"), Row("1", "0", ">=", "0"), Row("0", "1", ">=", "0")},
         "1", "1", false, 1, "0 @ (0,0)", "none"},
        {"strict row cuts one end of the optimal edge",
         {Row("0", "1", "<=", "1"), Row("1", "0", "<", "1"), Row("1", "0", ">=", "0"),
          Row("0", "1", ">=", "0")},
         "0", "1", false, 1, "0 @ (0,0) ...", "1 @ (0,1) ..."},
        {"open region with nothing inside", {Row("1", "0", "<", "0"), Row("1", "0", ">", "0")},
         "1", "1", false, 1, "none", "none"},
        {"empty region", {Row("1", "0", ">=", "1"), Row("1", "0", "<=", "0")}, "1", "1", false, 1,
         "none", "none"},
        {"whole numbers, triangle",
         {Row("1", "1", "<=", "7/2"), Row("1", "0", ">=", "0"), Row("0", "1", ">=", "0")},
         "1", "1", true, 1, "0 @ (0,0)", "3 @ (0,3) (1,2) (2,1) (3,0)"},
        {"whole numbers, strict rows",
         {Row("1", "1", "<", "7/2"), Row("1", "0", ">", "0"), Row("0", "1", ">", "0")},
         "1", "1", true, 1, "2 @ (1,1)", "3 @ (1,2) (2,1)"},
        {"whole numbers, pentagon",
         {Row("3", "4", ">", "10"), Row("0", "1", "<", "5"), Row("1", "0", "<", "8"),
          Row("-1", "1", "<=", "3"), Row("1", "-2", "<=", "4")},
         "2", "3", true, 1, "8 @ (1,2) (4,0)", "26 @ (7,4)"},
        {"tenths", {Row("1", "1", "<=", "1/4"), Row("1", "0", ">=", "0"), Row("0", "1", ">=", "0")},
         "1", "1", true, 10, "0 @ (0,0)", "1/5 @ (0,1/5) (1/10,1/10) (1/5,0)"},
        {"whole numbers, no lattice point in a thin strip",
         {Row("0", "5", ">=", "1"), Row("0", "5", "<=", "4"), Row("1", "0", "<=", "0")},
         "1", "1", true, 1, "none", "none"},
        {"whole numbers, unbounded objective", {Row("1", "0", ">=", "0"), Row("0", "1", ">=", "0")},
         "1", "1", true, 1, "0 @ (0,0)", "none"},
        {"whole numbers, optimal line without end",
         {Row("0", "2", "<=", "7"), Row("0", "1", ">=", "0")},
         // The point nearest the origin leads, then those in the plotted window.
         "0", "1", true, 1,
         "0 @ (0,0) (-8,0) (-7,0) (-6,0) (-5,0) (-4,0) (-3,0) (-2,0) (-1,0) (1,0) (2,0) (3,0) "
         "(4,0) (5,0) (6,0) (7,0) (8,0) ...",
         "3 @ (0,3) (-8,3) (-7,3) (-6,3) (-5,3) (-4,3) (-3,3) (-2,3) (-1,3) (1,3) (2,3) (3,3) "
         "(4,3) (5,3) (6,3) (7,3) (8,3) ..."},
    };
    return cases;
}

TEST(ExactSolver, WorkedProblems) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        const ExactSolution s = SolveExact(Problem(c.rows, c.a, c.b, c.lattice, c.precision));
        EXPECT_EQ(Describe(s.minimum), c.minimum);
        if (std::string(c.maximum).empty()) continue;
        EXPECT_EQ(Describe(s.maximum), c.maximum);
    }
}

// A bound of 10^307 still fits a double, whose largest value is about 1.8 * 10^308, so the result
// must stay finite. The exact maximum of x + y is 10^307 + 1, and the added 1 vanishes in rounding
// because neighbouring doubles are far more than 1 apart there.
TEST(ExactSolver, HugeBoundStaysANumber) {
    const ExactProblem p = Problem({Row("1", "0", "<=", "0"), Row("1", "0", ">=", "0"),
                                    Row("0", "1", ">=", "0"), Row("0", "1", "<=", "1")},
                                   "1", "1");
    ExactProblem exact = p;
    // Replaces the right side of x <= 0, which widens the region from a segment at x = 0 to a box.
    exact.rows[0].inequality.C = mpq_class(mpz_class("1" + std::string(307, '0')));
    const OptimumResult r = ToOptimumResult(SolveExact(exact), 1);
    ASSERT_TRUE(r.HasMaximum);
    EXPECT_DOUBLE_EQ(r.BestMaxValue, 1e307);
    EXPECT_DOUBLE_EQ(r.MaxPoints.at(0).X, 1e307);
}

TEST(ExactSolver, WideLatticeBoxesAnswer) {
    // A million columns and a strip a hundredth wide: the scan settles both quickly.
    const ExactSolution wide = SolveExact(
        Problem({Row("1", "0", ">=", "0"), Row("1", "0", "<=", "1000000"), Row("0", "1", ">=", "0"),
                 Row("1", "1000000", "<=", "1500000")},
                "1", "1", true));
    // At y = 0 the slanted row allows x up to 1000000, while y = 1 cuts x to 500000 and gives only
    // 500001. The real optimum lies at (1000000,1/2), which is not a lattice point.
    EXPECT_EQ(Describe(wide.maximum), "1000000 @ (1000000,0)");
    const ExactSolution thin = SolveExact(
        Problem({Row("100", "-99", ">=", "1/3"), Row("100", "-99", "<=", "2/3"),
                 Row("1", "0", ">=", "-1000000"), Row("1", "0", "<=", "1000000")},
                "1", "1", true));
    // For whole x and y, 100x - 99y is whole too, and nothing whole lies between 1/3 and 2/3. The
    // strip still holds real points, so it is empty only as a lattice problem.
    EXPECT_FALSE(thin.maximum.exists);
    EXPECT_FALSE(thin.minimum.exists);
}

// The corners start at the lowest y, with the smaller x first on a tie: (0,0) leads (4,0).
TEST(ExactSolver, RegionCornersCounterClockwiseFromLowestLeft) {
    const ExactSolution s = SolveExact(Problem(
        {Row("1", "2", "<=", "8"), Row("3", "2", "<=", "12"), Row("1", "0", ">=", "0"),
         Row("0", "1", ">=", "0")},
        "3", "2"));
    std::string corners;
    for (const ExactPoint& p : s.region.corners)
        corners += "(" + ExactText(p.x) + "," + ExactText(p.y) + ")";
    EXPECT_EQ(corners, "(0,0)(4,0)(2,3)(0,4)");
    EXPECT_TRUE(s.region.bounded);
    // The objective 3x + 2y runs along the second row, so (2,3) and (4,0) tie at 12. The optimum
    // lists them by rising x, the reverse of their order round the region.
    EXPECT_EQ(Describe(s.maximum), "12 @ (2,3) (4,0) ...");
}

TEST(ExactSolver, UnboundedRegionNamesItsRays) {
    const ExactSolution s = SolveExact(Problem(
        {Row("1", "0", ">=", "0"), Row("0", "1", ">=", "0"), Row("1", "1", ">=", "2")}, "1", "1"));
    ASSERT_EQ(s.region.rays.size(), 2u);
    EXPECT_FALSE(s.region.bounded);
    std::string corners;
    for (const ExactPoint& p : s.region.corners)
        corners += "(" + ExactText(p.x) + "," + ExactText(p.y) + ")";
    // (2,0) leads although (0,2) is further left, because height decides first. Counter-clockwise
    // from there, the walk crosses the open side before it reaches (0,2).
    EXPECT_EQ(corners, "(2,0)(0,2)");
}

} // namespace

// The written value is GMP's own text of the value in lowest terms, whether the numbers fit a
// long (written directly) or not, and whether or not the value was canonical.
TEST(ExactText, LowestTermsAsGmpWritesThem) {
    // The limits of a 64-bit long are probed from both sides. 9223372036854775808/6 starts one
    // past the largest long but reduces to 4611686018427387904/3, which fits;
    // 123456789012345678901234567890/10 reduces to 12345678901234567890, which still does not.
    const char* const cases[] = {"0",   "7",    "-7",   "6/4",   "-6/4",  "1/3",
                                 "9223372036854775807",  "-9223372036854775808",
                                 "9223372036854775807/2", "-9223372036854775808/3",
                                 "9223372036854775808/6", "123456789012345678901234567890/10",
                                 "4/9223372036854775807", "-10/-4"};
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        mpq_class value(text); // as read: not canonicalized
        // get_str writes the terms as stored, so the copy is reduced for it. The original stays as
        // read, which leaves reducing 6/4 to 3/2 to ExactText itself.
        mpq_class canonical = value;
        canonical.canonicalize();
        EXPECT_EQ(ExactText(value), canonical.get_str());
    }
}
