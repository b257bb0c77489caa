// The slope, distance and absolute-value objectives on a 20-sided region (tangents of a
// circle with whole coefficients), beside the linear objective on the same region, in real
// mode and in whole-number mode (a region about 200 x 200).

#include "model/objective_kind.h"
#include "optimise/exact_solver.h"
#include "optimise/kind_solver.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

namespace {
constexpr int kSides = 20;

ExactProblem Polygon(double radius, bool lattice) {
    ExactProblem p;
    for (int k = 0; k < kSides; ++k) {
        const double angle = 2 * std::numbers::pi * k / kSides;
        const long a = std::lround(10 * std::cos(angle));
        const long b = std::lround(10 * std::sin(angle));
        const long c = std::lround(radius * std::hypot(a, b) + static_cast<double>(a + b) * radius);
        p.rows.push_back({{a, b, c, Relation::LessEqual}, k});
    }
    p.objective = {2, 1, 0};
    p.lattice = lattice;
    return p;
}

void Linear(benchmark::State& state) {
    const ExactProblem problem = Polygon(100, state.range(0) != 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(SolveExact(problem));
}

void Kind(benchmark::State& state, const char* objective) {
    const ExactProblem problem = Polygon(100, state.range(0) != 0);
    const ParsedObjective parsed = ParseObjective(objective);
    for (auto _ : state)
        benchmark::DoNotOptimize(SolveKind(problem, parsed));
}

void BM_Kind20Linear(benchmark::State& state) { Linear(state); }
void BM_Kind20Slope(benchmark::State& state) { Kind(state, "(y+300)/(x+300)"); }
void BM_Kind20Distance(benchmark::State& state) { Kind(state, "(x-30)^2+(y-250)^2"); }
void BM_Kind20Abs(benchmark::State& state) { Kind(state, "|x-2y+50|"); }

// Arg: 0 real mode, 1 whole numbers.
BENCHMARK(BM_Kind20Linear)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Kind20Slope)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Kind20Distance)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Kind20Abs)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
} // namespace
