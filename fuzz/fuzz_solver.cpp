// libFuzzer target over the exact solver: the input picks a small system (rows, relations,
// objective, whole-number mode, a bounding box or none) and every answer is held to the same
// independent checks as the cross-check test; a failed check aborts.
#include "optimise/exact_checks.h" // from tests/core/

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider provider(data, size);
    exact_checks::Generator gen(
        [&](int lo, int hi) { return provider.ConsumeIntegralInRange<int>(lo, hi); });
    const bool lattice = gen.Int(0, 1) == 1;
    const int box = gen.Int(0, 1) == 1 ? gen.Int(2, 10) : 0;
    const ExactProblem problem = gen.Next(lattice, box);
    const ExactSolution solution = SolveExact(problem);
    for (const bool maximum : {true, false}) {
        const ExactOptimum& o = maximum ? solution.maximum : solution.minimum;
        std::string fault = lattice ? exact_checks::CheckLattice(problem, o, maximum, box, 10)
                                    : exact_checks::CheckReal(problem, o, maximum);
        if (fault.empty())
            fault = exact_checks::CheckFace(problem, o);
        if (fault.empty())
            fault = exact_checks::CheckOpenBound(problem, o,
                                                 maximum ? solution.supremum : solution.infimum,
                                                 maximum);
        if (!fault.empty()) {
            std::fprintf(stderr, "%s (%s)\n", fault.c_str(), maximum ? "maximum" : "minimum");
            std::abort();
        }
    }
    return 0;
}
