// The fast exact solve gives the reference's answer, field by field, on generated problems
// aimed at the degenerate cases of a half-plane intersection, and on a few built by hand where
// the fast region must step aside for the reference or must not.
#include "same_answer.h"

#include "optimise/exact_geometry.h"
#include "optimise/fast_region.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

namespace {

/// How many generated problems: LUMEQA_SAME_ANSWER_PROBLEMS overrides the default, which is
/// sized for a sanitized debug build (the release run over a million sets it).
long ProblemCount() {
    if (const char* text = std::getenv("LUMEQA_SAME_ANSWER_PROBLEMS")) return std::atol(text);
    return 20'000;
}

TEST(FastRegion, SameAnswerAsTheReferenceOnGeneratedProblems) {
    std::mt19937_64 random(20261216);
    same_answer::Generator gen([&](long lo, long hi) {
        return std::uniform_int_distribution<long>(lo, hi)(random);
    });
    const long count = ProblemCount();
    for (long i = 0; i < count; ++i) {
        const ExactProblem p = gen.Next();
        const std::string fast = same_answer::Describe(SolveExact(p));
        const std::string reference = same_answer::Describe(SolveExactByClipping(p));
        ASSERT_EQ(fast, reference) << "problem " << i << "\n" << same_answer::Describe(p);
    }
}

HalfPlane Row(long a, long b, long c, int line) { return {a, b, c, false, line}; }

/// Where the fast region answers, its corners are the reference's, starting anywhere on the
/// cycle; where it does not, the region is one of the kinds it leaves to the reference.
TEST(FastRegion, AnswersOnlyWhereItCanProveTheRegion) {
    struct Case {
        const char* name;
        std::vector<HalfPlane> rows;
        bool answers;
    };
    const long big = 1L << 21;
    const std::vector<Case> cases = {
        {"triangle", {Row(-1, 0, 0, 0), Row(0, -1, 0, 1), Row(1, 1, 4, 2)}, true},
        {"three rows through the top corner",
         {Row(-1, 0, 0, 0), Row(0, -1, 0, 1), Row(1, 1, 4, 2), Row(1, 2, 8, 3), Row(0, 1, 4, 4)},
         true},
        {"duplicates and a parallel row",
         {Row(1, 1, 4, 0), Row(-1, 0, 0, 1), Row(2, 2, 8, 2), Row(0, -1, 0, 3), Row(1, 1, 5, 4)},
         true},
        {"a quadrant: corners on the box", {Row(-1, 0, 0, 0), Row(0, -1, 0, 1)}, true},
        {"a segment of an equal row", {Row(1, 1, 4, 0), Row(-1, -1, -4, 0), Row(-1, 0, 0, 1)}, false},
        {"a single point", {Row(1, 0, 1, 0), Row(-1, 0, -1, 1), Row(0, 1, 1, 2), Row(0, -1, -1, 3)},
         false},
        {"empty", {Row(1, 0, 0, 0), Row(-1, 0, -1, 1), Row(0, 1, 3, 2)}, false},
        {"a strip", {Row(1, 1, 4, 0), Row(-1, -1, 0, 1)}, false},
        {"no rows", {}, false},
        {"a coefficient past the limit", {Row(-1, 0, 0, 0), Row(0, -1, 0, 1), Row(big, 1, 4, 2)},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<ClippedRegion> fast = ClipRegionFast(c.rows);
        ASSERT_EQ(fast.has_value(), c.answers);
        if (!fast) continue;
        const ClippedRegion reference = ClipRegion(c.rows);
        ASSERT_EQ(fast->vertices.size(), reference.vertices.size());
        ASSERT_EQ(fast->shape, reference.shape);
        std::size_t start = 0;
        while (start < reference.vertices.size() &&
               !SamePoint(reference.vertices[start].point, fast->vertices[0].point))
            ++start;
        ASSERT_LT(start, reference.vertices.size());
        for (std::size_t i = 0; i < fast->vertices.size(); ++i) {
            const auto& f = fast->vertices[i];
            const auto& r = reference.vertices[(start + i) % reference.vertices.size()];
            EXPECT_TRUE(SamePoint(f.point, r.point)) << i;
            EXPECT_EQ(f.onBox, r.onBox) << i;
            EXPECT_EQ(f.edge.a * r.edge.b, f.edge.b * r.edge.a) << i; // the same edge line
        }
    }
}

} // namespace
