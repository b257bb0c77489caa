// The exact solver against independent checks on many generated problems.
#include "exact_checks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {
using namespace exact_checks;

/// Both real optima of p, their faces and any open bounds, against the independent checks.
void ExpectRealAnswerHolds(const ExactProblem& p) {
    const ExactSolution s = SolveExact(p);
    ASSERT_EQ(CheckReal(p, s.maximum, true), "");
    ASSERT_EQ(CheckReal(p, s.minimum, false), "");
    ASSERT_EQ(CheckFace(p, s.maximum), "");
    ASSERT_EQ(CheckFace(p, s.minimum), "");
    ASSERT_EQ(CheckOpenBound(p, s.maximum, s.supremum, true), "");
    ASSERT_EQ(CheckOpenBound(p, s.minimum, s.infimum, false), "");
}

TEST(ExactCrossCheck, RealProblems) {
    Generator gen(20261216);
    for (int i = 0; i < 1000; ++i) {
        const ExactProblem p = gen.Next(false, gen.Int(0, 2) == 0 ? gen.Int(3, 12) : 0);
        SCOPED_TRACE("problem " + std::to_string(i));
        ASSERT_NO_FATAL_FAILURE(ExpectRealAnswerHolds(p));
    }
}

TEST(ExactCrossCheck, LatticeProblems) {
    Generator gen(7);
    for (int i = 0; i < 400; ++i) {
        const int box = gen.Int(0, 1) == 0 ? gen.Int(2, 12) : 0;
        const ExactProblem p = gen.Next(true, box);
        const ExactSolution s = SolveExact(p);
        SCOPED_TRACE("problem " + std::to_string(i));
        ASSERT_EQ(CheckLattice(p, s.maximum, true, box), "");
        ASSERT_EQ(CheckLattice(p, s.minimum, false, box), "");
        ASSERT_EQ(CheckFace(p, s.maximum), "");
        ASSERT_EQ(CheckFace(p, s.minimum), "");
    }
}

// Corners whose values the doubles cannot tell apart: polygons of tangents with coefficients
// near the fast clipping's limits, the objective along one edge's normal (a tie along the
// edge) or a unit off it (one corner ahead of its neighbour by a hair), and strict rows
// through the optimal corners. Only exact comparison decides these.
TEST(ExactCrossCheck, NearTiesBetweenCorners) {
    std::mt19937 random(31);
    for (int i = 0; i < 300; ++i) {
        const long big = i % 2 ? 1000000 : 1000;
        ExactProblem p;
        const int sides = 3 + static_cast<int>(random() % 8);
        std::vector<std::pair<long, long>> normals;
        for (int k = 0; k < sides; ++k) {
            const double angle = 6.283185307179586 * (k + 0.3 * static_cast<double>(random() % 3)) / sides;
            const long a = std::lround(static_cast<double>(big) * std::cos(angle)) + static_cast<long>(random() % 3);
            const long b = std::lround(static_cast<double>(big) * std::sin(angle)) + static_cast<long>(random() % 3);
            normals.emplace_back(a, b);
            const Relation relation = random() % 5 == 0 ? Relation::Less : Relation::LessEqual;
            p.rows.push_back({ExactInequality{a, b, big * big * 30 + static_cast<long>(random() % 7),
                                              relation},
                              k});
        }
        const auto [a, b] = normals[random() % normals.size()];
        const long nudge = static_cast<long>(random() % 3) - 1;
        p.objective = {mpq_class(a + nudge), mpq_class(b), 0};
        SCOPED_TRACE("problem " + std::to_string(i));
        ASSERT_NO_FATAL_FAILURE(ExpectRealAnswerHolds(p));
    }
}

} // namespace
