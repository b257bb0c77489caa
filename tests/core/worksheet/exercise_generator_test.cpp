// The worksheet generator: every kind at every level gives the answer its kind asks for, within
// the level's limits, and the same seed gives the same exercises.

#include "model/exact_inequality.h"
#include "model/relation.h"
#include "model/objective_kind.h"
#include "model/problem_file.h"
#include "optimise/region_numbers.h"
#include "worksheet/exercise_key.h"
#include "worksheet/seeded_random.h"
#include "worksheet/worksheet_description.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {
// A small number keeps the run short, since every exercise is solved and checked for each kind and
// level.
constexpr int kExercisesPerKind = 4;

mpz_class WholeScale(const ExactInequality& row) {
    mpz_class scale = 1;
    // Builds the least common multiple of the three denominators: for x/2+y/3≤1 these are 2, 3 and
    // 1, which gives 6, and multiplying by 6 leaves the whole numbers 3, 2 and 6.
    for (const mpq_class* v : {&row.A, &row.B, &row.C})
        mpz_lcm(scale.get_mpz_t(), scale.get_mpz_t(), v->get_den_mpz_t());
    // Zero is the neutral start for a greatest common divisor, so the first nonzero number sets it
    // and zero coefficients leave it alone. It stays 0 only if all three are zero, which is why
    // that case is kept away from the division.
    mpz_class common = 0;
    for (const mpq_class* v : {&row.A, &row.B, &row.C}) {
        const mpq_class scaled = *v * scale;
        mpz_gcd(common.get_mpz_t(), common.get_mpz_t(), scaled.get_num_mpz_t());
    }
    return common == 0 ? scale : mpz_class(scale / common);
}

/// What the kind asks for, read from the key's answer.
void ExpectKindAnswer(const Exercise& exercise, const ProblemAnswer& answer) {
    // A missing optimum reads as "none", which equals no face name used below, so the cases can
    // compare without testing for a value first.
    const auto face = [](const std::optional<OptimumAnswer>& optimum) {
        return optimum ? optimum->face : std::string("none");
    };
    // The optimum is checked only as far as the kind promises: an integer exercise needs a single
    // best point for the maximum, and its minimum is left open.
    switch (exercise.kind) {
    case ExerciseKind::Real:
        EXPECT_EQ(face(answer.minimum), "point");
        EXPECT_EQ(face(answer.maximum), "point");
        break;
    case ExerciseKind::Integer:
        EXPECT_TRUE(answer.integer);
        EXPECT_EQ(face(answer.maximum), "point");
        break;
    case ExerciseKind::Edge:
        EXPECT_TRUE(face(answer.minimum) == "segment" || face(answer.maximum) == "segment");
        break;
    case ExerciseKind::Ray:
        // On truth values, != means exactly one of the two. Together with the next line it says
        // that one optimum is a ray and the other does not exist.
        EXPECT_TRUE((face(answer.minimum) == "ray") != (face(answer.maximum) == "ray"));
        EXPECT_TRUE(!answer.minimum || !answer.maximum);
        break;
    case ExerciseKind::Strict:
        // The maximum must be missing because it is approached and not reached; an objective that
        // simply grows without end would leave the supremum empty and fail.
        EXPECT_FALSE(answer.maximum);
        EXPECT_TRUE(answer.supremum);
        break;
    case ExerciseKind::Slope:
    case ExerciseKind::Distance:
    case ExerciseKind::Abs:
        // The answer's kind is compared as text with the exercise kind's name, so these three
        // names have to stay the same on both sides.
        EXPECT_EQ(answer.kind, std::string(ExerciseKindName(exercise.kind)));
        EXPECT_TRUE(answer.minimum && answer.maximum);
        break;
    case ExerciseKind::Parameter:
        EXPECT_FALSE(answer.parametric.empty());
        break;
    case ExerciseKind::Area:
    case ExerciseKind::Points:
        // Needed before the next line reads the region. In a helper, ASSERT leaves the helper
        // only, and the calling test goes on with the same exercise.
        ASSERT_TRUE(answer.region);
        EXPECT_TRUE(answer.region->bounded);
        break;
    }
}

void ExpectWithinLimits(const Exercise& exercise, const LevelLimits& limits) {
    for (const std::string& text : exercise.rows) {
        const ExactInequalityParse parse = ParseExactInequality(text);
        ASSERT_EQ(parse.status, 0) << text;
        // A membership row parses with status 0 but has no line, so it has no coefficients to hold
        // against the limits.
        if (!parse.row) continue;
        const mpz_class scale = WholeScale(*parse.row);
        EXPECT_LE(abs(mpq_class(parse.row->A * scale)), limits.maxRowCoefficient) << text;
        EXPECT_LE(abs(mpq_class(parse.row->B * scale)), limits.maxRowCoefficient) << text;
        EXPECT_LE(abs(mpq_class(parse.row->C * scale)), limits.maxRowConstant) << text;
    }
    // The corners come from the rows alone, so this also covers exercises without an objective. A
    // corner such as (5/2,3/2) has denominator 2 in both coordinates, and that must not exceed the
    // level's limit.
    for (const ExactPoint& corner : RegionNumbersOf(exercise.rows).corners) {
        for (const mpq_class* v : {&corner.x, &corner.y}) {
            EXPECT_GE(*v, limits.cornerLow);
            EXPECT_LE(*v, limits.cornerHigh);
            EXPECT_LE(v->get_den(), limits.maxDenominator);
        }
    }
    if (!exercise.objective) return;
    const ParsedObjective objective = ParseObjective(*exercise.objective);
    if (objective.status != 0) return; // a parameter: read by the parametric answer
    const int m = limits.maxObjectiveCoefficient;
    switch (objective.kind) {
    case ObjectiveKind::Linear:
        EXPECT_LE(abs(objective.a), m);
        EXPECT_LE(abs(objective.b), m);
        break;
    case ObjectiveKind::Abs:
        EXPECT_LE(abs(objective.a), m);
        EXPECT_LE(abs(objective.b), m);
        // The constant inside the bars is held to the limit for row constants, while a linear
        // objective's constant is not checked here.
        EXPECT_LE(abs(objective.constant), limits.maxRowConstant);
        break;
    case ObjectiveKind::Slope:
    case ObjectiveKind::Distance:
        // These two numbers may lie up to 2 outside the range allowed for corners, on either side.
        for (const mpq_class* v : {&objective.p, &objective.q}) {
            EXPECT_GE(*v, limits.cornerLow - 2);
            EXPECT_LE(*v, limits.cornerHigh + 2);
        }
        break;
    }
}

// The parameter is the level. The class has no state of its own, so the tests share nothing.
class EveryKindAtLevel : public testing::TestWithParam<int> {};

TEST_P(EveryKindAtLevel, GivesItsKindsAnswerWithinTheLevelsLimits) {
    const LevelLimits limits = LimitsOfLevel(GetParam());
    for (ExerciseKind kind : kEveryExerciseKind) {
        // Asking for one kind at a time ensures that each kind is really produced. The fixed seed
        // makes every run check the same exercises.
        const WorksheetRequest request{kExercisesPerKind, 20261218, {kind}, GetParam()};
        for (const Exercise& exercise : GenerateWorksheet(request)) {
            // The trace holds the complete problem file, so a failing exercise can be solved again
            // from the message alone.
            SCOPED_TRACE(std::string(ExerciseKindName(kind)) + ": " +
                         WriteProblemFile(ExerciseProblemFile(exercise)));
            EXPECT_EQ(exercise.kind, kind);
            const ExerciseKey key = KeyOf(exercise);
            // The answer is filled in properly only for an accepted problem, so the checks on it
            // must not run after a refusal.
            ASSERT_TRUE(key.outcome.ok()) << key.outcome.FirstError();
            ExpectKindAnswer(exercise, key.outcome.answer);
            ExpectWithinLimits(exercise, limits);
            EXPECT_FALSE(exercise.question.empty());
            EXPECT_LT(exercise.box.xmin, exercise.box.xmax);
            EXPECT_LT(exercise.box.ymin, exercise.box.ymax);
        }
    }
}

// Each level runs as a test of its own, so a failure at one does not hide the others.
INSTANTIATE_TEST_SUITE_P(Levels, EveryKindAtLevel, testing::Values(1, 2, 3));

// An integer exercise asks for whole numbers where rounding the real optimum would mislead.
TEST(ExerciseGenerator, IntegerOptimumIsNotTheRoundedRealOne) {
    const WorksheetRequest request{6, 99, {ExerciseKind::Integer}, 2};
    for (const Exercise& exercise : GenerateWorksheet(request)) {
        // Dropping the membership row turns the exercise into the same problem over the reals. The
        // check on the sizes below makes sure there was one to drop, as otherwise both solves
        // would be the same.
        std::vector<std::string> realRows;
        for (const std::string& row : exercise.rows)
            if (row.find("\u2208") == std::string::npos) realRows.push_back(row);
        ASSERT_NE(realRows.size(), exercise.rows.size());
        Problem real;
        real.constraints = realRows;
        real.objective = exercise.objective;
        const ProblemOutcome realOutcome = SolveProblem(real);
        const ProblemOutcome wholeOutcome = SolveProblem(KeyProblem(exercise));
        ASSERT_TRUE(realOutcome.answer.maximum && wholeOutcome.answer.maximum);
        // The first listed point stands for the maximum. Its coordinates are exact text, so they
        // become fractions without passing through a double.
        const auto& r = realOutcome.answer.maximum->pointsExact[0];
        const auto& w = wholeOutcome.answer.maximum->pointsExact[0];
        const mpq_class rx(r[0]), ry(r[1]);
        EXPECT_FALSE(rx.get_den() == 1 && ry.get_den() == 1) << "the real optimum is whole";
        // Brute force over the nearest whole points: the rounded one is not the optimum.
        const auto nearest = [](const mpq_class& v) {
            // Adding one half and taking the floor rounds to the nearest whole number, with halves
            // going up: 2.5 gives 3 and -2.5 gives -2.
            return mpz_class(floor(mpf_class(v + mpq_class(1, 2))));
        };
        // One differing coordinate is enough. If the real optimum were (5/2,3/2), rounding would
        // give (3,2), and only that exact pair would fail.
        EXPECT_FALSE(mpq_class(w[0]) == nearest(rx) && mpq_class(w[1]) == nearest(ry));
    }
}

/// The whole points of the plot's box that satisfy every row with a line, by substitution.
std::vector<std::array<int, 2>> WholePointsByScan(const Exercise& exercise, bool naturals) {
    // Membership rows yield no line and drop out here, so the caller has to say through the flag
    // whether negative coordinates are to be skipped.
    std::vector<ExactInequality> rows;
    for (const std::string& text : exercise.rows)
        if (const auto parse = ParseExactInequality(text); parse.row) rows.push_back(*parse.row);
    std::vector<std::array<int, 2>> points;
    for (int x = exercise.box.xmin; x <= exercise.box.xmax; ++x)
        for (int y = exercise.box.ymin; y <= exercise.box.ymax; ++y) {
            if (naturals && (x < 0 || y < 0)) continue;
            const bool inside = std::all_of(rows.begin(), rows.end(), [&](const ExactInequality& row) {
                // The sign is taken in exact arithmetic, so a point on the line gives precisely 0.
                // For x+y≤4 the point (4,0) gives 4-4=0, which ≤ keeps and < refuses.
                const int side = sgn(row.A * x + row.B * y - row.C);
                switch (row.relation) {
                case Relation::Less: return side < 0;
                case Relation::LessEqual: return side <= 0;
                case Relation::Greater: return side > 0;
                case Relation::GreaterEqual: return side >= 0;
                case Relation::Equal: return side == 0;
                }
                // Reached only for a value that is none of the listed relations; such a row
                // accepts no point.
                return false;
            });
            if (inside) points.push_back({x, y});
        }
    return points;
}

// The whole-number answers held against a scan of the plot's box (which holds the region).
TEST(ExerciseGenerator, WholeNumberAnswersAgreeWithAScanOfThePoints) {
    for (int level = kLowestLevel; level <= kHighestLevel; ++level) {
        const WorksheetRequest request{8, 5, {ExerciseKind::Integer, ExerciseKind::Points}, level};
        for (const Exercise& exercise : GenerateWorksheet(request)) {
            SCOPED_TRACE(WriteProblemFile(ExerciseProblemFile(exercise)));
            const ProblemAnswer answer = KeyOf(exercise).outcome.answer;
            const bool integer = exercise.kind == ExerciseKind::Integer;
            // The integer exercises are scanned over x≥0 and y≥0 only, while the counted points
            // may lie anywhere in the box.
            const auto points = WholePointsByScan(exercise, integer);
            // A counting exercise has no optimum to compare, so it ends here. The count is text in
            // the answer and is compared as such.
            if (!integer) {
                ASSERT_TRUE(answer.region && answer.region->count);
                EXPECT_EQ(*answer.region->count, std::to_string(points.size()));
                continue;
            }
            const ParsedObjective objective = ParseObjective(*exercise.objective);
            // The first point seeds both extremes, so an empty scan has to stop the test before it
            // is read.
            ASSERT_FALSE(points.empty());
            mpq_class best = objective.RationalValue(points[0][0], points[0][1]);
            mpq_class least = best;
            for (const auto& p : points) {
                best = std::max(best, objective.RationalValue(p[0], p[1]));
                least = std::min(least, objective.RationalValue(p[0], p[1]));
            }
            ASSERT_TRUE(answer.maximum && answer.minimum);
            // Compared as fractions and not as text, so only the value counts.
            EXPECT_EQ(mpq_class(answer.maximum->exact), best);
            EXPECT_EQ(mpq_class(answer.minimum->exact), least);
        }
    }
}

TEST(ExerciseGenerator, SameSeedSameExercisesAndAnotherSeedOthers) {
    const WorksheetRequest request{22, 7, {}, 2};
    const auto text = [](const WorksheetRequest& r) {
        return WriteWorksheetDescription(DescribeWorksheet(r, GenerateWorksheet(r), WorksheetPlots::Grid));
    };
    // The generator runs afresh on each side, so equality shows that nothing carries over from one
    // call to the next.
    EXPECT_EQ(text(request), text(request));
    WorksheetRequest other = request;
    other.seed = 8;
    EXPECT_NE(text(request), text(other));
}

// The random numbers are fixed bit for bit: SplitMix64's published first outputs, and the
// mapping onto a range at its ends.
TEST(SeededRandom, IsSplitMix64AndMapsOntoWholeRanges) {
    SeededRandom random(0);
    EXPECT_EQ(random.Next(), 0xE220A8397B1DCDAFull);
    EXPECT_EQ(random.Next(), 0x6E789E6AA1B965F4ull);
    SeededRandom again(12345);
    std::set<int> seen;
    // The range has seven values, and the set must end up with all of them, both ends included. As
    // the seed is fixed, the result cannot vary from run to run.
    for (int i = 0; i < 2000; ++i) {
        const int value = again.Between(-3, 3);
        ASSERT_GE(value, -3);
        ASSERT_LE(value, 3);
        seen.insert(value);
    }
    EXPECT_EQ(seen.size(), 7u);
}

TEST(ExerciseKinds, ReadsNamesAndRefusesOthers) {
    struct Case {
        const char* text;
        std::vector<ExerciseKind> kinds;
        const char* errorPart; ///< empty: read
    };
    // The refused texts show how strict the reading is: capitals count, blanks are not trimmed,
    // "all" must stand alone, and a repeated name or an empty place between commas is an error.
    const std::vector<Case> cases = {
        {"real", {ExerciseKind::Real}, ""},
        {"edge,ray,param", {ExerciseKind::Edge, ExerciseKind::Ray, ExerciseKind::Parameter}, ""},
        {"all", std::vector<ExerciseKind>(std::begin(kEveryExerciseKind), std::end(kEveryExerciseKind)), ""},
        {"", {}, "needs one or more"},
        {"real,", {}, "empty item"},
        {",real", {}, "empty item"},
        {"real,,edge", {}, "empty item"},
        {"Real", {}, "not 'Real'"},
        {"all,real", {}, "not 'all'"},
        {"edge,edge", {}, "twice"},
        {"real ", {}, "not 'real '"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const ExerciseKindsReading reading = ReadExerciseKinds(c.text);
        // Compared for refused texts too: after an error the list must be empty, so "edge,edge"
        // may not leave its first item behind.
        EXPECT_EQ(reading.kinds, c.kinds);
        if (*c.errorPart)
            EXPECT_NE(reading.error.find(c.errorPart), std::string::npos) << reading.error;
        else
            EXPECT_TRUE(reading.ok()) << reading.error;
    }
}

TEST(WorksheetDescription, ReadsBackWhatItWrites) {
    const WorksheetRequest request{11, 3, {}, 1};
    const WorksheetDescription written =
        DescribeWorksheet(request, GenerateWorksheet(request), WorksheetPlots::Lines);
    const WorksheetDescriptionRead read = ReadWorksheetDescription(WriteWorksheetDescription(written));
    ASSERT_TRUE(read.description) << read.error;
    // Compares the whole description by value, so a field lost in writing or reading fails here
    // once it takes part in the equality.
    EXPECT_EQ(*read.description, written);
    // In turn: no text at all, an array where an object is needed, version 2, and an exercise with
    // nothing but its number.
    for (const char* bad : {"", "[]", "{\"format\":\"lumeqa-worksheet\",\"version\":2}",
                            "{\"format\":\"lumeqa-worksheet\",\"version\":1,\"level\":1,\"seed\":\"1\","
                            "\"plots\":\"grid\",\"exercises\":[{\"number\":1}]}"})
        EXPECT_FALSE(ReadWorksheetDescription(bad).description) << bad;
}

TEST(WorksheetDescription, NumbersFilesWithEnoughDigits) {
    // The number is padded to the width of the total, with two digits at least: 9 and 99 exercises
    // give two digits, 200 give three. Within one worksheet the names therefore sort in the order
    // of the numbers.
    EXPECT_EQ(ExerciseFileName(1, 9), "exercise-01.lumeqa");
    EXPECT_EQ(ExerciseFileName(12, 99), "exercise-12.lumeqa");
    EXPECT_EQ(ExerciseFileName(7, 200), "exercise-007.lumeqa");
}
} // namespace
