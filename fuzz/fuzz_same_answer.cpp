// libFuzzer target holding the fast exact solve to the row-by-row reference: the input draws a
// problem of the awkward kinds (parallel, duplicate and concurrent rows, huge and tiny
// coefficients, "=" and strict rows, the lattice accuracies) and any field that differs aborts.
#include "optimise/same_answer.h" // from tests/core/

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider provider(data, size);
    same_answer::Generator gen(
        [&](long lo, long hi) { return provider.ConsumeIntegralInRange<long>(lo, hi); });
    const ExactProblem problem = gen.Next();
    const std::string fast = same_answer::Describe(SolveExact(problem));
    const std::string reference = same_answer::Describe(SolveExactByClipping(problem));
    if (fast != reference) {
        std::fprintf(stderr, "%s\nfast:\n%s\nreference:\n%s\n",
                     same_answer::Describe(problem).c_str(), fast.c_str(), reference.c_str());
        std::abort();
    }
    return 0;
}
