/*
 * Pins down how an objective with one parameter letter is read and how its optima are tabulated
 * over all values of that letter. Fixed texts check the reading, and an exam problem worked by
 * hand checks the pieces and their wording. A randomized test then solves each problem anew at
 * sample values: Samples picks the values from a piece, SolveRows answers there, and Disagreement
 * compares that answer with the table. An empty string from Disagreement means that the two agree,
 * and any other string is the reason printed on failure.
 */
#include "optimise/parametric_objective.h"

#include "random_rows.h"

#include <gtest/gtest.h>

namespace {

using Kind = ParametricOptimum::Kind;

TEST(ParametricObjective, ReadsTheParameterWhereverItStands) {
    struct Case {
        const char* text;
        char letter;
        // The objective at a value t is base + t·rate, number by number. "2(a-1)x+y" expands to
        // -2x+y plus a·2x, hence base {-2, 1, 0} and rate {2, 0, 0}.
        ExactObjective base, rate;
    };
    const Case cases[] = {
        {"ax+y", 'a', {0, 1, 0}, {1, 0, 0}},
        {"x+ay", 'a', {1, 0, 0}, {0, 1, 0}},
        {"(a+1)x-2y", 'a', {1, -2, 0}, {1, 0, 0}},
        {"y-ax", 'a', {0, 1, 0}, {-1, 0, 0}},
        {"kx+2ky+k", 'k', {0, 0, 0}, {1, 2, 1}},
        {"mx/2+y-3", 'm', {0, 1, -3}, {mpq_class(1, 2), 0, 0}},
        {"t*x+(2-t)*y", 't', {0, 2, 0}, {1, -1, 0}},
        {"2(a-1)x+y", 'a', {-2, 1, 0}, {2, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_EQ(ParameterLetter(c.text), c.letter);
        const std::optional<ParametricObjective> read = ReadParametricObjective(c.text, c.letter);
        ASSERT_TRUE(read.has_value());
        for (const auto& [got, want] :
             {std::pair{read->base, c.base}, std::pair{read->rate, c.rate}}) {
            EXPECT_EQ(got.a, want.a);
            EXPECT_EQ(got.b, want.b);
            EXPECT_EQ(got.constant, want.constant);
        }
    }
}

TEST(ParametricObjective, RefusesWhatIsNotLinearInOneParameter) {
    struct Case {
        const char* text;
        bool letterFound; ///< one parameter letter is there, but the reading fails
    };
    // In the long text, a³-3a²+2a stands before x. It is 0 at a=0, 1 and 2, so a reader that
    // judged linearity from those three values would wrongly accept it. "ax+by" offers two letters
    // and so no single parameter, while "ex+y" and "zx+y" show that e and z do not count as one.
    const Case cases[] = {
        {"a*a*x+y", true}, {"x/a+y", true},   {"a*a*a*x-3*a*a*x+2*a*x+y", true},
        {"a", true},       {"ax+y<=3", true}, {"ax+by", false},
        {"2x+y", false},   {"ex+y", false},   {"zx+y", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<char> letter = ParameterLetter(c.text);
        EXPECT_EQ(letter.has_value(), c.letterFound);
        // Texts without a single parameter letter are finished at the check above; there is no
        // letter to read them with.
        if (letter) {
            EXPECT_FALSE(ReadParametricObjective(c.text, *letter).has_value());
        }
    }
}

TEST(ParametricObjective, ParameterValues) {
    EXPECT_EQ(ReadParameterValue("a=2")->value, 2);
    EXPECT_EQ(ReadParameterValue("k=-1/2")->value, mpq_class(-1, 2));
    EXPECT_EQ(ReadParameterValue("A=0.25")->value, mpq_class(1, 4));
    EXPECT_EQ(ReadParameterValue("A=0.25")->letter, 'a');
    // These lack a value or a letter, name two letters or the variable x, give something other
    // than a number, carry trailing text, or divide by zero.
    for (const char* bad : {"a", "a=", "=2", "ab=2", "x=2", "a=b", "a=2x", "a=1/0"})
        EXPECT_FALSE(ReadParameterValue(bad).has_value()) << bad;
}

/// The classic exam question: x+y−2≤0, x−2y−2≤0, 2x−y+2≥0 and z = y − ax. Its maximum is
/// reached at more than one point exactly for a = −1 or a = 2, and only at (0,2) for
/// −1 < a < 2.
TEST(ParametricObjective, AnswersTheExamQuestions) {
    // Constants stand on the right, so 2x-y+2≥0 is entered as 2x-y≥-2.
    const std::vector<ExactInequality> rows = {{1, 1, 2, Relation::LessEqual},
                                               {1, -2, 2, Relation::LessEqual},
                                               {2, -1, -2, Relation::GreaterEqual}};
    const std::optional<ParametricObjective> z = ReadParametricObjective("y-ax", 'a');
    ASSERT_TRUE(z.has_value());
    const std::vector<ParametricPiece> pieces = SolveParametric(rows, *z);
    std::vector<std::string> manyMaxima, ranges;
    for (const ParametricPiece& piece : pieces) {
        ranges.push_back(PieceRangeText(piece, 'a'));
        if (piece.maximum.kind == Kind::Segment)
            manyMaxima.push_back(PieceRangeText(piece, 'a'));
    }
    // The corners (2,0), (0,2) and (-2,-2) give z = -2a, 2 and 2a-2. The first two tie for the
    // maximum at a=-1, the last two at a=2, and each tie makes a whole edge optimal.
    EXPECT_EQ(manyMaxima, (std::vector<std::string>{"a=-1", "a=2"}));
    // The joint table also splits where only the minimum changes; the maximum on its own
    // stays at (0,2) for −1 < a < 2.
    const std::vector<ParametricPiece> maxima = PiecesOf(pieces, true);
    // The split to be merged away is at a=1/2: there the minimum passes from (-2,-2) to (2,0),
    // both giving z=-1, while the maximum stays at 2.
    std::vector<std::string> onlyAtTop;
    for (const ParametricPiece& piece : maxima)
        if (piece.maximum.kind == Kind::Point && piece.maximum.points[0].x == 0 &&
            piece.maximum.points[0].y == 2) {
            onlyAtTop.push_back(PieceRangeText(piece, 'a'));
            EXPECT_EQ(ParametricOptimumText(piece.maximum, piece, 'a'), "在点(0,2)处取得，z=2");
        }
    EXPECT_EQ(onlyAtTop, (std::vector<std::string>{"-1<a<2"}));
    // The first piece is a<-1, where -2a is the largest corner value: a=-3 gives 6 against 2 and
    // -8. The piece after it is the single value a=-1.
    EXPECT_EQ(ParametricOptimumText(pieces.front().maximum, pieces.front(), 'a'),
              "在点(2,0)处取得，z=-2a");
    EXPECT_EQ(ParametricOptimumText(pieces[1].maximum, pieces[1], 'a'),
              "在连接点(2,0)和点(0,2)的线段上取得（有无穷多个最优解），z=2");
}

bool Same(const ExactPoint& a, const ExactPoint& b) {
    return a.x == b.x && a.y == b.y;
}

/// Whether the solver's answer at one value of the parameter is the table's answer there.
std::string Disagreement(const ParametricOptimum& table, const ExactOptimum& solved,
                         const ExactObjective& at, const mpq_class& t) {
    const mpq_class value = table.valueBase + table.valueRate * t;
    // None and Everywhere return at once; the kinds with a definite place break out and must also
    // match the value after the switch.
    switch (table.kind) {
    case Kind::None:
        return solved.exists ? "the solver finds an optimum" : "";
    case Kind::Everywhere:
        return sgn(at.a) == 0 && sgn(at.b) == 0 ? "" : "the objective is not constant";
    case Kind::Point:
        if (!solved.exists || solved.infinitelyMany || !Same(solved.points[0], table.points[0]))
            return "not the only optimum at the table's point";
        break;
    case Kind::Segment:
        // z is linear, so equal optimal values at both ends make everything between them optimal
        // too, and no inner point has to be tried.
        if (!solved.exists || !solved.infinitelyMany || at.Value(table.points[0]) != solved.value ||
            at.Value(table.points[1]) != solved.value)
            return "the segment's ends are not both optimal";
        break;
    case Kind::Ray:
    case Kind::Line:
        // One optimal point is enough if z does not change along the direction, which is what the
        // zero sum says. For z=x-y and direction (1,1) the sum is 1-1=0.
        if (!solved.exists || !solved.infinitelyMany || at.Value(table.points[0]) != solved.value ||
            sgn(mpq_class(at.a * table.direction.x + at.b * table.direction.y)) != 0)
            return "z is not optimal and level along the table's ray or line";
        break;
    }
    return solved.value == value ? "" : "the value differs";
}

/// Values inside a piece and at its closed ends.
std::vector<mpq_class> Samples(const ParametricPiece& piece) {
    // Returning here keeps the closed-end pushes below from adding the same value twice.
    if (piece.Single())
        return {*piece.from};
    std::vector<mpq_class> samples;
    if (piece.from && piece.to) {
        // For a piece from -1 to 2 the width is 3 and the samples are -0.997, 0, 0.5 and 1.997, so
        // a misplaced end shows up close to it.
        const mpq_class width = *piece.to - *piece.from;
        for (const mpq_class& f :
             {mpq_class(1, 1000), mpq_class(1, 3), mpq_class(1, 2), mpq_class(999, 1000)})
            samples.push_back(*piece.from + width * f);
    } else if (piece.from) {
        for (const mpq_class& d : {mpq_class(1, 1000), mpq_class(1), mpq_class(1000)})
            samples.push_back(*piece.from + d);
    } else if (piece.to) {
        for (const mpq_class& d : {mpq_class(1, 1000), mpq_class(1), mpq_class(1000)})
            samples.push_back(*piece.to - d);
    } else {
        samples = {-1000, -1, 0, 1, 1000};
    }
    // An open end belongs to the neighbouring piece, which may have another answer there, so it is
    // left for that piece to sample.
    if (piece.from && piece.closedFrom)
        samples.push_back(*piece.from);
    if (piece.to && piece.closedTo)
        samples.push_back(*piece.to);
    return samples;
}

/// Random small problems and objectives linear in a parameter: the pieces cover the line
/// once, neighbours differ, and the solver agrees with the table at values inside every
/// piece and at its closed ends.
TEST(ParametricObjective, TableAgreesWithSolvingAtSampleValues) {
    // The fixed seed makes the trial number in a failure message reproducible with the same
    // standard library. Adding or reordering draws changes the problems that follow.
    std::mt19937 random(11);
    std::uniform_int_distribution<int> coefficient(-2, 2);
    for (int trial = 0; trial < 400; ++trial) {
        const std::vector<ExactInequality> rows = RandomRows(random, true);
        ParametricObjective z;
        z.base = {coefficient(random), coefficient(random), coefficient(random)};
        z.rate = {coefficient(random), coefficient(random), coefficient(random)};
        // With both of these rates 0 the parameter would just shift z and the optimal place could
        // not depend on it, so one is forced to 1.
        if (sgn(z.rate.a) == 0 && sgn(z.rate.b) == 0)
            z.rate.a = 1;
        const std::vector<ParametricPiece> pieces = SolveParametric(rows, z);
        ASSERT_FALSE(pieces.empty());
        // An unbounded first start and last end, together with the matching shared ends checked
        // below, are what make the pieces cover the whole line.
        EXPECT_FALSE(pieces.front().from.has_value());
        EXPECT_FALSE(pieces.back().to.has_value());
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const ParametricPiece& piece = pieces[i];
            if (i + 1 < pieces.size()) {
                const ParametricPiece& next = pieces[i + 1];
                ASSERT_TRUE(piece.to && next.from);
                EXPECT_EQ(*piece.to, *next.from);
                EXPECT_NE(piece.closedTo, next.closedFrom) << "the shared end belongs to one piece";
                // One of the two optima may stay in place across a border, as the maximum does at
                // a=1/2 in the exam problem; it is a fault of the table only if both do.
                EXPECT_FALSE(piece.maximum.SamePlace(next.maximum) &&
                             piece.minimum.SamePlace(next.minimum))
                    << "neighbours with the same answer are joined";
            }
            for (const mpq_class& t : Samples(piece)) {
                const ExactObjective at = z.At(t);
                const ExactSolution solved = SolveRows(rows, at);
                const std::string max = Disagreement(piece.maximum, solved.maximum, at, t);
                const std::string min = Disagreement(piece.minimum, solved.minimum, at, t);
                ASSERT_TRUE(max.empty() && min.empty())
                    << "trial " << trial << " at t=" << t.get_str() << ": maximum " << max
                    << "; minimum " << min;
            }
        }
    }
}

} // namespace
