// The JSON answer names every optimal point in full: a segment's or ray's ends, exact, each
// said to be in the optimum or not; separate optimal points under a face of their own; the
// parameter's table with the same words. Every end and point is read back and checked by
// substitution into the rows, never against the solver.

#include "batch.h"
#include "exact_substitution.h"
#include "run_tool.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {
using Json = nlohmann::json;
using namespace exact_substitution;

Json AnswerOf(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "--json");
    const CliRun run = RunTool(arguments);
    EXPECT_EQ(run.status, 0) << run.err;
    return Json::parse(run.out);
}

Point ExactPoint(const Json& pair) {
    return {Exact(pair.at(0).get<std::string>()), Exact(pair.at(1).get<std::string>())};
}

/// The doubles beside an exact point are its nearest doubles.
void ExpectNearest(const Json& doubles, const Point& p) {
    EXPECT_EQ(doubles.at(0).get<double>(), p.x.get_d()) << p.x;
    EXPECT_EQ(doubles.at(1).get<double>(), p.y.get_d()) << p.y;
}

std::string Text(const Point& p) {
    return "(" + p.x.get_str() + "," + p.y.get_str() + ")";
}

// The test's own reading of each objective kind.
Objective Linear(int a, int b) {
    return [=](const Point& p) -> std::optional<mpq_class> { return mpq_class(a * p.x + b * p.y); };
}
Objective Slope(int p0, int q0) {
    return [=](const Point& p) -> std::optional<mpq_class> {
        if (p.x == p0)
            return std::nullopt;
        return mpq_class((p.y - q0) / (p.x - p0));
    };
}
Objective Distance2(mpq_class p0, mpq_class q0) {
    return [=](const Point& p) -> std::optional<mpq_class> {
        return mpq_class((p.x - p0) * (p.x - p0) + (p.y - q0) * (p.y - q0));
    };
}
Objective Abs(int a, int b, int c) {
    return [=](const Point& p) -> std::optional<mpq_class> {
        return mpq_class(abs(mpq_class(a * p.x + b * p.y + c)));
    };
}

// ---------------------------------------------------------------------------------------------
// Segments and rays: "ends" lists every end, exact, with "included"; "points" stays the list
// of the ends the optimum reaches (a point inside when it reaches none).

struct EndsCase {
    const char* name;
    std::vector<std::string> rows;
    const char* objective;
    Objective z;
    bool maximum;
    const char* face; ///< "segment" or "ray"
    int excluded;     ///< how many ends the optimum leaves out
};

/// A failure names the case, not its bytes.
void PrintTo(const EndsCase& c, std::ostream* os) {
    *os << c.name;
}

class JsonEnds : public testing::TestWithParam<EndsCase> {};

TEST_P(JsonEnds, EveryEndIsListedExactlyAndNamedWhenLeftOut) {
    const EndsCase& c = GetParam();
    std::vector<std::string> arguments{"-z", c.objective, "--"};
    arguments.insert(arguments.end(), c.rows.begin(), c.rows.end());
    const Json answer = AnswerOf(arguments);
    const Json& optimum = answer.at(c.maximum ? "maximum" : "minimum");
    ASSERT_TRUE(optimum.is_object()) << answer.dump();
    EXPECT_EQ(optimum.at("face"), c.face);
    EXPECT_EQ(optimum.at("infinite"), true);

    const std::vector<ExactInequality> rows = Rows(c.rows);
    const mpq_class value = Exact(optimum.at("exact").get<std::string>());
    const Json& ends = optimum.at("ends");
    ASSERT_EQ(ends.size(), std::string(c.face) == "segment" ? 2u : 1u) << optimum.dump();
    std::vector<Point> kept;
    int excluded = 0;
    for (const Json& end : ends) {
        const Point p = ExactPoint(end.at("exact"));
        SCOPED_TRACE(Text(p));
        ExpectNearest(end.at("point"), p);
        EXPECT_TRUE(Feasible(rows, p, true)) << "an end lies in the closed region";
        const std::optional<mpq_class> z = c.z(p);
        if (end.at("included").get<bool>()) {
            EXPECT_TRUE(Feasible(rows, p)) << "a kept end satisfies every row";
            ASSERT_TRUE(z);
            EXPECT_EQ(*z, value);
            kept.push_back(p);
            continue;
        }
        ++excluded;
        // Left out: on a strict row's line, or where the objective is undefined.
        EXPECT_TRUE(OnStrictLine(rows, p) || !z);
        EXPECT_FALSE(Feasible(rows, p) && z);
        if (z) {
            EXPECT_EQ(*z, value) << "the face's closure reaches the value there";
        }
    }
    EXPECT_EQ(excluded, c.excluded);

    // The face itself: a point between the ends, or one step along the ray, is optimal.
    const Point first = ExactPoint(ends.at(0).at("exact"));
    Point inside;
    if (ends.size() == 2) {
        const Point second = ExactPoint(ends.at(1).at("exact"));
        inside = {(first.x + second.x) / 2, (first.y + second.y) / 2};
    } else {
        const Point d = ExactPoint(optimum.at("direction"));
        inside = {first.x + d.x, first.y + d.y};
    }
    EXPECT_TRUE(Feasible(rows, inside)) << Text(inside);
    EXPECT_EQ(c.z(inside), value) << Text(inside);

    // "points" as before: the kept ends, or one point of the face when none is kept.
    std::vector<Point> listed;
    for (const Json& pair : optimum.at("points_exact"))
        listed.push_back(ExactPoint(pair));
    if (kept.empty()) {
        ASSERT_EQ(listed.size(), 1u);
        EXPECT_TRUE(Feasible(rows, listed[0]));
        EXPECT_EQ(c.z(listed[0]), value);
    } else {
        EXPECT_EQ(std::set<Point>(listed.begin(), listed.end()),
                  std::set<Point>(kept.begin(), kept.end()));
    }
    // The window's sentence says the same.
    const std::string sentence = optimum.at("sentence");
    EXPECT_EQ(sentence.find("不含") != std::string::npos, excluded > 0) << sentence;

    // A batch line answers with the same fields.
    Json line{{"constraints", c.rows}, {"objective", c.objective}};
    std::string batch;
    ASSERT_TRUE(AnswerBatchLine(line.dump(), 1, batch));
    Json batchAnswer = Json::parse(batch);
    batchAnswer.erase("id");
    EXPECT_EQ(batchAnswer, answer);
}

const EndsCase kEndsCases[] = {
    {"SegmentBothEndsKept", {"x>=0", "y>=0", "x+y>=2"}, "x+y", Linear(1, 1), false, "segment", 0},
    {"SegmentEndOnAStrictRow",
     {"18x+18y<=109", "x<61/18", "x>=0", "y>=0"}, "x+y", Linear(1, 1), true, "segment", 1},
    {"SegmentBothEndsOnStrictRows", {"x+y<=4", "x>0", "y>0"}, "x+y", Linear(1, 1), true,
     "segment", 2},
    {"RayWithItsStart", {"y<=2", "x>=0", "y>=0"}, "y", Linear(0, 1), true, "ray", 0},
    {"RayWithoutItsStart", {"y<=2", "x>0", "y>=0"}, "y", Linear(0, 1), true, "ray", 1},
    {"SlopeRaysFromTheFixedPointHigh", {"y>=1", "y<=x"}, "(y-1)/(x-1)", Slope(1, 1), true, "ray",
     1},
    {"SlopeRaysFromTheFixedPointLow", {"y>=1", "y<=x"}, "(y-1)/(x-1)", Slope(1, 1), false, "ray",
     1},
    {"SlopeSegmentToTheFixedPoint", {"x+y<=4", "x>=0", "y>=0"}, "y/x", Slope(0, 0), false,
     "segment", 1},
    {"SlopeSegmentEndsOnARowAndAtTheFixedPoint",
     {"y>=1", "y<=x", "x<5"}, "(y-1)/(x-1)", Slope(1, 1), true, "segment", 2},
    {"AbsZeroSegmentCutByAStrictRow", {"x+y<4", "x>=0", "y>=0"}, "|x-y|", Abs(1, -1, 0), false,
     "segment", 1},
    {"AbsZeroRay", {"x>=0", "y>=0"}, "|x-y|", Abs(1, -1, 0), false, "ray", 0},
    {"AbsEdgeCutByAStrictRow", {"x+y<=4", "x<3", "x>=0", "y>=0"}, "|x+y|", Abs(1, 1, 0), true,
     "segment", 1},
};

std::string EndsName(const testing::TestParamInfo<EndsCase>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Faces, JsonEnds, testing::ValuesIn(kEndsCases), EndsName);

// ---------------------------------------------------------------------------------------------
// Separate optimal points: two or more points no optimal segment joins.

struct SeparateCase {
    const char* name;
    std::vector<std::string> rows;
    const char* objective;
    Objective z; ///< a distance under a root: its square
    bool root;
    bool integer;
    bool maximum;
    std::size_t count; ///< how many optimal points
};

/// A failure names the case, not its bytes.
void PrintTo(const SeparateCase& c, std::ostream* os) {
    *os << c.name;
}

class JsonSeparate : public testing::TestWithParam<SeparateCase> {};

TEST_P(JsonSeparate, AreTheirOwnFaceAndEveryOneIsOptimal) {
    const SeparateCase& c = GetParam();
    std::vector<std::string> arguments{"-z", c.objective, "--"};
    if (c.integer)
        arguments.insert(arguments.begin(), "--integer");
    arguments.insert(arguments.end(), c.rows.begin(), c.rows.end());
    const Json answer = AnswerOf(arguments);
    const Json& optimum = answer.at(c.maximum ? "maximum" : "minimum");
    ASSERT_TRUE(optimum.is_object()) << answer.dump();
    EXPECT_EQ(optimum.at("face"), "separate");
    EXPECT_EQ(optimum.at("infinite"), false);
    EXPECT_FALSE(optimum.contains("ends"));
    EXPECT_FALSE(optimum.contains("direction"));

    const std::vector<ExactInequality> rows = Rows(c.rows);
    const std::string exact = optimum.at("exact");
    const mpq_class value = c.root ? SquareOfRootText(exact) : Exact(exact);
    const double shown = optimum.at("value");
    EXPECT_NEAR(shown, c.root ? std::sqrt(value.get_d()) : value.get_d(), 1e-12);
    std::vector<Point> listed;
    for (std::size_t i = 0; i < optimum.at("points_exact").size(); ++i) {
        const Point p = ExactPoint(optimum.at("points_exact").at(i));
        ExpectNearest(optimum.at("points").at(i), p);
        EXPECT_TRUE(Feasible(rows, p)) << Text(p);
        EXPECT_EQ(c.z(p), value) << Text(p);
        listed.push_back(p);
    }
    ASSERT_EQ(listed.size(), c.count);

    // Where the optimum can be, found without the solver: the closed corners for a real
    // objective that is convex along every edge, every whole-number point for a lattice.
    const std::vector<Point> candidates = c.integer ? LatticePoints(rows, 8) : ClosedCorners(rows);
    const std::vector<Point> best = BestOf(candidates, c.z, c.maximum ? 1 : -1);
    EXPECT_EQ(std::set<Point>(listed.begin(), listed.end()), std::set<Point>(best.begin(), best.end()));
    if (!c.integer)
        for (const Point& p : listed)
            for (const Point& q : listed) {
                if (p == q)
                    continue;
                const Point middle{(p.x + q.x) / 2, (p.y + q.y) / 2};
                EXPECT_NE(c.z(middle), value) << "no optimal segment joins " << Text(p) << Text(q);
            }
}

const SeparateCase kSeparateCases[] = {
    {"DistanceTwoFarthestCorners", {"x+y<=4", "x>=0", "y>=0"}, "(x-1)^2+(y-1)^2",
     Distance2(1, 1), false, false, true, 2},
    {"RootDistanceTwoFarthestCorners", {"x+y<=4", "x>=1", "y>=1"}, "sqrt(x^2+y^2)",
     Distance2(0, 0), true, false, true, 2},
    {"AbsBothEndsOfTheRangeAsFar", {"x+y<=4", "x>=0", "y>=0"}, "|x-y|", Abs(1, -1, 0), false, false,
     true, 2},
    {"WholeNumberDistanceTies", {"x+y<=4", "x>=0", "y>=0"}, "(x-0.5)^2+(y-0.5)^2",
     Distance2(mpq_class(1, 2), mpq_class(1, 2)), false, true, false, 4},
    {"WholeNumberAbsTies", {"x+y<=3", "x>=0", "y>=0"}, "|x-y|", Abs(1, -1, 0), false, true, false,
     2},
    {"WholeNumberSlopeTies", {"x+y<=4", "x>=0", "y>=0"}, "y/(x+1)", Slope(-1, 0), false, true,
     false, 5},
};

std::string SeparateName(const testing::TestParamInfo<SeparateCase>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Kinds, JsonSeparate, testing::ValuesIn(kSeparateCases), SeparateName);

// ---------------------------------------------------------------------------------------------
// The parameter's table: each optimum has its "face" beside the "kind" it always had, and a
// segment's or ray's "ends" say which ends the optimum reaches.

struct ParametricCase {
    const char* name;
    std::vector<std::string> rows;
    const char* objective;
    /// z at the parameter's value t.
    std::function<mpq_class(const mpq_class& t, const Point&)> z;
    std::size_t cutEnds; ///< ends a strict row leaves out, over the whole table
};

/// A failure names the case, not its bytes.
void PrintTo(const ParametricCase& c, std::ostream* os) {
    *os << c.name;
}

class JsonParametric : public testing::TestWithParam<ParametricCase> {};

TEST_P(JsonParametric, OptimaHaveTheirFaceAndEnds) {
    const ParametricCase& c = GetParam();
    std::vector<std::string> arguments{"-z", c.objective, "--"};
    arguments.insert(arguments.end(), c.rows.begin(), c.rows.end());
    const Json answer = AnswerOf(arguments);
    EXPECT_EQ(answer.at("kind"), "linear");
    const std::vector<ExactInequality> rows = Rows(c.rows);
    std::size_t cut = 0;
    for (const Json& row : answer.at("parametric")) {
        for (const char* which : {"maximum", "minimum"}) {
            const Json& optimum = row.at(which);
            SCOPED_TRACE(row.at("range").get<std::string>() + " " + which);
            if (optimum.is_null())
                continue;
            EXPECT_EQ(optimum.at("face"), optimum.at("kind"));
            const std::string face = optimum.at("face");
            if (face != "segment" && face != "ray") {
                EXPECT_FALSE(optimum.contains("ends"));
                continue;
            }
            const Json& ends = optimum.at("ends");
            ASSERT_EQ(ends.size(), face == "segment" ? 2u : 1u);
            ASSERT_EQ(ends.size(), optimum.at("points").size());
            // A segment or ray is optimal only at single values of the parameter.
            ASSERT_EQ(row.at("from"), row.at("to"));
            const mpq_class t = Exact(row.at("from").get<std::string>());
            const mpq_class value = Exact(optimum.at("value").get<std::string>());
            for (std::size_t i = 0; i < ends.size(); ++i) {
                EXPECT_EQ(ends.at(i).at("exact"), optimum.at("points").at(i));
                const Point p = ExactPoint(ends.at(i).at("exact"));
                EXPECT_TRUE(Feasible(rows, p, true)) << Text(p);
                EXPECT_EQ(ends.at(i).at("included").get<bool>(), Feasible(rows, p)) << Text(p);
                EXPECT_EQ(c.z(t, p), value) << Text(p);
                cut += ends.at(i).at("included").get<bool>() ? 0 : 1;
            }
        }
    }
    EXPECT_EQ(cut, c.cutEnds);
}

const ParametricCase kParametricCases[] = {
    {"ClosedTriangle", {"x+y<=4", "x>=0", "y>=0"}, "ax+y",
     [](const mpq_class& t, const Point& p) { return mpq_class(t * p.x + p.y); }, 0},
    {"StrictSide", {"x+y<=4", "x<2", "x>=0", "y>=0"}, "ax+y",
     [](const mpq_class& t, const Point& p) { return mpq_class(t * p.x + p.y); }, 2},
    {"RaysWithoutTheirStarts", {"y<=2", "x>0", "y>=0"}, "ax+y",
     [](const mpq_class& t, const Point& p) { return mpq_class(t * p.x + p.y); }, 2},
    {"ExamTriangle", {"x+y-2<=0", "x-2y-2<=0", "2x-y+2>=0"}, "y-ax",
     [](const mpq_class& t, const Point& p) { return mpq_class(p.y - t * p.x); }, 0},
};

std::string ParametricName(const testing::TestParamInfo<ParametricCase>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Tables, JsonParametric, testing::ValuesIn(kParametricCases),
                         ParametricName);

} // namespace
