// The slope, distance and absolute-value solvers: a table of exercises per kind worked out by
// hand (bounded and unbounded regions, the fixed point inside and outside, a boundary through
// it, the denominator's line across the region, feet outside their edge, strict rows,
// whole numbers), and a property test against a brute-force search.

#include "model/exact_inequality.h"
#include "model/objective_kind.h"
#include "optimise/kind_solver.h"

#include "support/case_name.h"

#include <gtest/gtest.h>

#include <random>
#include <tuple>
#include <string>
#include <vector>

namespace {

// Builds the solver's input from text. A row that does not parse fails the test and is left out,
// and the line numbers count the rows kept, starting at 0.
ExactProblem RowsOf(const std::vector<std::string>& texts, bool lattice = false) {
    ExactProblem problem;
    int line = 0;
    for (const std::string& text : texts) {
        ExactInequalityParse parse = ParseExactInequality(text);
        EXPECT_TRUE(parse.row) << text;
        if (parse.row)
            problem.rows.push_back({*parse.row, line++});
    }
    problem.lattice = lattice;
    return problem;
}

// Prints exact fractions, such as (1/2,-1/2), so expected texts carry no rounding.
std::string PointText(const ExactPoint& p) {
    return "(" + mpq_class(p.x).get_str() + "," + mpq_class(p.y).get_str() + ")";
}

/// "none", "bound 3 x+y=4" (approached, not reached; the strict row's line when there is
/// one), or the value and the face: "3 point (1,3)", "0 segment (1,0)(4,0) reached 10",
/// "1 ray (1,1) along (1,1)", "0 line x-y=0"; several points: "10 point (4,0)(0,4)".
std::string Describe(const ExactOptimum& o, const std::optional<KindBound>& bound) {
    // The bound is looked at only when there is no optimum. A bound standing beside an existing
    // optimum would not show in this text.
    if (!o.exists) {
        if (!bound)
            return "none";
        std::string text = "bound " + bound->value.get_str();
        // The line is printed with bare coefficients, so y=1 reads "0x+1y=1". A bound approached
        // far away has no line and prints as the value alone.
        if (bound->boundary)
            text += " " + bound->boundary->a.get_str() + "x+" + bound->boundary->b.get_str() +
                    "y=" + bound->boundary->c.get_str();
        return text;
    }
    std::string text = o.value.get_str();
    switch (o.face) {
    case OptimumFace::Point:
    // Whole-number optima print like ordinary points. They appear in the solver's order, so the
    // tables fix that order as well.
    case OptimumFace::Lattice:
        text += " point ";
        for (const ExactPoint& p : o.points)
            text += PointText(p);
        return text;
    case OptimumFace::Segment:
        // The two digits belong to the ends in the order printed: "reached 01" after (0,0)(2,0)
        // means that (0,0) is left out and (2,0) belongs to the optimum.
        text += " segment " + PointText(o.ends[0]) + PointText(o.ends[1]) + " reached " +
                (o.endReached[0] ? "1" : "0") + (o.endReached[1] ? "1" : "0");
        return text;
    case OptimumFace::Ray:
        return text + " ray " + PointText(o.ends[0]) + (o.endReached[0] ? "" : " open") +
               " along " + PointText(o.direction);
    case OptimumFace::Line:
        return text + " line along " + PointText(o.direction);
    }
    return text;
}

// One exercise; minimum and maximum are written in the notation that Describe produces.
struct KindCase {
    const char* name;
    std::vector<std::string> rows;
    const char* objective;
    const char* minimum;
    const char* maximum;
    // Restricts the candidates to points with whole coordinates.
    bool lattice = false;
};

class KindTable : public ::testing::TestWithParam<KindCase> {};

TEST_P(KindTable, MatchesTheWorkedAnswer) {
    const KindCase& c = GetParam();
    const ParsedObjective objective = ParseObjective(c.objective);
    ASSERT_EQ(objective.status, 0) << c.objective;
    const KindSolution s = SolveKind(RowsOf(c.rows, c.lattice), objective);
    // The infimum goes with the minimum and the supremum with the maximum; Describe falls back on
    // them when the value is not reached.
    EXPECT_EQ(Describe(s.exact.minimum, s.infimum), c.minimum) << c.name;
    EXPECT_EQ(Describe(s.exact.maximum, s.supremum), c.maximum) << c.name;
}

// Corners (0,0), (4,0) and (0,4). Rows in several tables share it, so a change here alters their
// expected answers.
const std::vector<std::string> kTriangle{"x+y<=4", "x>=0", "y>=0"};

// Where the line x = p crosses the region, as x = 2 does in the triangle, the slope grows without
// limit both ways and there is neither optimum nor bound. A negative factor reverses the order:
// (y+1)/(1-x) is -2 at (2,1) and -1/2 at (3,0). With y<=x, (y-1)/x comes near 1 far out, which is
// a bound without a line; with x+y<4 the bound 3 belongs to the corner (1,3) on the strict line.
INSTANTIATE_TEST_SUITE_P(
    Slope, KindTable,
    ::testing::Values(
        KindCase{"bounded, edge on a line through P", {"x>=1", "y>=0", "x+y<=4"}, "y/x",
                 "0 segment (1,0)(4,0) reached 11", "3 point (1,3)"},
        KindCase{"P outside a triangle", kTriangle, "(y+1)/(x+1)", "1/5 point (4,0)",
                 "5 point (0,4)"},
        KindCase{"denominator's line across the region", kTriangle, "y/(x-2)", "none", "none"},
        KindCase{"strict rows empty a point's closure", {"3y<0", "x+2y>=2", "2x-3y<4"},
                 "(y-1)/(x+1)", "none", "none"},
        KindCase{"region touching x = p above and below P", {"x>=0", "x<=2", "y>=-1", "y<=1"},
                 "y/x", "none", "none"},
        KindCase{"P a corner: the edges from P, P itself left out", {"y>=0", "y<=x", "x<=2"},
                 "y/x", "0 segment (0,0)(2,0) reached 01", "1 segment (0,0)(2,2) reached 01"},
        KindCase{"unbounded, rays on lines through P", {"x>=1", "y>=0", "y<=x"}, "y/x",
                 "0 ray (1,0) along (1,0)", "1 ray (1,1) along (1,1)"},
        KindCase{"unbounded, slope approached far away", {"x>=1", "y>=0", "y<=x"}, "(y-1)/x",
                 "-1 point (1,0)", "bound 1"},
        KindCase{"unbounded upward: no maximum", {"x>=1", "x<=2", "y>=0"}, "y/x",
                 "0 segment (1,0)(2,0) reached 11", "none"},
        KindCase{"strict rows", {"x>=1", "y>=0", "x+y<4"}, "y/x",
                 "0 segment (1,0)(4,0) reached 10", "bound 3 1x+1y=4"},
        KindCase{"negative factor swaps the extremes", {"x>=2", "x<=3", "y>=0", "y<=1"},
                 "(y+1)/(1-x)", "-2 point (2,1)", "-1/2 point (3,0)"},
        KindCase{"with a constant", kTriangle, "(x+y+1)/(x+1)",
                 "1 segment (0,0)(4,0) reached 11", "5 point (0,4)"}),
    ByCaseName());

// The fixed point at a corner of an unbounded region: the slope is constant along each edge
// that leaves P, and reached at every point of it but P.
INSTANTIATE_TEST_SUITE_P(
    SlopeUnbounded, KindTable,
    ::testing::Values(
        KindCase{"P the corner of a wedge", {"y>=1", "y<=x"}, "(y-1)/(x-1)",
                 "0 ray (1,1) open along (1,0)", "1 ray (1,1) open along (1,1)"},
        KindCase{"P the corner, factor negative", {"y>=1", "y<=x"}, "(1-y)/(x-1)",
                 "-1 ray (1,1) open along (1,1)", "0 ray (1,1) open along (1,0)"},
        KindCase{"P the corner of a bounded edge and a ray", {"y>=1", "y<=2x-1", "y<=x+2"},
                 "(y-1)/(x-1)", "0 ray (1,1) open along (1,0)",
                 "2 segment (1,1)(3,5) reached 01"},
        KindCase{"P the corner, one boundary strict", {"y>1", "y<=x"}, "(y-1)/(x-1)",
                 "bound 0 0x+1y=1", "1 ray (1,1) open along (1,1)"},
        KindCase{"P the corner, region to its left", {"y>=1", "y<=2-x"}, "(y-1)/(x-1)",
                 "-1 ray (1,1) open along (-1,1)", "0 ray (1,1) open along (-1,0)"},
        KindCase{"P inside an edge", {"y>=1", "x>=0"}, "(y-1)/(x-1)", "none", "none"},
        KindCase{"P outside, the wedge's corner", {"y>=1", "y<=x"}, "(y-1)/(x+1)",
                 "0 ray (1,1) along (1,0)", "bound 1"}),
    ByCaseName());

// Values are squared distances even when the objective has a root, so they stay rational: the sqrt
// row expects 2 and 8. From (5,0) the foot on y=1 is (5,1) and the foot on x+y=3 is (4,-1), both
// outside the region, so the corner (2,1) wins with 9+1 = 10. Completing the square in
// x²+y²-2x-2y+5 leaves a constant 3, which gives 3 at (1,1) and 9+1+3 = 13 at (4,0).
INSTANTIATE_TEST_SUITE_P(
    Distance, KindTable,
    ::testing::Values(
        KindCase{"P inside, two farthest corners", kTriangle, "(x-1)^2+(y-1)^2", "0 point (1,1)",
                 "10 point (4,0)(0,4)"},
        KindCase{"foot of the perpendicular inside an edge", {"x+y>=2", "x<=2", "y<=2"},
                 "x^2+y^2", "2 point (1,1)", "8 point (2,2)"},
        KindCase{"feet outside their edges: a corner", {"x>=0", "y>=1", "x+y<=3"},
                 "(x-5)^2+y^2", "10 point (2,1)", "34 point (0,3)"},
        KindCase{"square root: the squares are kept", {"x+y>=2", "x<=2", "y<=2"},
                 "sqrt(x^2+y^2)", "2 point (1,1)", "8 point (2,2)"},
        KindCase{"completed square with a constant", kTriangle, "x²+y²-2x-2y+5",
                 "3 point (1,1)", "13 point (4,0)(0,4)"},
        KindCase{"unbounded: no maximum", {"x>=1", "y>=1"}, "x^2+y^2", "2 point (1,1)", "none"},
        KindCase{"strict row through the nearest point", {"x+y>2", "x<=2", "y<=2"}, "x^2+y^2",
                 "bound 2 1x+1y=2", "8 point (2,2)"},
        KindCase{"P on a strict boundary", {"x+y<2", "x>=0", "y>=0"}, "(x-1)^2+(y-1)^2",
                 "bound 0 1x+1y=2", "2 point (0,0)"},
        // Strict rows leave nothing of a closure that is one point: no value to approach.
        KindCase{"strict rows empty a point's closure", {"3y<0", "x+2y>=2", "2x-3y<4"},
                 "(x-1)^2+y^2", "none", "none"}),
    ByCaseName());

// When the expression changes sign over the region the minimum is 0 on the line itself, and both
// ends compete for the maximum: x-y runs from -4 to 4 on the triangle, so (4,0) and (0,4) tie. In
// the strip the maximum 1 holds along two whole lines, and the answer gives one point of each, the
// one nearest the origin.
INSTANTIATE_TEST_SUITE_P(
    Abs, KindTable,
    ::testing::Values(
        KindCase{"line through the region", kTriangle, "|x-y|",
                 "0 segment (0,0)(2,2) reached 11", "4 point (4,0)(0,4)"},
        KindCase{"line outside the region", kTriangle, "|x+y-6|",
                 "2 segment (0,4)(4,0) reached 11", "6 point (0,0)"},
        KindCase{"unbounded, line through the corner", {"x>=0", "y>=0"}, "|x-y|",
                 "0 ray (0,0) along (1,1)", "none"},
        KindCase{"unbounded, line outside", {"x>=0", "y>=0"}, "abs(x+y+1)", "1 point (0,0)",
                 "none"},
        KindCase{"strict row nearest the line", {"x+y<4", "x>=0", "y>=0"}, "|x+y-6|",
                 "bound 2 1x+1y=4", "6 point (0,0)"},
        KindCase{"a strip along the line", {"x-y<=1", "x-y>=-1"}, "|x-y|", "0 line along (1,1)",
                 "1 point (1/2,-1/2)(-1/2,1/2)"},
        // The expression one value over the whole region: its two ends are one optimum.
        KindCase{"a region of one point", {"3x-y<=-4", "x>=2/3", "y<=6"}, "|3x+y+1|",
                 "9 point (2/3,6)", "9 point (2/3,6)"},
        KindCase{"an edge parallel to the line", {"x+y<=2", "x+y>=2", "x>=0", "y>=0"},
                 "|x+y+1|", "3 segment (0,2)(2,0) reached 11", "3 segment (0,2)(2,0) reached 11"},
        // Strict rows leave nothing of a closure that is one point: nothing to reach.
        KindCase{"strict rows empty a point's closure", {"3y<0", "x+2y>=2", "2x-3y<4"},
                 "|3x-3y+1|", "none", "none"}),
    ByCaseName());

// Ties are listed in full: x²-x is 0 for both 0 and 1, so four points share the minimum 0. In the
// slope row x = 0 is left out, so (0,3) does not count and (1,2) gives the largest value 2. In the
// strict row (1,1) has the sum 2 and fails x+y>2, so the nearest points are (1,2) and (2,1) with
// 5.
INSTANTIATE_TEST_SUITE_P(
    WholeNumbers, KindTable,
    ::testing::Values(
        KindCase{"distance, four nearest points", {"x+y<=3", "x>=0", "y>=0"}, "x^2+y^2-x-y",
                 "0 point (0,0)(0,1)(1,0)(1,1)", "6 point (0,3)(3,0)", true},
        KindCase{"slope, the column x = p left out", {"x+y<=3.5", "x>=0", "y>=0"}, "y/x",
                 "0 point (1,0)(2,0)(3,0)", "2 point (1,2)", true},
        KindCase{"abs constant along columns", {"x>=0", "x<=2", "y>=0", "y<=2"}, "|x-1|",
                 "0 point (1,0)(1,1)(1,2)", "1 point (0,0)(0,1)(0,2)(2,0)(2,1)(2,2)", true},
        KindCase{"strict rows hold strictly", {"x+y>2", "x<=2", "y<=2"}, "x^2+y^2",
                 "5 point (1,2)(2,1)", "8 point (2,2)", true}),
    ByCaseName());

TEST(KindLattice, UnboundedRegionIsNotDecided) {
    const KindSolution s =
        SolveKind(RowsOf({"x>=0", "y>=0"}, true), ParseObjective("x^2+y^2"));
    EXPECT_FALSE(s.exact.minimum.exists);
    EXPECT_FALSE(s.exact.maximum.exists);
    // The undecided field tells this outcome apart from a problem that was settled and has no
    // optimum.
    EXPECT_FALSE(s.undecided.empty());
}

// Property: on random bounded problems (closed rows inside the box |x|, |y| ≤ 6), no point
// of an independent candidate set beats the solver's optimum, and the solver's optimal points
// are feasible with the value it states. The candidates are every feasible crossing of two
// lines (rows, the absolute value's line, x = p), the feet of the perpendiculars from the
// fixed point, the fixed point, and 40 rational points along every row's line; all exact, so
// the tolerance is zero.
struct Brute {
    std::vector<ExactInequality> rows;
    /// Every row holds, strict ones strictly.
    bool Feasible(const ExactPoint& p) const {
        // With no rows at all each point counts as feasible.
        for (const ExactInequality& r : rows)
            if (!Holds(r, p))
                return false;
        return true;
    }
    // Compares exact rationals, so a point on a boundary satisfies a closed row and fails a strict
    // one without any tolerance.
    static bool Holds(const ExactInequality& r, const ExactPoint& p) {
        const mpq_class lhs = r.A * p.x + r.B * p.y;
        switch (r.relation) {
        case Relation::Less:
            return lhs < r.C;
        case Relation::Greater:
            return lhs > r.C;
        case Relation::LessEqual:
            return lhs <= r.C;
        case Relation::GreaterEqual:
            return lhs >= r.C;
        case Relation::Equal:
            return lhs == r.C;
        }
        return false;
    }
};

// Puts the objective and its rows on one line, so a failing random trial can be read from the
// output and worked again by hand.
std::string TraceOf(const std::string& objective, const std::vector<std::string>& rows) {
    std::string trace = objective;
    for (const std::string& row : rows)
        trace += "  " + row;
    return trace;
}

TEST(KindProperty, NoCandidateBeatsTheOptimum) {
    // The seed is fixed, so runs with the same library repeat the same trials. The distributions
    // may draw differently in another standard library.
    std::mt19937 random(20261216);
    std::uniform_int_distribution<int> coef(-3, 3), constant(-6, 6), kindOf(0, 2);
    int solvedBoth = 0;
    for (int trial = 0; trial < 300; ++trial) {
        // The box keeps each region bounded, and the rows added below are closed as well. A
        // missing optimum must then come from an empty region or from a slope undefined on x = p.
        std::vector<std::string> texts{"x<=6", "x>=-6", "y<=6", "y>=-6"};
        const int extra = 2 + trial % 3;
        for (int i = 0; i < extra; ++i) {
            // A row with both coefficients zero describes no line, and its n2 below would be a
            // zero divisor. Setting a to 1 keeps the row usable.
            int a = coef(random), b = coef(random);
            if (a == 0 && b == 0)
                a = 1;
            texts.push_back(std::to_string(a) + "*x+" + std::to_string(b) + "*y<=" +
                            std::to_string(constant(random)));
        }
        // Both lie between -6 and 6, so the fixed point is in the box or on its edge, while the
        // extra rows may still cut it off.
        const int p = constant(random), q = constant(random);
        std::string objective;
        switch (kindOf(random)) {
        case 0:
            // The parentheses let negative numbers through: for q = -3 the numerator reads
            // (y-(-3)).
            objective = "(y-(" + std::to_string(q) + "))/(x-(" + std::to_string(p) + "))";
            break;
        case 1:
            objective = "(x-(" + std::to_string(p) + "))^2+(y-(" + std::to_string(q) + "))^2";
            break;
        default:
            // Setting the lowest bit makes the coefficient of x odd and so not zero: -2 becomes
            // -1, 0 becomes 1 and 2 becomes 3. The expression therefore has a real line even when
            // y drops out.
            objective = "|" + std::to_string(coef(random) | 1) + "x+" +
                        std::to_string(coef(random)) + "y+" + std::to_string(p) + "|";
        }
        SCOPED_TRACE(TraceOf(objective, texts));
        const ParsedObjective o = ParseObjective(objective);
        ASSERT_EQ(o.status, 0);
        const ExactProblem problem = RowsOf(texts);
        const KindSolution s = SolveKind(problem, o);

        // Keeps its own copy of the rows and tests points by substitution, without calling the
        // solver under test.
        Brute brute;
        std::vector<ExactLine> lines;
        for (const ExactRow& r : problem.rows) {
            brute.rows.push_back(r.inequality);
            lines.push_back({r.inequality.A, r.inequality.B, r.inequality.C});
        }
        // The line where the expression is zero, with the constant moved to the right side:
        // |x+y-6| gives x+y=6. Its crossings with the rows supply points of value 0 when it cuts
        // the region.
        if (o.kind == ObjectiveKind::Abs)
            lines.push_back({o.a, o.b, -o.constant});
        // The line x = p. A feasible crossing with it shows that the region touches the column
        // where the slope is undefined.
        if (o.kind == ObjectiveKind::Slope)
            lines.push_back({1, 0, o.p});
        std::vector<ExactPoint> candidates{{o.p, o.q}};
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const ExactLine& g = lines[i];
            const mpq_class n2 = g.a * g.a + g.b * g.b;
            // The foot is P moved by t times the line's normal (a,b). For P (0,0) and x+y=2, n2 is
            // 2 and t is 1, which gives the foot (1,1).
            const mpq_class t = (g.c - g.a * o.p - g.b * o.q) / n2;
            candidates.push_back({o.p + t * g.a, o.q + t * g.b}); // foot from (p, q)
            for (int k = -20; k < 20; ++k) {                       // along the line
                const mpq_class s0 = mpq_class(k, 3);
                // The line's point nearest the origin. The steps from it follow (-b,a), which is
                // perpendicular to the normal and so stays on the line.
                const ExactPoint base{g.a * g.c / n2, g.b * g.c / n2};
                candidates.push_back({base.x - s0 * g.b, base.y + s0 * g.a});
            }
            for (std::size_t j = i + 1; j < lines.size(); ++j) {
                const ExactLine& h = lines[j];
                // Zero means parallel or equal lines with no single crossing; otherwise the point
                // follows from Cramer's rule.
                const mpq_class det = g.a * h.b - g.b * h.a;
                if (det != 0)
                    candidates.push_back(
                        {(g.c * h.b - g.b * h.c) / det, (g.a * h.c - g.c * h.a) / det});
            }
        }
        std::optional<mpq_class> low, high;
        // Record on which sides of x = p feasible candidates lie. The corners of the region are
        // among the candidates, so this shows where the whole region lies.
        bool leftOfP = false, rightOfP = false, onP = false;
        for (ExactPoint& c : candidates) {
            // Brings the coordinates to lowest terms before the tests below, since GMP's equality
            // compares numerator and denominator as stored.
            c.x.canonicalize();
            c.y.canonicalize();
            if (!brute.Feasible(c))
                continue;
            leftOfP = leftOfP || c.x < o.p;
            rightOfP = rightOfP || c.x > o.p;
            onP = onP || c.x == o.p;
            // Must come after the flags are updated, because a point on x = p has no slope value
            // but still has to count in onP.
            if (o.kind == ObjectiveKind::Slope && c.x == o.p)
                continue;
            const mpq_class v = o.RationalValue(c.x, c.y);
            if (!low || v < *low)
                low = v;
            if (!high || v > *high)
                high = v;
        }
        // A slope is sure to have both extremes when the closed region stays strictly on one side
        // of x = p. If it touches or crosses that line, the values may grow without limit.
        const bool slopeDefined =
            o.kind != ObjectiveKind::Slope || (!onP && !(leftOfP && rightOfP));
        // Runs before the comparison with the candidates, so the solver's own points are checked
        // in trials where the slope is not fully defined too.
        for (const auto* opt : {&s.exact.minimum, &s.exact.maximum}) {
            if (!opt->exists)
                continue;
            for (const ExactPoint& pt : opt->points) {
                EXPECT_TRUE(brute.Feasible(pt)) << PointText(pt);
                EXPECT_EQ(o.RationalValue(pt.x, pt.y), opt->value) << PointText(pt);
            }
        }
        // No feasible candidate had a value: the region is empty, or for a slope it lies entirely
        // on x = p. A minimum would then have nothing behind it.
        if (!low) {
            EXPECT_FALSE(s.exact.minimum.exists);
            continue;
        }
        if (slopeDefined) {
            // Equality can be demanded because the candidates hold the places where extremes
            // occur: corners for the slope, corners and zero-line crossings for the absolute
            // value, and corners, feet and P itself for the distance.
            ASSERT_TRUE(s.exact.minimum.exists && s.exact.maximum.exists);
            EXPECT_EQ(s.exact.minimum.value, *low);
            EXPECT_EQ(s.exact.maximum.value, *high);
            ++solvedBoth;
        } else {
            // Here an extreme may or may not exist, for instance along an edge through P. If one
            // is stated, no candidate may beat it.
            if (s.exact.minimum.exists) {
                EXPECT_LE(s.exact.minimum.value, *low);
            }
            if (s.exact.maximum.exists) {
                EXPECT_GE(s.exact.maximum.value, *high);
            }
        }
    }
    EXPECT_GT(solvedBoth, 0); // the property was not vacuous
}

// Property: slope objectives on unbounded regions whose rows often pass through the fixed
// point. Checked against exact samples of the region (crossings, points along every row's
// line near and far, a grid): no feasible sample beats an optimum, none reaches a bound said
// to be approached only, and every optimal point is in the region with the value stated.
TEST(KindProperty, SlopeOnUnboundedRegionsAgreesWithSamples) {
    std::mt19937 random(20261218);
    // Small coefficients make parallel rows and shared crossings frequent. With one to three rows
    // and no box around them, many regions run off to infinity.
    std::uniform_int_distribution<int> small(-2, 2), coin(0, 1), count(1, 3);
    int reachedOnARayFromP = 0;
    for (int trial = 0; trial < 400; ++trial) {
        const int p = small(random), q = small(random);
        std::vector<std::string> texts;
        const int rows = count(random);
        for (int i = 0; i < rows; ++i) {
            int a = small(random), b = small(random);
            if (a == 0 && b == 0)
                b = 1;
            // Half the rows pass through P.
            const int c = coin(random) ? a * p + b * q : a * p + b * q + small(random);
            // The first toss chooses between closed and strict and the second the direction, so
            // bounds that are approached but not reached come up as well.
            const char* relation = coin(random) ? (coin(random) ? "<=" : ">=") : (coin(random) ? "<" : ">");
            texts.push_back(std::to_string(a) + "*x+" + std::to_string(b) + "*y" + relation +
                            std::to_string(c));
        }
        const std::string objective = "(y-(" + std::to_string(q) + "))/(x-(" + std::to_string(p) + "))";
        SCOPED_TRACE(TraceOf(objective, texts));
        const ParsedObjective o = ParseObjective(objective);
        ASSERT_EQ(o.status, 0);
        const ExactProblem problem = RowsOf(texts);
        const KindSolution s = SolveKind(problem, o);

        Brute brute;
        for (const ExactRow& r : problem.rows)
            brute.rows.push_back(r.inequality);
        const auto feasible = [&](const ExactPoint& pt) { return brute.Feasible(pt); };
        std::vector<ExactPoint> samples;
        // A grid of half steps from -8 to 8 covers the interior near P, which the points on the
        // row lines would miss.
        for (int i = -16; i <= 16; ++i)
            for (int j = -16; j <= 16; ++j)
                samples.push_back({mpq_class(i, 2), mpq_class(j, 2)});
        for (const ExactRow& r : problem.rows) {
            const ExactInequality& g = r.inequality;
            const mpq_class n2 = g.A * g.A + g.B * g.B;
            const ExactPoint base{g.A * g.C / n2, g.B * g.C / n2};
            for (int k = -60; k <= 60; ++k)
                for (const int far : {1, 1000}) {
                    const mpq_class t = mpq_class(k * far, 3);
                    samples.push_back({base.x - t * g.B, base.y + t * g.A});
                }
            // A row meets itself here too, but its determinant with itself is zero and nothing is
            // added. Each other pair comes up twice, which repeats a sample and changes no result.
            for (const ExactRow& other : problem.rows) {
                const ExactInequality& h = other.inequality;
                const mpq_class det = g.A * h.B - g.B * h.A;
                if (det != 0)
                    samples.push_back({(g.C * h.B - g.B * h.C) / det, (g.A * h.C - g.C * h.A) / det});
            }
        }
        // Multiplying by sense lets one comparison serve both ends: for the minimum 2 and a sample
        // 3, sense is -1 and -3 <= -2 holds.
        for (const auto& [opt, bound, sense] :
             {std::tuple{&s.exact.minimum, &s.infimum, -1}, std::tuple{&s.exact.maximum, &s.supremum, 1}}) {
            if (opt->exists) {
                for (const ExactPoint& pt : opt->points) {
                    EXPECT_TRUE(feasible(pt)) << PointText(pt);
                    // Stops the test before the next line would ask for a slope at x = p, where
                    // the denominator is zero.
                    ASSERT_NE(pt.x, o.p) << PointText(pt);
                    EXPECT_EQ(o.RationalValue(pt.x, pt.y), opt->value) << PointText(pt);
                }
                // Counts optimal rays that start at the fixed point itself, the situation this
                // test is meant to cover; the count is checked after the last trial.
                if (opt->face == OptimumFace::Ray && opt->ends[0].x == o.p && opt->ends[0].y == o.q)
                    ++reachedOnARayFromP;
            }
            for (ExactPoint& pt : samples) {
                pt.x.canonicalize();
                pt.y.canonicalize();
                if (pt.x == o.p || !feasible(pt))
                    continue;
                const mpq_class v = o.RationalValue(pt.x, pt.y);
                if (opt->exists) {
                    // Samples need not hit the optimum on an unbounded region, so this asks just
                    // that none goes beyond it.
                    EXPECT_LE(sense * v, sense * opt->value) << PointText(pt);
                }
                if (*bound) {
                    // Strictly less, since a feasible sample equal to the bound would show that
                    // the value is reached and should have been given as an optimum.
                    EXPECT_LT(sense * v, sense * (*bound)->value)
                        << PointText(pt) << " reaches a bound said to be approached only";
                }
            }
        }
    }
    EXPECT_GT(reachedOnARayFromP, 0); // the case of the fault was met
}

} // namespace
