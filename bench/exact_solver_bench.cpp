// The exact optimum on 20-sided regions (tangents of a circle with whole coefficients), in real
// mode and on the lattice with boxes of about 1000 x 1000 and a million columns wide, and on a
// thin slanted strip a million columns wide, where the levels next to the top hold no lattice
// point and the scan must go across instead. Each beside the row-by-row reference, and real
// solves of 10 to 1000 rows that are all edges.

#include "optimise/exact_solver.h"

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

ExactProblem ThinStrip() {
    ExactProblem p;
    // 1/3 ≤ 100x − 99y ≤ 2/3 holds no lattice point at all, for 0 ≤ x ≤ 1000000.
    p.rows.push_back({{100, -99, mpq_class(1, 3), Relation::GreaterEqual}, 0});
    p.rows.push_back({{100, -99, mpq_class(2, 3), Relation::LessEqual}, 1});
    p.rows.push_back({{1, 0, 0, Relation::GreaterEqual}, 2});
    p.rows.push_back({{1, 0, 1000000, Relation::LessEqual}, 3});
    p.objective = {1, 1, 0};
    p.lattice = true;
    return p;
}

/// Tangents of a circle of radius 1000 with coefficients about 100000, as the core benchmark
/// types them: every row is an edge, the worst case for a solve that clips row by row.
ExactProblem ManySides(int sides) {
    ExactProblem p;
    for (int k = 0; k < sides; ++k) {
        const double angle = 2 * std::numbers::pi * k / sides;
        const long a = std::lround(100000 * std::cos(angle));
        const long b = std::lround(100000 * std::sin(angle));
        const long c =
            std::lround(1000 * std::hypot(static_cast<double>(a), static_cast<double>(b)));
        p.rows.push_back({{a, b, c, Relation::LessEqual}, k});
    }
    p.objective = {2, 1, 0};
    return p;
}

void Run(benchmark::State& state, const ExactProblem& problem) {
    for (auto _ : state) benchmark::DoNotOptimize(SolveExact(problem));
}

/// The reference the fast region is checked against: the box clipped row by row in GMP.
void RunByClipping(benchmark::State& state, const ExactProblem& problem) {
    for (auto _ : state) benchmark::DoNotOptimize(SolveExactByClipping(problem));
}

void BM_ExactRealSides(benchmark::State& state) {
    Run(state, ManySides(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_ExactRealSides)->Arg(10)->Arg(20)->Arg(400)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_ExactRealSidesByClipping(benchmark::State& state) {
    RunByClipping(state, ManySides(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_ExactRealSidesByClipping)
    ->Arg(10)
    ->Arg(20)
    ->Arg(400)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond);

void BM_ExactReal20(benchmark::State& state) { Run(state, Polygon(100, false)); }
BENCHMARK(BM_ExactReal20)->Unit(benchmark::kMicrosecond);

void BM_ExactLattice1000(benchmark::State& state) { Run(state, Polygon(500, true)); }
BENCHMARK(BM_ExactLattice1000)->Unit(benchmark::kMicrosecond);

void BM_ExactLatticeMillionWide(benchmark::State& state) { Run(state, Polygon(500000, true)); }
BENCHMARK(BM_ExactLatticeMillionWide)->Unit(benchmark::kMicrosecond);

void BM_ExactReal20ByClipping(benchmark::State& state) { RunByClipping(state, Polygon(100, false)); }
BENCHMARK(BM_ExactReal20ByClipping)->Unit(benchmark::kMicrosecond);

void BM_ExactLattice1000ByClipping(benchmark::State& state) {
    RunByClipping(state, Polygon(500, true));
}
BENCHMARK(BM_ExactLattice1000ByClipping)->Unit(benchmark::kMicrosecond);

void BM_ExactLatticeMillionWideByClipping(benchmark::State& state) {
    RunByClipping(state, Polygon(500000, true));
}
BENCHMARK(BM_ExactLatticeMillionWideByClipping)->Unit(benchmark::kMicrosecond);

void BM_ExactLatticeThinStripMillionWide(benchmark::State& state) { Run(state, ThinStrip()); }
BENCHMARK(BM_ExactLatticeThinStripMillionWide)->Unit(benchmark::kMillisecond);
} // namespace
