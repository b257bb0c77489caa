// The rows of a typed convex polygon: hand cases and refusals, the convexity check held to a
// brute-force one, and random convex polygons whose rows, read back by the row reader, are
// held to the polygon itself: the program's region (corners, area, whole-number points
// counted from the polygon's own edges) and substitution at corners, edge midpoints and
// points just inside and outside each edge.
#include "model/constraint_entry.h"
#include "model/exact_inequality.h"
#include "optimise/convex_polygon.h"
#include "optimise/polygon_rows.h"
#include "optimise/region_numbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::string>;

TEST(PolygonRows, WritesOneTextbookRowPerEdge) {
    const struct {
        const char* name;
        const char* typed;
        Rows rows;
    } cases[] = {
        {"triangle", "(0,0),(4,0),(0,3)", {"y≥0", "3x+4y≤12", "x≥0"}},
        {"clockwise, the same rows", "(0,0),(0,3),(4,0)", {"x≥0", "3x+4y≤12", "y≥0"}},
        {"rectangle of vertical and horizontal edges",
         "(-1,-1),(-1,2),(3,2),(3,-1)",
         {"x≥-1", "y≤2", "x≤3", "y≥-1"}},
        {"common factor removed", "(0,0),(2,0),(0,2)", {"y≥0", "x+y≤2", "x≥0"}},
        {"leading coefficient positive, constant negative",
         "(0,1),(-1,0),(0,-1),(1,0)",
         {"x-y≥-1", "x+y≥-1", "x-y≤1", "x+y≤1"}},
        {"fractional corners give whole coefficients",
         "(1/2,0),(2,0.5),(1,2)",
         {"2x-6y≤1", "3x+2y≤7", "4x-y≥2"}},
        {"a fractional constant stays whole on both sides",
         "(0,1/2),(3,1/2),(0,5/3)",
         {"2y≥1", "7x+18y≤30", "x≥0"}},
        {"strict edges, the closing one marked after the last corner",
         "(0,0),(4,0)~(0,3)~",
         {"y≥0", "3x+4y<12", "x>0"}},
        {"every edge strict, clockwise", "(0,0)~(0,2)~(2,2)~(2,0)~", {"x>0", "y<2", "x<2", "y>0"}},
        {"full-width input",
         "\uFF08\uFF10\uFF0C\uFF10\uFF09\uFF0C\uFF08\uFF12\uFF0C\uFF10\uFF09\uFF5E\uFF08\uFF10"
         "\uFF0C\uFF0D\uFF12\uFF09",
         {"y≤0", "x-y<2", "x≥0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PolygonRows rows = RowsOfPolygon(c.typed);
        ASSERT_FALSE(rows.error) << *rows.error;
        EXPECT_EQ(rows.rows, c.rows);
    }
}

TEST(PolygonRows, RefusesWhatIsNoConvexPolygonInOrder) {
    const struct {
        const char* typed;
        const char* message;
    } cases[] = {
        {"(0,0),(4,0)", "顶点列表(0,0),(4,0)错误!至少要有3个顶点，只有2个。"},
        {"(0,0),(4,0),(0,3),(4,0)",
         "顶点列表(0,0),(4,0),(0,3),(4,0)错误!第4个顶点(4,0)与第2个顶点重复。"},
        {"(0,0),(2,0),(4,0),(0,3)",
         "顶点列表(0,0),(2,0),(4,0),(0,3)错误!第2个顶点(2,0)与相邻两个顶点在同一直线上，"
         "不是多边形的顶点。"},
        // Going back along an edge is three corners on one line too.
        {"(0,0),(4,0),(2,0),(0,3)",
         "顶点列表(0,0),(4,0),(2,0),(0,3)错误!第2个顶点(4,0)与相邻两个顶点在同一直线上，"
         "不是多边形的顶点。"},
        {"(0,0),(1/2,1/2),(1,1)",
         "顶点列表(0,0),(1/2,1/2),(1,1)错误!第1个顶点(0,0)与相邻两个顶点在同一直线上，"
         "不是多边形的顶点。"},
        {"(0,0),(2,2),(2,0),(0,2)",
         "顶点列表(0,0),(2,2),(2,0),(0,2)错误!边(0,0)(2,2)与边(2,0)(0,2)相交，"
         "顶点不是按多边形的顺序给出的。"},
        // A star: every corner turns the same way, yet the edges cross.
        {"(0,3),(2,-3),(-3,1),(3,1),(-2,-3)",
         "顶点列表(0,3),(2,-3),(-3,1),(3,1),(-2,-3)错误!边(0,3)(2,-3)与边(-3,1)(3,1)相交，"
         "顶点不是按多边形的顺序给出的。"},
        // One edge's end touching another edge is a crossing as well.
        {"(0,0),(4,0),(4,4),(2,0),(0,4)",
         "顶点列表(0,0),(4,0),(4,4),(2,0),(0,4)错误!边(0,0)(4,0)与边(4,4)(2,0)相交，"
         "顶点不是按多边形的顺序给出的。"},
        {"(0,0),(4,0),(1,1),(0,4)",
         "顶点列表(0,0),(4,0),(1,1),(0,4)错误!多边形在第3个顶点(1,1)处向内凹，不是凸多边形。"},
        {"(0,0),(0,4),(1,1),(4,0)",
         "顶点列表(0,0),(0,4),(1,1),(4,0)错误!多边形在第3个顶点(1,1)处向内凹，不是凸多边形。"},
        {"(0,0),(4,0),(0,z)", "顶点列表(0,0),(4,0),(0,z)错误!第3个顶点的坐标“z”不是数。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const PolygonRows rows = RowsOfPolygon(c.typed);
        EXPECT_TRUE(rows.rows.empty());
        EXPECT_EQ(rows.error.value_or(""), c.message);
    }
}

TEST(PolygonRows, RefusesCornersWhoseRowsTheReaderCannotHold) {
    // Each coordinate is within the reader's range, but the whole coefficients of the edge
    // from (1e200,0) to (0,1e-200) are x+10^400·y≤10^200, beyond it.
    const std::string typed = "(0,0),(1e200,0),(0,1e-200)";
    const PolygonRows rows = RowsOfPolygon(typed);
    // The rows of the edges before it are no answer either.
    EXPECT_TRUE(rows.rows.empty());
    EXPECT_EQ(rows.error.value_or(""),
              "顶点列表" + typed + "错误!顶点坐标的数太长，写出的不等式超出范围。");
}

// ---- The convexity check against brute force ----

using Point = ExactPoint;

int Side(const Point& p, const Point& q, const Point& r) {
    return sgn((q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x));
}

// A convex polygon in order, by its definition: for each edge, every other corner lies
// strictly on one side of its line, the same side for every edge.
bool ConvexByEveryEdge(const std::vector<Point>& corners) {
    const std::size_t n = corners.size();
    if (n < 3)
        return false;
    int side = 0;
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t k = 0; k < n; ++k) {
            if (k == i || k == (i + 1) % n)
                continue;
            const int s = Side(corners[i], corners[(i + 1) % n], corners[k]);
            if (s == 0 || (side != 0 && s != side))
                return false;
            side = s;
        }
    return true;
}

TEST(ConvexPolygon, AgreesWithEveryEdgeCheckOnRandomOrders) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> count(3, 7), coordinate(-3, 3);
    int convex = 0;
    for (int trial = 0; trial < 20000; ++trial) {
        std::vector<Point> corners(count(random));
        for (Point& p : corners)
            p = {coordinate(random), coordinate(random)};
        const bool expected = ConvexByEveryEdge(corners);
        const auto fault = ConvexPolygonFault(corners);
        convex += expected;
        std::string listed;
        for (const Point& p : corners)
            listed += "(" + p.x.get_str() + "," + p.y.get_str() + ")";
        ASSERT_EQ(!fault, expected) << listed << ": " << fault.value_or("");
    }
    EXPECT_GT(convex, 100); // both answers were put to the test
}

// ---- Random convex polygons, their rows and the region they describe ----

struct Polygon {
    std::vector<Point> corners; ///< in the order typed
    std::vector<bool> belongs;  ///< edge i: corner i to corner i+1
};

// The strict convex hull of the points (monotone chain), counter-clockwise.
std::vector<Point> Hull(std::vector<Point> points) {
    std::sort(points.begin(), points.end(), [](const Point& p, const Point& q) {
        return p.x < q.x || (p.x == q.x && p.y < q.y);
    });
    points.erase(
        std::unique(points.begin(), points.end(),
                    [](const Point& p, const Point& q) { return p.x == q.x && p.y == q.y; }),
        points.end());
    if (points.size() < 3)
        return {};
    std::vector<Point> hull(2 * points.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && Side(hull[k - 2], hull[k - 1], points[i]) <= 0)
            --k;
        hull[k++] = points[i];
    }
    for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && Side(hull[k - 2], hull[k - 1], points[i]) <= 0)
            --k;
        hull[k++] = points[i];
    }
    hull.resize(k - 1);
    return hull.size() >= 3 ? hull : std::vector<Point>{};
}

Polygon RandomPolygon(std::mt19937& random, bool fractional) {
    std::uniform_int_distribution<int> count(3, 9), numerator(-12, 12), denominator(1, 4),
        coin(0, 1), start(0, 20);
    while (true) {
        std::vector<Point> points(count(random));
        for (Point& p : points) {
            p = {mpq_class(numerator(random), fractional ? denominator(random) : 1),
                 mpq_class(numerator(random), fractional ? denominator(random) : 1)};
            p.x.canonicalize();
            p.y.canonicalize();
        }
        std::vector<Point> hull = Hull(points);
        if (hull.empty())
            continue;
        if (coin(random))
            std::reverse(hull.begin(), hull.end());
        std::rotate(hull.begin(), hull.begin() + start(random) % hull.size(), hull.end());
        Polygon polygon{hull, {}};
        for (std::size_t i = 0; i < hull.size(); ++i)
            polygon.belongs.push_back(coin(random) == 1);
        return polygon;
    }
}

// The polygon as a student might type it: fractions, sometimes decimals, sometimes in
// full-width brackets, and "~" for an edge left out.
std::string Typed(const Polygon& polygon, std::mt19937& random) {
    std::uniform_int_distribution<int> coin(0, 1);
    const auto number = [&](const mpq_class& v) {
        if (v.get_den() == 2 && coin(random)) // halves as decimals: "-1.5"
            return std::string(sgn(v) < 0 ? "-" : "") + mpz_class(abs(v.get_num()) / 2).get_str() +
                   ".5";
        return v.get_str();
    };
    std::string typed;
    const std::size_t n = polygon.corners.size();
    for (std::size_t i = 0; i < n; ++i) {
        const bool wide = coin(random);
        typed += wide ? "\uFF08" : "(";
        typed +=
            number(polygon.corners[i].x) + (wide ? "\uFF0C" : ",") + number(polygon.corners[i].y);
        typed += wide ? "\uFF09" : ")";
        if (!polygon.belongs[i])
            typed += "~";
        else if (i + 1 < n)
            typed += ",";
    }
    return typed;
}

ExactInequality ReadBack(const std::string& row) {
    const ExactInequalityParse parse = ParseExactInequality(row);
    EXPECT_EQ(parse.status, 0) << row;
    return parse.row.value_or(ExactInequality{});
}

mpq_class Value(const ExactInequality& row, const Point& p) {
    return row.A * p.x + row.B * p.y - row.C;
}

bool Holds(const ExactInequality& row, const Point& p) {
    const int s = sgn(Value(row, p));
    switch (row.relation) {
    case Relation::Less:
        return s < 0;
    case Relation::LessEqual:
        return s <= 0;
    case Relation::Greater:
        return s > 0;
    case Relation::GreaterEqual:
        return s >= 0;
    case Relation::Equal:
        return s == 0;
    }
    return false;
}

// The textbook form: whole coefficients without a common factor, the first one positive.
void ExpectTextbookForm(const ExactInequality& row) {
    ASSERT_EQ(row.A.get_den(), 1);
    ASSERT_EQ(row.B.get_den(), 1);
    ASSERT_EQ(row.C.get_den(), 1);
    mpz_class common;
    mpz_gcd(common.get_mpz_t(), row.A.get_num_mpz_t(), row.B.get_num_mpz_t());
    mpz_gcd(common.get_mpz_t(), common.get_mpz_t(), row.C.get_num_mpz_t());
    EXPECT_EQ(common, 1);
    EXPECT_GT(sgn(row.A) != 0 ? sgn(row.A) : sgn(row.B), 0);
}

// Counter-clockwise copy of the corners with the edge flags carried along.
Polygon CounterClockwise(const Polygon& polygon) {
    const auto& c = polygon.corners;
    if (Side(c[0], c[1], c[2]) > 0)
        return polygon;
    Polygon turned;
    const std::size_t n = c.size();
    for (std::size_t i = 0; i < n; ++i) {
        turned.corners.push_back(c[n - 1 - i]);
        // Corner n-1-i to corner n-2-i is the original edge n-2-i.
        turned.belongs.push_back(polygon.belongs[(2 * n - 2 - i) % n]);
    }
    return turned;
}

// Whole-number points of the polygon, counted from its own edges: inside every edge, or on an
// edge that belongs (a corner needs both its edges).
mpz_class LatticeCountOf(const Polygon& polygon) {
    const Polygon ccw = CounterClockwise(polygon);
    const auto& c = ccw.corners;
    const std::size_t n = c.size();
    mpq_class xmin = c[0].x, xmax = c[0].x, ymin = c[0].y, ymax = c[0].y;
    for (const Point& p : c) {
        xmin = std::min(xmin, p.x), xmax = std::max(xmax, p.x);
        ymin = std::min(ymin, p.y), ymax = std::max(ymax, p.y);
    }
    mpz_class count = 0;
    for (mpz_class x = mpz_class(xmin.get_num() / xmin.get_den()) - 1; x <= xmax; ++x)
        for (mpz_class y = mpz_class(ymin.get_num() / ymin.get_den()) - 1; y <= ymax; ++y) {
            const Point p{mpq_class(x), mpq_class(y)};
            bool in = true;
            for (std::size_t i = 0; i < n && in; ++i) {
                const int s = Side(c[i], c[(i + 1) % n], p);
                in = s > 0 || (s == 0 && ccw.belongs[i]);
            }
            count += in;
        }
    return count;
}

mpq_class AreaOf(const std::vector<Point>& c) {
    mpq_class twice = 0;
    for (std::size_t i = 0; i < c.size(); ++i)
        twice += c[i].x * c[(i + 1) % c.size()].y - c[(i + 1) % c.size()].x * c[i].y;
    return abs(twice) / 2;
}

std::vector<std::string> SortedPoints(const std::vector<Point>& points) {
    std::vector<std::string> texts;
    for (const Point& p : points)
        texts.push_back(p.x.get_str() + " " + p.y.get_str());
    std::sort(texts.begin(), texts.end());
    return texts;
}

void CheckRandomPolygons(bool fractional, unsigned seed) {
    std::mt19937 random(seed);
    for (int trial = 0; trial < 300; ++trial) {
        const Polygon polygon = RandomPolygon(random, fractional);
        const std::string typed = Typed(polygon, random);
        SCOPED_TRACE(typed);
        const PolygonRows made = RowsOfPolygon(typed);
        ASSERT_FALSE(made.error) << *made.error;
        const std::size_t n = polygon.corners.size();
        ASSERT_EQ(made.rows.size(), n);

        std::vector<ExactInequality> rows;
        for (const std::string& text : made.rows) {
            // The add command takes each row as it is and stores it unchanged.
            const ConstraintEntry entry = CheckConstraintEntry(text, 1);
            ASSERT_TRUE(entry.accepted) << entry.Message();
            ASSERT_EQ(entry.rows.size(), 1u);
            EXPECT_EQ(entry.rows[0].text, text);
            rows.push_back(ReadBack(text));
            ExpectTextbookForm(rows.back());
        }

        // The program's own region of the rows: the polygon's corners, area and points.
        const RegionNumbers region = RegionNumbersOf(made.rows);
        EXPECT_EQ(region.shape, RegionShape::Polygon);
        EXPECT_TRUE(region.bounded);
        EXPECT_EQ(SortedPoints(region.corners), SortedPoints(polygon.corners));
        ASSERT_TRUE(region.area);
        EXPECT_EQ(*region.area, AreaOf(polygon.corners));
        ASSERT_TRUE(region.lattice.count);
        EXPECT_EQ(*region.lattice.count, LatticeCountOf(polygon));

        // Substitution: each edge's midpoint lies on its own row's line only and is in the
        // region exactly when the edge belongs; just outside the edge only its row fails,
        // just inside every row holds.
        const int turn = Side(polygon.corners[0], polygon.corners[1], polygon.corners[2]);
        for (std::size_t i = 0; i < n; ++i) {
            const Point& p = polygon.corners[i];
            const Point& q = polygon.corners[(i + 1) % n];
            const Point mid{(p.x + q.x) / 2, (p.y + q.y) / 2};
            // Outward: to the right of a counter-clockwise edge.
            const mpq_class step("1/1000000");
            const Point normal{(q.y - p.y) * turn, (p.x - q.x) * turn};
            const Point outside{mid.x + step * normal.x, mid.y + step * normal.y};
            const Point inside{mid.x - step * normal.x, mid.y - step * normal.y};
            for (std::size_t j = 0; j < n; ++j) {
                SCOPED_TRACE("edge " + std::to_string(i) + ", row " + made.rows[j]);
                EXPECT_EQ(sgn(Value(rows[j], mid)) == 0, i == j);
                EXPECT_EQ(Holds(rows[j], mid), i != j || polygon.belongs[i]);
                EXPECT_EQ(Holds(rows[j], outside), i != j);
                EXPECT_TRUE(Holds(rows[j], inside));
            }
            // A corner is on the lines of its two edges only, in the closed region, and in
            // the region itself when both its edges belong.
            const std::size_t before = (i + n - 1) % n;
            bool inRegion = true;
            for (std::size_t j = 0; j < n; ++j) {
                const int s = sgn(Value(rows[j], p));
                EXPECT_EQ(s == 0, j == i || j == before) << made.rows[j];
                inRegion = inRegion && Holds(rows[j], p);
            }
            EXPECT_EQ(inRegion, polygon.belongs[i] && polygon.belongs[before]);
        }
    }
}

TEST(PolygonRows, RandomWholeNumberPolygonsAreTheRegionOfTheirRows) {
    CheckRandomPolygons(false, 11);
}

TEST(PolygonRows, RandomFractionalPolygonsAreTheRegionOfTheirRows) {
    CheckRandomPolygons(true, 12);
}

} // namespace
