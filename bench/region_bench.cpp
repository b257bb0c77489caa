// The region's own numbers: whole-number points counted on squares of area 10^6 to 10^24 (the
// count must not grow with the area), on a thin sliver of a million columns of which two in
// three are empty (listing its first 1000 points jumps the gaps), on an unbounded region whose
// none-or-infinitely-many is decided on one period of its cone, and the dots of "显示整点" on
// a redraw of a region that fills the window.

#include "bench_form.h"
#include "optimise/region_numbers.h"
#include "plot/redraw.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> Square(long side) {
    const std::string s = std::to_string(side);
    return {"x≥0", "y≥0", "x≤" + s, "y≤" + s};
}

void BM_RegionSquare(benchmark::State& state) {
    // Side 10^k: area 10^(2k).
    long side = 1;
    for (int k = 0; k < state.range(0); ++k)
        side *= 10;
    const std::vector<std::string> rows = Square(side);
    for (auto _ : state)
        benchmark::DoNotOptimize(RegionNumbersOf(rows));
}
BENCHMARK(BM_RegionSquare)->Arg(3)->Arg(6)->Arg(12)->Unit(benchmark::kMicrosecond);

void BM_RegionSquareCountOnly(benchmark::State& state) {
    const std::vector<std::string> rows = Square(1000000);
    for (auto _ : state)
        benchmark::DoNotOptimize(RegionNumbersOf(rows, 0));
}
BENCHMARK(BM_RegionSquareCountOnly)->Unit(benchmark::kMicrosecond);

void BM_RegionSliverWithGaps(benchmark::State& state) {
    const std::vector<std::string> rows{"x-3y≤-1", "x-3y≥-1.5", "x≥0", "x≤3000000"};
    for (auto _ : state)
        benchmark::DoNotOptimize(RegionNumbersOf(rows));
}
BENCHMARK(BM_RegionSliverWithGaps)->Unit(benchmark::kMicrosecond);

void BM_RegionUnboundedDecided(benchmark::State& state) {
    // A half-strip between two lines one seventh apart: it holds whole points (infinitely many).
    const std::vector<std::string> rows{"7x-100y≥0", "7x-100y≤1", "x≥0"};
    for (auto _ : state)
        benchmark::DoNotOptimize(RegionNumbersOf(rows));
}
BENCHMARK(BM_RegionUnboundedDecided)->Unit(benchmark::kMicrosecond);

void BM_RedrawWholePoints(benchmark::State& state) {
    BenchForm bench(800, 600);
    for (const char* row : {"x≥-1000000", "y≥-1000000", "x+y≤1000000"})
        bench.ws.ConstraintList.push_back({row, 0x0000FF});
    bench.ws.WholePointsShown = state.range(0) != 0;
    RedrawPlot(bench.ws);
    for (auto _ : state)
        RedrawPlot(bench.ws);
}
BENCHMARK(BM_RedrawWholePoints)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
