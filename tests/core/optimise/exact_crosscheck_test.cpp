// The exact solver against independent checks on many generated problems.
#include "exact_checks.h"

#include <gtest/gtest.h>

namespace {
using namespace exact_checks;

TEST(ExactCrossCheck, RealProblems) {
    Generator gen(20261216);
    for (int i = 0; i < 1000; ++i) {
        const ExactProblem p = gen.Next(false, gen.Int(0, 2) == 0 ? gen.Int(3, 12) : 0);
        const ExactSolution s = SolveExact(p);
        SCOPED_TRACE("problem " + std::to_string(i));
        ASSERT_EQ(CheckReal(p, s.maximum, true), "");
        ASSERT_EQ(CheckReal(p, s.minimum, false), "");
        ASSERT_EQ(CheckFace(p, s.maximum), "");
        ASSERT_EQ(CheckFace(p, s.minimum), "");
        ASSERT_EQ(CheckOpenBound(p, s.maximum, s.supremum, true), "");
        ASSERT_EQ(CheckOpenBound(p, s.minimum, s.infimum, false), "");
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

} // namespace
