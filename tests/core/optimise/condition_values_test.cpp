/*
 * Checks the parameter values found for a condition on a region or its optimum against an ordinary
 * solve at fixed values. Random problems go through DiscussProblem, whose pieces supply values and
 * corners to ask about, and SolveCondition turns each question into intervals of the parameter.
 * InValues then says whether a sample lies in those intervals, while HoldsAt substitutes the
 * sample and decides the condition without the discussion; the two must agree. Hand-worked
 * questions cover the same route from typed rows to the printed answer, and a last test covers
 * reading the conditions.
 */
#include "optimise/condition_values.h"

#include "optimise/solve_problem.h"
#include "random_rows.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using Kind = ParameterCondition::Kind;

// Treats the list as a union: one interval containing t is enough, and an empty list contains
// nothing. A missing end leaves that side unbounded.
bool InValues(const ConditionValues& values, const mpq_class& t) {
    for (const ParameterInterval& v : values.values) {
        bool inside = true;
        if (v.from) {
            RealRoot from = *v.from;
            // The sign is that of the end against t, so a lower end must compare negative and an
            // upper end positive. For (1,2], t=1 gives 0 at an open end and is out; t=2 gives 0 at
            // a closed end and is in.
            const int c = Compare(from, t);
            inside = inside && (c < 0 || (c == 0 && v.closedFrom));
        }
        if (v.to) {
            RealRoot to = *v.to;
            const int c = Compare(to, t);
            inside = inside && (c > 0 || (c == 0 && v.closedTo));
        }
        if (inside)
            return true;
    }
    return false;
}

// Substitutes the point in exact fractions, so a point on a boundary line is told apart from one
// just beside it. With no rows the point is accepted.
bool Satisfies(const std::vector<ExactInequality>& rows, const ExactPoint& p) {
    for (const ExactInequality& r : rows) {
        const mpq_class lhs = r.A * p.x + r.B * p.y;
        const int s = cmp(lhs, r.C);
        const bool holds = r.relation == Relation::LessEqual      ? s <= 0
                           : r.relation == Relation::GreaterEqual ? s >= 0
                           : r.relation == Relation::Less         ? s < 0
                           : r.relation == Relation::Greater      ? s > 0
                                                                  : s == 0;
        if (!holds)
            return false;
    }
    return true;
}

/// The condition decided at one value by the ordinary solve of the problem there.
bool HoldsAt(const ParametricProblem& problem, const ParameterCondition& c, const mpq_class& t) {
    std::vector<ExactInequality> rows;
    for (const ParametricRow& row : problem.rows) {
        const ExactInequality at = row.At(t);
        // A coefficient can vanish at this t and leave a row without x and y. It is then a plain
        // statement about numbers: t*x<=-1 at t=0 reads 0<=-1, which no point can meet. Testing it
        // at the origin decides it; a true one limits nothing and is dropped.
        if (sgn(at.A) == 0 && sgn(at.B) == 0) {
            if (!Satisfies({at}, {0, 0}))
                return false; // empty: every condition here asks for a point
            continue;
        }
        rows.push_back(at);
    }
    const RegionNumbers numbers = RegionNumbersOfLines(rows, 0);
    const bool empty = numbers.shape == RegionShape::Empty;
    // These conditions concern the region alone and are settled before an objective is needed. The
    // remaining kinds fall through to the solve below.
    switch (c.kind) {
    case Kind::Nonempty:
        return !empty;
    case Kind::Bounded:
        return !empty && numbers.bounded;
    case Kind::CornerCount:
        // The shape is tested along with the count, so a region that is not a polygon does not
        // pass for having the same number of corners.
        return numbers.shape == RegionShape::Polygon &&
               numbers.corners.size() == static_cast<std::size_t>(c.corners);
    case Kind::Area:
        return !empty && numbers.area && *numbers.area == c.value;
    default:
        break;
    }
    if (empty)
        return false;
    ExactProblem solve;
    // The index is the position among the rows kept at this t, which can differ from the row's
    // place in the problem once a row has been dropped.
    for (std::size_t i = 0; i < rows.size(); ++i)
        solve.rows.push_back({rows[i], static_cast<int>(i)});
    solve.objective = problem.objective->At(t);
    // The parameter can cancel the whole slope: with base x and rate -1, t=1 leaves 0*x. Such an
    // objective has one value everywhere, so the cases below answer it from the region instead of
    // the optimum.
    const bool constant = sgn(solve.objective.a) == 0 && sgn(solve.objective.b) == 0;
    const ExactSolution s = SolveExact(solve);
    const bool maximum = c.kind == Kind::MaxValue || c.kind == Kind::MaxInfinite ||
                         c.kind == Kind::MaxAt || c.kind == Kind::MaxOnlyAt;
    const ExactOptimum& o = maximum ? s.maximum : s.minimum;
    const ExactPoint p{c.x, c.y};
    switch (c.kind) {
    case Kind::MaxValue:
    case Kind::MinValue:
        return constant ? solve.objective.constant == c.value : o.exists && o.value == c.value;
    case Kind::MaxInfinite:
    case Kind::MinInfinite:
        // With a constant objective each point of the region is optimal, so there are infinitely
        // many unless the region is a single point. Emptiness was ruled out above.
        return constant ? numbers.shape != RegionShape::Point : o.exists && o.infinitelyMany;
    case Kind::MaxAt:
    case Kind::MinAt:
        // Ties are allowed here: the point has to lie in the region and give the optimal value,
        // whether or not others do too.
        return Satisfies(rows, p) && (constant || (o.exists && solve.objective.Value(p) == o.value));
    default: // only at
        // The optimal points of a linear objective on such a region form a convex set, so they are
        // either one point or infinitely many. Once the latter is excluded, the first point is the
        // whole answer.
        return !constant && o.exists && !o.infinitelyMany && o.points.front().x == p.x &&
               o.points.front().y == p.y;
    }
}

TEST(ConditionValues, EveryAnswerAgreesWithTheProblemSolvedAtEachValue) {
    // The fixed seed makes a failing round repeatable.
    std::mt19937 random(181226);
    std::uniform_int_distribution<int> rate(-2, 2), pick(0, 2), small(-3, 3);
    int checked = 0;
    for (int round = 0; round < 20; ++round) {
        ParametricProblem problem;
        for (const ExactInequality& row : RandomRows(random, true)) {
            ParametricRow r{row, 0, 0, 0};
            // At most one coefficient of a row moves: C in about a third of the rows, A in about
            // two ninths. The rest stay fixed, apart from rates that happen to be drawn as 0.
            if (pick(random) == 0)
                r.rateC = rate(random);
            else if (pick(random) == 0)
                r.rateA = rate(random);
            problem.rows.push_back(r);
        }
        ParametricObjective z;
        z.base = {small(random), small(random), 0};
        z.rate = {pick(random) == 0 ? rate(random) : 0, 0, 0};
        // Keeps the base objective from being constant at t=0. A rate can still cancel it at
        // another t, which exercises the constant branches of HoldsAt.
        if (sgn(z.base.a) == 0 && sgn(z.base.b) == 0)
            z.base.a = 1;
        problem.objective = z;
        const Discussion discussion = DiscussProblem(problem);
        if (discussion.refusal)
            continue;
        // Values to ask for: those the problem takes at a few values of t, so that most
        // equations have roots; points: corners there.
        std::vector<ParameterCondition> conditions;
        // The fields are kind, value, x, y and corners, in that order; those a kind does not use
        // are left at 0.
        for (Kind kind : {Kind::Nonempty, Kind::Bounded, Kind::MaxInfinite, Kind::MinInfinite})
            conditions.push_back({kind, 0, 0, 0, 0});
        conditions.push_back({Kind::CornerCount, 0, 0, 0, 3});
        conditions.push_back({Kind::CornerCount, 0, 0, 0, 4});
        for (const mpq_class& t : {mpq_class(0), mpq_class(1), mpq_class(-1)}) {
            for (const DiscussionPiece& piece : discussion.pieces) {
                // Wrapping the piece's range as a list of one interval lets InValues apply the
                // same rules for open and closed ends when finding the pieces that contain t.
                const ParameterInterval whole{piece.from, piece.to, piece.closedFrom,
                                              piece.closedTo};
                if (!InValues({{whole}, std::nullopt}, t) || piece.shape == RegionShape::Empty)
                    continue;
                if (piece.area && piece.area->DefinedAt(t))
                    conditions.push_back({Kind::Area, piece.area->At(t), 0, 0, 0});
                for (const auto& [kind, optimum] :
                     {std::pair{Kind::MaxValue, &piece.maximum},
                      std::pair{Kind::MinValue, &piece.minimum}})
                    if (optimum->kind != ParametricOptimum::Kind::None &&
                        optimum->value.DefinedAt(t))
                        conditions.push_back({kind, optimum->value.At(t), 0, 0, 0});
                // Each corner is asked about for all four point conditions, optimal or not, so
                // many questions have an answer that excludes this t.
                for (const FunctionPoint& corner : piece.corners)
                    if (corner[0].DefinedAt(t) && corner[1].DefinedAt(t))
                        for (Kind kind : {Kind::MaxAt, Kind::MinAt, Kind::MaxOnlyAt, Kind::MinOnlyAt})
                            conditions.push_back({kind, 0, corner[0].At(t), corner[1].At(t), 0});
            }
        }
        for (const ParameterCondition& c : conditions) {
            const ConditionValues values = SolveCondition(problem, discussion, c);
            if (values.refusal)
                continue;
            ++checked;
            // Half steps from -4 to 4 probe the inside and outside of the intervals; the ends are
            // added below.
            std::vector<mpq_class> ts;
            for (int k = -8; k <= 8; ++k)
                ts.push_back(mpq_class(k, 2));
            // Mistakes are likeliest at the ends. A rational one is tried exactly, which tests
            // whether it is open or closed, and 1/997 to either side. An irrational end has no
            // exact fraction to step from, so the grid alone covers it.
            for (const ParameterInterval& v : values.values)
                for (const std::optional<RealRoot>& end : {v.from, v.to})
                    if (end && end->Rational())
                        for (int step : {-1, 0, 1})
                            ts.push_back(end->lo + mpq_class(step, 997));
            for (mpq_class& t : ts) {
                // GMP expects fractions in lowest terms when comparing, and the grid holds forms
                // such as -8/2.
                t.canonicalize();
                ASSERT_EQ(InValues(values, t), HoldsAt(problem, c, t))
                    << "condition kind " << static_cast<int>(c.kind) << " value "
                    << c.value.get_str() << " point (" << c.x.get_str() << "," << c.y.get_str()
                    << ") at t=" << t.get_str() << " round " << round;
            }
        }
    }
    // Refused discussions and refused conditions are skipped, so without this floor the test could
    // pass with hardly anything compared.
    EXPECT_GT(checked, 100);
}

/// Exam questions worked by hand, through the whole solve.
TEST(ConditionValues, ExamQuestions) {
    struct Case {
        std::vector<std::string> rows;
        std::optional<std::string> objective;
        std::string condition, answer;
    };
    // For area=2 the triangle has both legs 3-a, so (3-a)²/2=2 gives a=1; the other root, a=5,
    // leaves no region. At a=3 the region is the single point (1,3), hence a≤3 for nonempty but
    // a<3 for a triangle. For max-infinite, k=-1 makes the edge parallel to x+y, and k>-1/4 keeps
    // part of the edge x+y=4.
    const Case cases[] = {
        {{"x+y<=4", "x>=1", "y>=a"}, std::nullopt, "nonempty", "a≤3"},
        {{"x+y<=4", "x>=1", "y>=a"}, std::nullopt, "area=2", "a=1"},
        {{"x+y<=4", "x>=1", "y>=a"}, std::nullopt, "triangle", "a<3"},
        {{"kx-y+1>=0", "x>=0", "y>=0", "x+y<=4"}, "x+y", "max=3", "k=-1/3"},
        {{"kx-y+1>=0", "x>=0", "y>=0", "x+y<=4"}, "x+y", "max-infinite", "k=-1或k>-1/4"},
        {{"kx-y+1>=0", "x>=0", "y>=0", "x+y<=4"}, "x+y", "area=4", "k=1/8"},
        {{"x+y-2<=0", "x-2y-2<=0", "2x-y+2>=0"}, "y-ax", "max-only-at=(0,2)", "-1<a<2"},
        {{"x+y-2<=0", "x-2y-2<=0", "2x-y+2>=0"}, "y-ax", "min=-4", "a=-1或a=2"},
        // The area (a²+2a+1)/2 − … of x,y ≥ 0 under y ≤ −x + a: a²/2 = 1 at a = √2.
        {{"x+y<=a", "x>=0", "y>=0"}, std::nullopt, "area=1", "a=√2"},
        {{"x+y<=a", "x>=0", "y>=0", "x-y<=1"}, std::nullopt, "quadrilateral", "a>1"},
        {{"y<=kx+1", "y>=0", "x>=0", "x<=2"}, std::nullopt, "bounded", "k 为任意实数"},
        {{"x+y<=4", "x>=1", "y>=a"}, std::nullopt, "shape=5", "不存在这样的 a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.condition);
        Problem problem;
        problem.constraints = c.rows;
        problem.objective = c.objective;
        problem.when = {c.condition};
        const ProblemOutcome outcome = SolveProblem(problem);
        ASSERT_TRUE(outcome.ok()) << outcome.FirstError();
        // Fatal, because the next line indexes the list.
        ASSERT_EQ(outcome.answer.when.size(), 1u);
        EXPECT_EQ(outcome.answer.when[0].text, c.answer);
    }
}

// The reader accepts capitals, spaces, full-width signs, fractions, decimals and exponents.
// "triangle" is a name for a corner count, so it shares its kind with "shape = 5".
TEST(ConditionValues, ReadsTheConditionsAsTyped) {
    struct Case {
        const char* text;
        Kind kind;
    };
    const Case cases[] = {
        {"nonempty", Kind::Nonempty},       {"BOUNDED", Kind::Bounded},
        {"triangle", Kind::CornerCount},        {"shape = 5", Kind::CornerCount},
        {"max=3/2", Kind::MaxValue},        {"min＝-0.5", Kind::MinValue},
        {"area=1e1", Kind::Area},           {"max-infinite", Kind::MaxInfinite},
        {"max-at=(1,2)", Kind::MaxAt},      {"min-at=（1/2，-3）", Kind::MinAt},
        {"max-only-at=(0,2)", Kind::MaxOnlyAt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const ParameterConditionReading reading = ReadParameterCondition(c.text);
        ASSERT_TRUE(reading.condition.has_value()) << reading.reason;
        EXPECT_EQ(reading.condition->kind, c.kind);
    }
    // The kind alone would not show that the full-width brackets and comma were split in the right
    // place, so a coordinate is checked as well.
    EXPECT_EQ(ReadParameterCondition("min-at=（1/2，-3）").condition->x, mpq_class(1, 2));
    // Refused are a missing or non-numeric value, a shape with fewer than three corners, a point
    // without exactly two coordinates, an unclosed bracket and an unknown word.
    for (const char* bad : {"", "max", "max=a", "shape=2", "max-at=(1)", "max-at=(1,2,3)",
                            "area=(1", "nothing"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(ReadParameterCondition(bad).condition.has_value());
    }
}

} // namespace
