/*
 * Checks the discussion of a region whose rows, and possibly objective, depend on a parameter.
 * Random problems are discussed once as a whole; CheckAgainstInstance then finds the piece that
 * holds a given value, puts the value into the rows and compares shape, corners, area and optima
 * with an ordinary exact solve. Contains and SamePoints serve that comparison. Two exam problems
 * fix the printed sentences through SolveProblem, and the last test fixes how roots and quotients
 * are written.
 */
#include "optimise/parametric_region.h"

#include "optimise/solve_problem.h"
#include "random_rows.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using Kind = ParametricOptimum::Kind;

/// Whether t lies in the piece.
bool Contains(const DiscussionPiece& piece, const mpq_class& t) {
    // A missing end means that the piece is unbounded on that side, so no comparison is made
    // there.
    if (piece.from) {
        RealRoot from = *piece.from;
        const int c = Compare(from, t);
        // A positive c puts the lower end above t. Zero means t is the end itself, which counts
        // only if the piece is closed there: a piece 1≤t<3 holds 1 but not 3.
        if (c > 0 || (c == 0 && !piece.closedFrom))
            return false;
    }
    if (piece.to) {
        RealRoot to = *piece.to;
        const int c = Compare(to, t);
        if (c < 0 || (c == 0 && !piece.closedTo))
            return false;
    }
    return true;
}

// The lists are taken by value so that sorting leaves the caller's order alone. Sorting first
// makes the result independent of the order in which each side lists its corners.
bool SamePoints(std::vector<ExactPoint> l, std::vector<ExactPoint> r) {
    const auto less = [](const ExactPoint& p, const ExactPoint& q) {
        return p.x < q.x || (p.x == q.x && p.y < q.y);
    };
    std::sort(l.begin(), l.end(), less);
    std::sort(r.begin(), r.end(), less);
    if (l.size() != r.size())
        return false;
    for (std::size_t i = 0; i < l.size(); ++i)
        if (l[i].x != r[i].x || l[i].y != r[i].y)
            return false;
    return true;
}

/// The discussion's piece holding t against the problem solved anew at t by the ordinary
/// region numbers and exact solve: shape, corners, area and both optimum values.
void CheckAgainstInstance(const ParametricProblem& problem, const Discussion& discussion,
                          const mpq_class& t) {
    SCOPED_TRACE("t=" + t.get_str());
    std::vector<ExactInequality> rows;
    bool empty = false;
    for (const ParametricRow& row : problem.rows) {
        const ExactInequality at = row.At(t);
        // A row that loses both coefficients says only 0≤C or 0≥C. At t=0, tx≤1 becomes 0≤1 and
        // can be dropped, while tx≥1 becomes 0≥1 and empties the region.
        if (sgn(at.A) == 0 && sgn(at.B) == 0)
            empty = empty || !(at.relation == Relation::LessEqual ? sgn(at.C) >= 0
                                                                  : sgn(at.C) <= 0);
        else
            rows.push_back(at);
    }
    const DiscussionPiece* piece = nullptr;
    for (const DiscussionPiece& p : discussion.pieces)
        if (Contains(p, t)) {
            // The search goes on after a hit so that overlapping pieces are caught. A failed
            // ASSERT leaves just this function, and the caller goes on to its next value.
            ASSERT_EQ(piece, nullptr) << "two pieces hold t";
            piece = &p;
        }
    ASSERT_NE(piece, nullptr);
    // The contradictory row was not added to rows, so a solve of rows would miss it; the shape has
    // to be settled here.
    if (empty) {
        EXPECT_EQ(piece->shape, RegionShape::Empty);
        return;
    }
    const RegionNumbers numbers = RegionNumbersOfLines(rows, 0);
    ASSERT_EQ(piece->shape, numbers.shape);
    std::vector<ExactPoint> corners;
    for (const FunctionPoint& f : piece->corners) {
        // Corner coordinates are functions of t, so each must be defined at t before it is
        // evaluated.
        ASSERT_TRUE(f[0].DefinedAt(t) && f[1].DefinedAt(t));
        corners.push_back({f[0].At(t), f[1].At(t)});
    }
    EXPECT_TRUE(SamePoints(corners, numbers.corners));
    ASSERT_EQ(piece->area.has_value(), numbers.area.has_value());
    if (numbers.area) {
        EXPECT_EQ(piece->area->At(t), *numbers.area);
    }
    if (!problem.objective || numbers.shape == RegionShape::Empty)
        return;
    ExactProblem solve;
    for (std::size_t i = 0; i < rows.size(); ++i)
        solve.rows.push_back({rows[i], static_cast<int>(i)});
    solve.objective = problem.objective->At(t);
    // An objective can lose both variables at one value: x-tx is 0 at t=1. Every point of the
    // region is then optimal, so the table must say Everywhere.
    if (sgn(solve.objective.a) == 0 && sgn(solve.objective.b) == 0) {
        EXPECT_EQ(piece->maximum.kind, Kind::Everywhere);
        return;
    }
    const ExactSolution s = SolveExact(solve);
    for (const auto& [got, want] : {std::pair{&piece->maximum, &s.maximum},
                                    std::pair{&piece->minimum, &s.minimum}}) {
        // Existence is compared first because the values are read only where an optimum exists.
        ASSERT_EQ(got->kind != Kind::None, want->exists);
        if (want->exists) {
            EXPECT_EQ(got->value.At(t), want->value);
        }
    }
}

ParametricProblem RandomParametricProblem(std::mt19937& random) {
    std::uniform_int_distribution<int> rate(-2, 2), pick(0, 2);
    ParametricProblem problem;
    for (const ExactInequality& row : RandomRows(random, false)) {
        ParametricRow r{row, 0, 0, 0};
        // About one row in three moves with t, in one or two of its numbers.
        if (pick(random) == 0) {
            // A drawn rate can be 0, so a row picked here may still end up independent of t.
            r.rateA = rate(random);
            r.rateC = rate(random);
        } else if (pick(random) == 0) {
            r.rateB = rate(random);
        }
        problem.rows.push_back(r);
    }
    ParametricObjective objective;
    objective.base = {rate(random), rate(random), 0};
    objective.rate = {pick(random) == 0 ? rate(random) : 0, 0, 0};
    // This keeps the objective from being constant at t=0; at other values it may still become so,
    // which CheckAgainstInstance handles.
    if (sgn(objective.base.a) == 0 && sgn(objective.base.b) == 0)
        objective.base.b = 1;
    problem.objective = objective;
    return problem;
}

TEST(ParametricRegion, EveryPieceAgreesWithTheProblemSolvedAtEachValue) {
    std::mt19937 random(20261218);
    int discussed = 0;
    for (int round = 0; round < 60; ++round) {
        const ParametricProblem problem = RandomParametricProblem(random);
        const Discussion discussion = DiscussProblem(problem);
        if (discussion.refusal)
            continue; // an irrational value where the answer degenerates: refused, not guessed
        ++discussed;
        std::vector<mpq_class> values;
        // Quarter steps from -4 to 4 probe the pieces independently of where the discussion puts
        // its borders.
        for (int k = -16; k <= 16; ++k)
            values.push_back(mpq_class(k, 4));
        // Mistakes gather at borders, so a rational end is tested with a neighbour on each side:
        // an end at 3 adds 2.999, 3 and 3.001. An irrational end has no exact mpq value to test.
        for (const DiscussionPiece& piece : discussion.pieces)
            for (const std::optional<RealRoot>& end : {piece.from, piece.to})
                if (end && end->Rational())
                    for (int step : {-1, 0, 1})
                        values.push_back(end->lo + mpq_class(step, 1000));
        for (mpq_class& t : values) {
            // mpq_class(2, 4) stays 2/4 until it is reduced, and GMP expects lowest terms when
            // comparing and calculating.
            t.canonicalize();
            CheckAgainstInstance(problem, discussion, t);
        }
    }
    // Refused problems are skipped, so without this floor the test could pass with nothing
    // compared.
    EXPECT_GT(discussed, 25);
}

/// Exam problems worked by hand.
TEST(ParametricRegion, ExamProblems) {
    struct Case {
        std::vector<std::string> rows;
        std::optional<std::string> objective;
        std::vector<std::string> lines;
    };
    // In the first problem the legs at the corner (1,a) are both 3-a long, so the area is (3-a)²/2
    // = a²/2-3a+9/2, which shrinks to 0 at a=3.
    const Case cases[] = {
        {{"x+y<=4", "x>=1", "y>=a"},
         std::nullopt,
         {"x+y<=4", "x>=1", "y>=a", "含参数 a，按 a 的取值分类讨论：",
          "  当 a<3 时，可行域是三角形，顶点 (1,a)，(-a+4,a)，(1,3)，面积为 a²/2-3a+9/2。",
          "  当 a=3 时，可行域是点，顶点 (1,3)，面积为 0。", "  当 a>3 时，可行域是空集。"}},
        {{"x+y<=a", "x>=0", "y>=0"},
         "2x+y",
         {"含参数 a，按 a 的取值分类讨论：", "  当 a<0 时，可行域是空集。",
          "  当 a=0 时，可行域是点，顶点 (0,0)，面积为 0；最大值在点(0,0)处取得，z=0；最小值在点(0,0)处取得，z=0。",
          "  当 a>0 时，可行域是三角形，顶点 (0,0)，(a,0)，(0,a)，面积为 a²/2；最大值在点(a,0)处取得，z=2a；最小值在点(0,0)处取得，z=0。"}},
    };
    for (const Case& c : cases) {
        Problem problem;
        problem.constraints = c.rows;
        problem.objective = c.objective;
        const ProblemOutcome outcome = SolveProblem(problem);
        ASSERT_TRUE(outcome.ok()) << outcome.FirstError();
        std::vector<std::string> lines;
        // A problem with an objective opens with its answer sentence, one without opens with its
        // rows; the discussion lines follow in both cases.
        if (outcome.answer.solved)
            lines.push_back(outcome.answer.sentence);
        else
            lines = outcome.answer.constraints;
        lines.insert(lines.end(), outcome.answer.discussionLines.begin(),
                     outcome.answer.discussionLines.end());
        EXPECT_EQ(lines, c.lines);
    }
}

TEST(ParametricRegion, RootsAreWrittenExactly) {
    // t² − 2t − 1: 1 ± √2.
    const std::optional<std::vector<RealRoot>> roots = RealRoots(Polynomial({-1, -2, 1}));
    ASSERT_TRUE(roots.has_value());
    ASSERT_EQ(roots->size(), 2u);
    EXPECT_EQ(RootValueText((*roots)[0]).value_or("?"), "1-√2");
    EXPECT_EQ(RootValueText((*roots)[1]).value_or("?"), "1+√2");
    // (2t − 1)(t² − 3)(t + 4): rational roots found by the test, the rest isolated.
    const Polynomial p = Polynomial({-1, 2}) * Polynomial({-3, 0, 1}) * Polynomial({4, 1});
    const std::optional<std::vector<RealRoot>> mixed = RealRoots(p);
    ASSERT_TRUE(mixed.has_value());
    std::vector<std::string> texts;
    for (const RealRoot& r : *mixed)
        texts.push_back(RootValueText(r).value_or("?"));
    // Roots are expected in ascending order, whatever the order of the factors. A root without a
    // text would appear as "?" and fail the comparison.
    EXPECT_EQ(texts, (std::vector<std::string>{"-4", "-√3", "1/2", "√3"}));
    EXPECT_EQ(RationalFunctionText(RationalFunction(Polynomial({0, 3}), Polynomial({1, 1})), 'a'),
              "3a/(a+1)");
    // The brackets matter: -1/2k could be read as -1/2 times k.
    EXPECT_EQ(RationalFunctionText(RationalFunction(Polynomial({-1}), Polynomial({0, 2})), 'k'),
              "-1/(2k)");
}

} // namespace
