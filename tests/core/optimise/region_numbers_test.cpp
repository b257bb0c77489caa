// The region's own numbers: a table of cases worked by hand, and random bounded problems held
// to a brute-force count, to the area of a polygon clipped here independently, and to Pick's
// theorem.
#include "optimise/floor_sum.h"
#include "optimise/region_numbers.h"
#include "optimise/region_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

// Holds the closed-form sum to a plain loop over i = 0 … count−1 of floor((a·i + b) / divisor).
// The arguments go in the order count, divisor, a, b; swapping two of them would still compile.
TEST(FloorSumTest, MatchesTheSumTermByTerm) {
    std::mt19937 random(31);
    // The count may be 0, where the loop adds nothing and the sum must be 0. The divisor starts at
    // 1 because division by zero has no answer. Slopes and offsets run below zero so that the
    // rounding direction matters.
    std::uniform_int_distribution<int> n(0, 30), m(1, 12), ab(-40, 40);
    for (int trial = 0; trial < 3000; ++trial) {
        const int count = n(random), divisor = m(random), a = ab(random), b = ab(random);
        mpz_class expected = 0;
        for (int i = 0; i < count; ++i) {
            mpz_class q;
            // mpz_fdiv_q rounds down, while C++ integer division rounds towards zero: −7/2 must
            // count as −4 here, not −3.
            mpz_fdiv_q(q.get_mpz_t(), mpz_class(a * i + b).get_mpz_t(),
                       mpz_class(divisor).get_mpz_t());
            expected += q;
        }
        ASSERT_EQ(FloorSum(count, divisor, a, b), expected)
            << "n=" << count << " m=" << divisor << " a=" << a << " b=" << b;
    }
}

struct HandCase {
    // Also becomes the name of the generated test, so it has to be unique in the table and made of
    // letters and digits.
    const char* name;
    std::vector<std::string> rows;
    const char* shape;
    // Exact fractions as text, compared in this order: a case fails when the right corners come
    // out starting from another one.
    std::vector<std::array<std::string, 2>> corners;
    std::optional<std::string> area;                // unset: infinite
    std::optional<std::string> count;               // unset: infinitely many
    // Only the start of the list need be given: the test compares this many leading points. Left
    // empty, the comparison is skipped.
    std::vector<std::array<std::string, 2>> points; // the listed points, when given
};

using P = std::array<std::string, 2>;

// The first three cases share one triangle and differ in dashed sides only. Corners and area
// belong to the closed region and stay the same, legs 3 and 3 giving 9/2, while the count drops:
// 4+3+2+1 = 10 with every side, 6 without the four points on x+y=4, and 1 with the inside alone.
// SliverWithGaps is 1/6 high over 3000000 columns, hence its area of 500000.
const HandCase kHandCases[] = {
    {"Triangle",
     {"x+y≤4", "x≥1", "y≥0"},
     "triangle",
     {P{"1", "0"}, P{"4", "0"}, P{"1", "3"}},
     "9/2",
     "10",
     {P{"1", "0"}, P{"1", "1"}, P{"1", "2"}, P{"1", "3"}, P{"2", "0"}, P{"2", "1"}, P{"2", "2"},
      P{"3", "0"}, P{"3", "1"}, P{"4", "0"}}},
    {"DashedHypotenuse",
     {"x+y<4", "x≥1", "y≥0"},
     "triangle",
     {P{"1", "0"}, P{"4", "0"}, P{"1", "3"}},
     "9/2",
     "6",
     {P{"1", "0"}, P{"1", "1"}, P{"1", "2"}, P{"2", "0"}, P{"2", "1"}, P{"3", "0"}}},
    {"AllDashed",
     {"x+y<4", "x>1", "y>0"},
     "triangle",
     {P{"1", "0"}, P{"4", "0"}, P{"1", "3"}},
     "9/2",
     "1",
     {P{"2", "1"}}},
    {"SegmentOfAnEquation",
     {"x+y=4", "x≥1", "y≥0"},
     "segment",
     {P{"4", "0"}, P{"1", "3"}},
     "0",
     "4",
     {P{"1", "3"}, P{"2", "2"}, P{"3", "1"}, P{"4", "0"}}},
    {"SegmentWithADashedEnd",
     {"x+y=4", "x≥1", "y>0"},
     "segment",
     {P{"4", "0"}, P{"1", "3"}},
     "0",
     "3",
     {P{"1", "3"}, P{"2", "2"}, P{"3", "1"}}},
    {"WholePoint", {"x+y≤2", "x≥1", "y≥1"}, "point", {P{"1", "1"}}, "0", "1", {P{"1", "1"}}},
    {"PointOffTheLattice", {"x+y≤1", "x≥0.5", "y≥0.5"}, "point", {P{"1/2", "1/2"}}, "0", "0", {}},
    {"Pentagon",
     {"x≥0", "y≥0", "x≤3", "y≤3", "x+y≤5"},
     "polygon",
     {P{"0", "0"}, P{"3", "0"}, P{"3", "2"}, P{"2", "3"}, P{"0", "3"}},
     "17/2",
     "15",
     {}},
    {"FractionCorners",
     {"x≥0", "x≤2.5", "y≥0", "y≤1.5"},
     "quadrilateral",
     {P{"0", "0"}, P{"5/2", "0"}, P{"5/2", "3/2"}, P{"0", "3/2"}},
     "15/4",
     "6",
     {P{"0", "0"}, P{"0", "1"}, P{"1", "0"}, P{"1", "1"}, P{"2", "0"}, P{"2", "1"}}},
    {"Empty", {"x+y≤1", "x≥1", "y≥1"}, "empty", {}, "0", "0", {}},
    {"EmptyBetweenDashes", {"x>0", "x<0"}, "empty", {}, "0", "0", {}},
    {"UnboundedWithPoints",
     {"x≥0", "y≥0", "x+y≥2"},
     "unbounded",
     {P{"2", "0"}, P{"0", "2"}},
     std::nullopt,
     std::nullopt,
     {}},
    {"HalfStripWithoutPoints",
     {"y>0", "y<1", "x≥0"},
     "unbounded",
     {P{"0", "0"}, P{"0", "1"}},
     std::nullopt,
     "0",
     {}},
    {"StripWithoutPoints", {"y>0", "y<1"}, "strip", {}, std::nullopt, "0", {}},
    {"SlantedStripWithoutPoints", {"x+y≥0.5", "x+y≤0.75"}, "strip", {}, std::nullopt, "0", {}},
    {"StripWithPoints", {"x-2y≥0", "x-2y≤1"}, "strip", {}, std::nullopt, std::nullopt, {}},
    {"LineWithPoints", {"x+y=1"}, "line", {}, "0", std::nullopt, {}},
    {"LineWithoutPoints", {"2x+2y=1"}, "line", {}, "0", "0", {}},
    {"RayWithPoints", {"x+y=1", "x≥0"}, "ray", {P{"0", "1"}}, "0", std::nullopt, {}},
    {"RayWithoutPoints", {"x-y=0.5", "x≥0"}, "ray", {P{"0", "-1/2"}}, "0", "0", {}},
    {"HalfPlane", {"y≥0"}, "half-plane", {}, std::nullopt, std::nullopt, {}},
    {"Plane", {}, "plane", {}, std::nullopt, std::nullopt, {}},
    // ∈N counts only x, y ≥ 0: the triangle 0 ≤ x, 0 ≤ y, x + y ≤ 4 of a half-plane.
    {"NaturalsOfAHalfPlane", {"x+y≤4", "x,y∈N"}, "half-plane", {}, std::nullopt, "15", {}},
    {"NaturalsOfAWedge", {"y≥x", "x,y∈N"}, "half-plane", {}, std::nullopt, std::nullopt, {}},
    {"IntegersChangeNothing",
     {"x+y≤4", "x≥1", "y≥0", "x,y∈Z"},
     "triangle",
     {P{"1", "0"}, P{"4", "0"}, P{"1", "3"}},
     "9/2",
     "10",
     {}},
    // x ≡ 2 (mod 3) on 3y = x + 1: one point every third column, a million of them.
    {"SliverWithGaps",
     {"x-3y≤-1", "x-3y≥-1.5", "x≥0", "x≤3000000"},
     "quadrilateral",
     {P{"0", "1/3"}, P{"3000000", "3000001/3"}, P{"3000000", "2000001/2"}, P{"0", "1/2"}},
     "500000",
     "1000000",
     {P{"2", "1"}, P{"5", "2"}, P{"8", "3"}}},
    // A point every 10^30 columns: counted exactly; the list stops after its first points
    // rather than search 10^30 empty columns a thousand times.
    {"AstronomicalGaps", {"x-1000000000000000000000000000000y=0", "y≥0", "y≤5000"}, "segment",
     {P{"0", "0"}, P{"5000000000000000000000000000000000", "5000"}}, "0", "5001",
     {P{"0", "0"}, P{"1000000000000000000000000000000", "1"}}},
    {"AreaOfATrillion",
     {"x≥0", "x≤1000000", "y≥0", "y≤1000000"},
     "quadrilateral",
     {P{"0", "0"}, P{"1000000", "0"}, P{"1000000", "1000000"}, P{"0", "1000000"}},
     "1000000000000",
     "1000002000001",
     {P{"0", "0"}, P{"0", "1"}}},
};

class RegionHandCaseTest : public ::testing::TestWithParam<HandCase> {};

// Takes each case the whole way from typed rows through RegionNumbersOf to the texts of
// AnswerRegion, so a failure may come from either step.
TEST_P(RegionHandCaseTest, GivesTheNumbersWorkedByHand) {
    const HandCase& c = GetParam();
    const RegionAnswer answer = AnswerRegion(RegionNumbersOf(c.rows));
    EXPECT_EQ(answer.shape, c.shape);
    EXPECT_EQ(answer.corners, c.corners);
    EXPECT_EQ(answer.area, c.area);
    EXPECT_EQ(answer.count, c.count);
    if (!c.points.empty()) {
        // Must stop the test when the list is too short, since the iterator range below would
        // otherwise run past its end.
        ASSERT_GE(answer.points.size(), c.points.size());
        EXPECT_EQ(std::vector<P>(answer.points.begin(),
                                 answer.points.begin() + std::ptrdiff_t(c.points.size())),
                  c.points);
    }
    // A list is cut exactly where the points are more than it holds; none are listed when
    // they are infinitely many.
    if (c.count) {
        // The flag follows the exact count, not the list's limit: AstronomicalGaps has 5001 points
        // and may list only a few, and is then still marked as cut. With a count of 0 the list is
        // empty and uncut.
        EXPECT_EQ(answer.truncated, mpz_class(*c.count) > answer.points.size());
    } else {
        // An infinite count goes with an empty list that is still marked as cut, so an empty list
        // alone doesn't mean that there are no points.
        EXPECT_TRUE(answer.points.empty() && answer.truncated);
    }
    // An upper bound only, because the search may stop before the list is full.
    EXPECT_LE(answer.points.size(), kRegionListedPoints);
}

INSTANTIATE_TEST_SUITE_P(Cases, RegionHandCaseTest, ::testing::ValuesIn(kHandCases),
                         [](const auto& c) { return std::string(c.param.name); });

// Compares whole sentences, so a change in wording or punctuation fails here even when the numbers
// are right. The first line describes the region, the second its whole-number points.
TEST(RegionTextTest, WritesTheRegionAsATextbookDoes) {
    const struct {
        std::vector<std::string> rows;
        std::vector<std::string> lines;
    } cases[] = {
        {{"x+y≤4", "x≥1", "y≥0"},
         {"可行域是三角形，顶点 A(1,0)，B(4,0)，C(1,3)，面积为 9/2。",
          "可行域内共有 10 "
          "个整点：(1,0)，(1,1)，(1,2)，(1,3)，(2,0)，(2,1)，(2,2)，(3,0)，(3,1)，(4,0)。"}},
        {{"x≥0", "y≥0", "x+y≥2"},
         {"可行域无界，顶点 A(2,0)，B(0,2)，面积为无穷大。", "可行域内有无穷多个整点。"}},
        {{"x+y≤1", "x≥1", "y≥1"}, {"这些不等式没有公共解，可行域是空集。", "可行域内没有整点。"}},
        {{"x+y=4", "x≥1", "y≥0"},
         {"可行域是线段，端点 A(4,0)，B(1,3)，面积为 0。",
          "可行域内共有 4 个整点：(1,3)，(2,2)，(3,1)，(4,0)。"}},
        {{"x+y=1", "x≥0"},
         {"可行域是射线，端点 A(0,1)，沿方向 (1,-1) 无限延伸，面积为 0。",
          "可行域内有无穷多个整点。"}},
        {{"y>0", "y<1"},
         {"可行域是直线 y=0 与直线 y=1 之间的带形区域，无界，面积为无穷大。",
          "可行域内没有整点。"}},
        {{"x+y≤1", "x,y∈N"},
         {"可行域是直线 x+y=1 一侧的半平面，无界，面积为无穷大。",
          "可行域内满足 x,y∈N 的整点共有 3 个：(0,0)，(0,1)，(1,0)。"}},
        {{"x≥0", "x≤3", "y≥0", "y≤3", "x+y≤5"},
         {"可行域是五边形，顶点 A(0,0)，B(3,0)，C(3,2)，D(2,3)，E(0,3)，面积为 17/2。",
          "可行域内共有 15 "
          "个整点：(0,0)，(0,1)，(0,2)，(0,3)，(1,0)，(1,1)，(1,2)，(1,3)，(2,0)，(2,1)，(2,2)，(2,"
          "3)，(3,0)，(3,1)，(3,2)。"}},
    };
    for (const auto& c : cases) {
        // The first row labels a failure, so each case in this table needs at least one row.
        SCOPED_TRACE(c.rows.front());
        EXPECT_EQ(AnswerRegion(RegionNumbersOf(c.rows)).lines, c.lines);
    }
    // 101·101 = 10201 points are more than the 1000 that are listed, which brings out the longer
    // sentence with the listing order.
    const RegionAnswer many = AnswerRegion(RegionNumbersOf({{"x≥0", "x≤100", "y≥0", "y≤100"}}));
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // that the line begins with this text; the long list after it is left unchecked.
    EXPECT_EQ(
        many.lines[1].rfind("可行域内共有 10201 个整点，按 x 从小到大（x 相同时按 y 从小到大）"
                            "列出前 1000 个：(0,0)，(0,1)，",
                            0),
        0u);
}

// The sizes sit where the numeral changes form: a bare ten, ten plus a digit, whole tens, and 99
// as the last one in characters before 100 goes over to digits.
TEST(RegionTextTest, NamesPolygonsAsATextbookDoes) {
    EXPECT_EQ(PolygonName(3), "三角形");
    EXPECT_EQ(PolygonName(4), "四边形");
    EXPECT_EQ(PolygonName(9), "九边形");
    EXPECT_EQ(PolygonName(10), "十边形");
    EXPECT_EQ(PolygonName(12), "十二边形");
    EXPECT_EQ(PolygonName(20), "二十边形");
    EXPECT_EQ(PolygonName(99), "九十九边形");
    EXPECT_EQ(PolygonName(100), "100边形");
}

// ---- Random problems against independent methods ----

/// a·x + b·y (relation) c / 2 with whole a, b, c.
struct Row {
    // halfC is twice the constant, so 5 stands for 2.5. This allows fractional bounds while every
    // test on a row stays in whole numbers.
    int a, b, halfC;
    Relation relation;
};

// Writes one term as a student would: no term for 0, no digit for ±1, and a plus sign only when a
// term stands before it. Term(-1, "x", true) gives "-x", Term(3, "y", false) gives "+3y".
std::string Term(int k, const char* name, bool first) {
    if (k == 0)
        return "";
    std::string sign = k < 0 ? "-" : (first ? "" : "+");
    const int m = k < 0 ? -k : k;
    return sign + (m == 1 ? "" : std::to_string(m)) + name;
}

// Writes half/2 exactly, as a whole number or with ".5".
std::string HalfText(int half) {
    if (half % 2 == 0)
        return std::to_string(half / 2);
    // The sign is written apart because −1/2 is 0 in whole-number division and would lose it: −1
    // becomes "-0.5", −3 becomes "-1.5".
    return (half < 0 ? "-" : "") + std::to_string(std::abs(half) / 2) + ".5";
}

// The row as the program will read it: {1, -2, 3, LessEqual} becomes "x-2y<=1.5". At least one
// coefficient must be non-zero, or no variable is left in the text; the callers see to that.
std::string TextOf(const Row& r) {
    static constexpr const char* kSigns[] = {"<=", "<", ">=", ">", "="};
    // The number is an index into kSigns, so the two orders have to change together.
    const int sign = r.relation == Relation::LessEqual      ? 0
                     : r.relation == Relation::Less         ? 1
                     : r.relation == Relation::GreaterEqual ? 2
                     : r.relation == Relation::Greater      ? 3
                                                            : 4;
    // With no x term, y comes first and must not start with a plus.
    return Term(r.a, "x", true) + Term(r.b, "y", r.a == 0) + kSigns[sign] + HalfText(r.halfC);
}

bool Holds(const Row& r, long long x, long long y) {
    // Both sides are doubled to match halfC: x ≤ 1.5 is tested as 2x ≤ 3, with no rounding.
    const long long v = 2 * (r.a * x + r.b * y), c = r.halfC;
    switch (r.relation) {
    case Relation::LessEqual:
        return v <= c;
    case Relation::Less:
        return v < c;
    case Relation::GreaterEqual:
        return v >= c;
    case Relation::Greater:
        return v > c;
    case Relation::Equal:
        return v == c;
    }
    return false;
}

struct RandomProblem {
    std::vector<Row> rows;
    // Kept apart from the rows, as no Row can express ∈N. ClipSquare therefore never sees it,
    // which fits the program: ∈N limits the counted points but not the shape, corners or area.
    bool naturals = false;
    std::vector<std::string> texts;

    // The brute-force side of the tests: reads the numbers of the rows, not their texts, so it
    // shares no parsing with the program.
    bool Contains(long long x, long long y) const {
        if (naturals && (x < 0 || y < 0))
            return false;
        for (const Row& r : rows)
            if (!Holds(r, x, y))
                return false;
        return true;
    }
};

RandomProblem MakeProblem(std::mt19937& random) {
    // Constants run from −8 to 12 and box sides from 4 to 6.5, both in halves. Two lines with such
    // small coefficients meet at most (3·12 + 3·12)/1 = 72 from an axis; the sizes of the square
    // and of the search box in the tests rely on this, so wider ranges here need larger ones
    // there.
    std::uniform_int_distribution<int> coefficient(-3, 3), halfC(-16, 24), count(1, 4),
        relation(0, 9), coin(0, 9), side(8, 13);
    RandomProblem p;
    const int n = count(random);
    for (int i = 0; i < n; ++i) {
        Row r{coefficient(random), coefficient(random), halfC(random), Relation::LessEqual};
        // A row without x and y would describe no line and could not be written as text.
        if (r.a == 0 && r.b == 0)
            r.b = 1;
        const int k = relation(random);
        // Out of ten draws, three give ≤, two each ≥, < and >, and one =. Equations are kept rare
        // because they shrink the region to a line or less.
        r.relation = k < 3   ? Relation::LessEqual
                     : k < 5 ? Relation::GreaterEqual
                     : k < 7 ? Relation::Less
                     : k < 9 ? Relation::Greater
                             : Relation::Equal;
        p.rows.push_back(r);
    }
    if (coin(random) < 7) // a box most of the time, some of its sides dashed
        for (const auto& [a, b] :
             {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}})
            p.rows.push_back(
                {a, b, side(random), coin(random) < 3 ? Relation::Less : Relation::LessEqual});
    // Written only after the box is added, so that texts and rows describe the same problem.
    for (const Row& r : p.rows)
        p.texts.push_back(TextOf(r));
    p.naturals = coin(random) < 2;
    if (p.naturals)
        p.texts.push_back("x,y∈N");
    return p;
}

/// The closed region of the rows clipped from a square of side 2·kSquare here, one closed
/// half-plane at a time, exactly.
constexpr long kSquare = 1000;

// Starts from the square and cuts it by each row in turn. Corners of the rows' own region lie
// within 72 of the axes, so a result that reaches the square at 1000 is an unbounded region. The
// result can be empty or have fewer than three distinct corners, for a point or a segment.
std::vector<ExactPoint> ClipSquare(const std::vector<Row>& rows) {
    std::vector<ExactPoint> poly{
        {-kSquare, -kSquare}, {kSquare, -kSquare}, {kSquare, kSquare}, {-kSquare, kSquare}};
    const auto clip = [&](const mpq_class& a, const mpq_class& b, const mpq_class& c) {
        // keeps a·x + b·y ≤ c
        std::vector<ExactPoint> out;
        for (std::size_t i = 0; i < poly.size(); ++i) {
            const ExactPoint& p = poly[i];
            const ExactPoint& q = poly[(i + 1) % poly.size()];
            // Negative or zero means that the corner is kept, positive that it is cut off.
            const mpq_class sp = a * p.x + b * p.y - c, sq = a * q.x + b * q.y - c;
            if (sp <= 0)
                out.push_back(p);
            // Strict on both sides: a corner lying on the line was already kept above and would
            // otherwise be added twice.
            if ((sp < 0 && sq > 0) || (sp > 0 && sq < 0)) {
                // The share of the way from p to q where the value reaches 0. With sp = −1 and sq
                // = 3 it is −1/−4 = 1/4. The signs differ, so the divisor is never 0.
                const mpq_class t = sp / (sp - sq);
                out.push_back({p.x + t * (q.x - p.x), p.y + t * (q.y - p.y)});
            }
        }
        // Replaced only after the loop, since p and q refer into the old polygon. Once empty, it
        // stays empty.
        poly = out;
    };
    for (const Row& r : rows) {
        const mpq_class c(r.halfC, 2);
        // An equation sets both flags and is cut from both sides, leaving a segment. Strict rows
        // cut like closed ones, because area and corners are those of the closed region.
        const bool upper = r.relation != Relation::GreaterEqual && r.relation != Relation::Greater;
        const bool lower = r.relation != Relation::LessEqual && r.relation != Relation::Less;
        if (upper)
            clip(r.a, r.b, c);
        // a·x + b·y ≥ c is the same as −a·x − b·y ≤ −c, the only form that clip knows.
        if (lower)
            clip(-r.a, -r.b, mpq_class(-c));
    }
    return poly;
}

// The corners (1,0), (4,0), (1,3) give 0 + 12 − 3 = 9, so an area of 9/2. The absolute value makes
// the direction of travel irrelevant, and an empty or flat polygon gives 0.
mpq_class ShoelaceArea(const std::vector<ExactPoint>& poly) {
    mpq_class twice = 0;
    for (std::size_t i = 0; i < poly.size(); ++i) {
        const ExactPoint& p = poly[i];
        const ExactPoint& q = poly[(i + 1) % poly.size()];
        twice += p.x * q.y - q.x * p.y;
    }
    mpq_class area = abs(twice) / 2;
    area.canonicalize();
    return area;
}

bool OnSquare(const ExactPoint& p) {
    return abs(p.x) == kSquare || abs(p.y) == kSquare;
}

class RegionPropertyTest : public ::testing::TestWithParam<int> {};

TEST_P(RegionPropertyTest, MatchesBruteForceAndAnIndependentClip) {
    std::mt19937 random(GetParam());
    for (int trial = 0; trial < 60; ++trial) {
        const RandomProblem p = MakeProblem(random);
        std::string where;
        for (const std::string& t : p.texts)
            where += t + "  ";
        SCOPED_TRACE(where);
        const RegionNumbers numbers = RegionNumbersOf(p.texts);
        const std::vector<ExactPoint> poly = ClipSquare(p.rows);
        const bool bounded = std::none_of(poly.begin(), poly.end(), OnSquare);
        // The clip ignores strictness, so x>0 with x<0 leaves the line x=0, which reaches the
        // square although the region is empty. The program calls an empty region bounded, hence
        // the second condition.
        ASSERT_EQ(numbers.bounded, bounded || numbers.shape == RegionShape::Empty);
        if (bounded && numbers.shape != RegionShape::Empty) {
            ASSERT_TRUE(numbers.area);
            EXPECT_EQ(*numbers.area, ShoelaceArea(poly));
        }
        // Every whole point of a box around all that matters, tested against every row.
        long long lo = -80, hi = 80;
        if (bounded && !poly.empty()) {
            // Rounds down for negative values too, −3/2 to −2, so that one less and one more
            // always enclose the corner.
            const auto whole = [](const mpq_class& v) {
                mpz_class q;
                mpz_fdiv_q(q.get_mpz_t(), v.get_num_mpz_t(), v.get_den_mpz_t());
                return static_cast<long long>(q.get_si());
            };
            // Starts the wrong way round so that the corners alone set both limits. One range
            // serves x and y alike, which is why both coordinates enter each of them.
            lo = 80, hi = -80;
            for (const ExactPoint& q : poly) {
                lo = std::min({lo, whole(q.x) - 1, whole(q.y) - 1});
                hi = std::max({hi, whole(q.x) + 1, whole(q.y) + 1});
            }
        }
        // Filled by x and then by y, the order in which the program lists its points, so the two
        // lists can be compared by index.
        std::vector<WholePoint> found;
        for (long long x = lo; x <= hi; ++x)
            for (long long y = lo; y <= hi; ++y)
                if (p.Contains(x, y))
                    found.push_back({static_cast<long>(x), static_cast<long>(y)});
        const RegionLattice& lattice = numbers.lattice;
        // An unbounded region can still hold finitely many points under ∈N, as x+y≤4 holds 15.
        // They all lie near the origin, so the search box finds every one and the exact comparison
        // applies there too.
        if (bounded || (lattice.count && p.naturals && *lattice.count > 0)) {
            ASSERT_TRUE(lattice.count);
            EXPECT_EQ(*lattice.count, found.size());
            ASSERT_EQ(lattice.points.size(), std::min(found.size(), kRegionListedPoints));
            for (std::size_t i = 0; i < lattice.points.size(); ++i) {
                EXPECT_EQ(lattice.points[i].x, found[i].x);
                EXPECT_EQ(lattice.points[i].y, found[i].y);
            }
        } else {
            // Unbounded: none, or infinitely many; a point near the origin shows which.
            EXPECT_EQ(!lattice.count, !found.empty());
            // Without ∈N, one whole point in an unbounded region brings infinitely many along its
            // direction, and positive finite counts under ∈N went to the branch above. A finite
            // count here can only be 0.
            if (lattice.count) {
                EXPECT_EQ(*lattice.count, 0);
            }
        }
    }
}

TEST_P(RegionPropertyTest, WholeCornersObeyPicksTheorem) {
    // Closed rows through whole points: the count is I + B, B comes from the edges alone.
    std::mt19937 random(GetParam() + 1000);
    std::uniform_int_distribution<int> coordinate(-6, 6), count(3, 6);
    int checked = 0;
    for (int trial = 0; trial < 60; ++trial) {
        // A triangle or more through random whole points: the hull's edges as rows.
        std::vector<std::pair<int, int>> points;
        const int n = count(random);
        for (int i = 0; i < n; ++i)
            points.emplace_back(coordinate(random), coordinate(random));
        std::vector<std::string> rows;
        for (std::size_t i = 0; i < points.size(); ++i)
            for (std::size_t j = 0; j < points.size(); ++j) {
                // Equal points give a = b = 0 and so no line. Each pair is tried in both orders,
                // because swapping the points gives the opposite half-plane.
                if (i == j || points[i] == points[j])
                    continue;
                const auto [x1, y1] = points[i];
                const auto [x2, y2] = points[j];
                // The line through both; keep it when every point lies on one side.
                const int a = y2 - y1, b = x1 - x2, c = a * x1 + b * y1;
                // For (0,0) and (2,0) the row is −2y ≤ 0, kept only when no point lies below the
                // x-axis. Several points on one edge give its line more than once, so the program
                // also meets repeated rows.
                bool allBelow = true;
                for (const auto& [x, y] : points)
                    allBelow = allBelow && a * x + b * y <= c;
                // Doubled because Row stores twice the constant.
                if (allBelow)
                    rows.push_back(TextOf({a, b, 2 * c, Relation::LessEqual}));
            }
        const RegionNumbers numbers = RegionNumbersOf(rows);
        // Also skips draws where all points coincide: these give no rows at all, and the region is
        // the plane.
        if (numbers.shape != RegionShape::Polygon)
            continue; // collinear points
        ++checked;
        mpz_class boundary = 0;
        for (std::size_t i = 0; i < numbers.corners.size(); ++i) {
            const ExactPoint& p = numbers.corners[i];
            const ExactPoint& q = numbers.corners[(i + 1) % numbers.corners.size()];
            // The corners are drawn points and so must be whole; the numerators below are read as
            // the coordinates themselves.
            ASSERT_EQ(p.x.get_den(), 1);
            ASSERT_EQ(p.y.get_den(), 1);
            mpz_class g;
            const mpz_class dx = abs(q.x.get_num() - p.x.get_num()),
                            dy = abs(q.y.get_num() - p.y.get_num());
            // The gcd counts the whole points on an edge with one end left out, so the sum takes
            // each corner once. From (4,0) to (1,3) it is gcd(3,3) = 3.
            mpz_gcd(g.get_mpz_t(), dx.get_mpz_t(), dy.get_mpz_t());
            boundary += g;
        }
        ASSERT_TRUE(numbers.lattice.count && numbers.area);
        // A = I + B/2 − 1 with I + B the count.
        mpq_class half(boundary, 2);
        // An even boundary count would leave a fraction such as 4/2, and GMP's rational arithmetic
        // expects lowest terms.
        half.canonicalize();
        EXPECT_EQ(*numbers.area, mpq_class(*numbers.lattice.count) - half - 1);
    }
    // Skipped draws check nothing, so this keeps the test from passing on almost none.
    EXPECT_GT(checked, 20);
}

TEST_P(RegionPropertyTest, MarksInABoxWhatTheBruteForceFinds) {
    std::mt19937 random(GetParam() + 2000);
    // A size of 0 makes the box a single column, row or point; both ends belong to it.
    std::uniform_int_distribution<int> corner(-12, 12), size(0, 14);
    for (int trial = 0; trial < 40; ++trial) {
        const RandomProblem p = MakeProblem(random);
        const long long x0 = corner(random), y0 = corner(random);
        const long long x1 = x0 + size(random), y1 = y0 + size(random);
        std::vector<WholePoint> expected;
        for (long long x = x0; x <= x1; ++x)
            for (long long y = y0; y <= y1; ++y)
                if (p.Contains(x, y))
                    expected.push_back({static_cast<long>(x), static_cast<long>(y)});
        // A box holds at most 15·15 = 225 points, far below the 100000 passed last.
        const std::vector<WholePoint> marked =
            RegionPointsInBox(p.texts,
                              {static_cast<long>(x0), static_cast<long>(x1), static_cast<long>(y0),
                               static_cast<long>(y1)},
                              100000);
        // Stops on a difference in length, as the loop reads expected by the index of marked.
        ASSERT_EQ(marked.size(), expected.size());
        for (std::size_t i = 0; i < marked.size(); ++i) {
            EXPECT_EQ(marked[i].x, expected[i].x);
            EXPECT_EQ(marked[i].y, expected[i].y);
        }
    }
}

// Range leaves out its end, so the seeds are 1 to 8. The offsets 1000 and 2000 in the tests give
// each of them its own seeds.
INSTANTIATE_TEST_SUITE_P(Seeds, RegionPropertyTest, ::testing::Range(1, 9),
                         [](const auto& c) { return "Seed" + std::to_string(c.param); });

} // namespace
