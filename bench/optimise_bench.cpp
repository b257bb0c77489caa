// The optimum search on 20-constraint problems: real mode, lattice mode with a box of about
// 200 × 200, and lattice mode with boxes wider than 1000.

#include "optimise/line_crossings.h"
#include "optimise/optimum_search.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

/// The polygon of `sides` tangents to the ellipse with half-axes a (x) and b (y) about the
/// origin: cos θ · b · x + sin θ · a · y ≤ a · b. Its corners are no lattice points, so the
/// lattice search opens a window about each of them.
std::vector<ParsedConstraint> TangentPolygon(int sides, double a, double b) {
    std::vector<ParsedConstraint> polygon;
    for (int k = 0; k < sides; ++k) {
        const double angle = 2 * std::numbers::pi * (k + 0.25) / sides;
        polygon.push_back({std::cos(angle) * b, std::sin(angle) * a, a * b, Relation::LessEqual});
    }
    return polygon;
}

void RunSearch(benchmark::State& state, double a, double b, bool latticeMode) {
    const std::vector<ParsedConstraint> constraints = TangentPolygon(20, a, b);
    const std::vector<IntersectionForSearch> table = LineCrossingsOf(constraints);
    const OptimumProblem problem{constraints, {2, 1, 0}, latticeMode};
    std::size_t candidates = CollectCandidates(problem, table).size();
    for (auto _ : state) {
        OptimumResult result = SearchOptimum(problem, table);
        benchmark::DoNotOptimize(result);
    }
    state.counters["candidates"] = static_cast<double>(candidates);
}

void BM_SearchOptimum_Real_20Constraints(benchmark::State& state) {
    RunSearch(state, 100, 100, false);
}
BENCHMARK(BM_SearchOptimum_Real_20Constraints)->Unit(benchmark::kMicrosecond);

void BM_SearchOptimum_Lattice_Box200x200(benchmark::State& state) {
    RunSearch(state, 100, 100, true);
}
BENCHMARK(BM_SearchOptimum_Lattice_Box200x200)->Unit(benchmark::kMicrosecond);

void BM_SearchOptimum_Lattice_Box3000x200(benchmark::State& state) {
    RunSearch(state, 1500, 100, true);
}
BENCHMARK(BM_SearchOptimum_Lattice_Box3000x200)->Unit(benchmark::kMicrosecond);

void BM_SearchOptimum_Lattice_Box3000x3000(benchmark::State& state) {
    RunSearch(state, 1500, 1500, true);
}
BENCHMARK(BM_SearchOptimum_Lattice_Box3000x3000)->Unit(benchmark::kMicrosecond);

} // namespace
