// The optimum search of the solve command on a 20-sided region, without the sweep: in real
// mode, and in lattice mode with a bounding box of about 200 x 200 and of about 2000 x 2000
// (beyond which only the edge columns and rows are scanned).

#include "bench_form.h"
#include "objective_panel/optimum_command.h"
#include "plot/redraw.h"
#include "window/workspace.h"

#include <QCheckBox>
#include <QLineEdit>
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {
constexpr int kSides = 20;

/// "ax+by≤c" with whole coefficients; a zero term is left out.
std::string Row(int a, int b, long c) {
    std::string text;
    if (a != 0) text += std::to_string(a) + "x";
    if (b != 0) text += (b > 0 && a != 0 ? "+" : "") + std::to_string(b) + "y";
    return text + "\u2264" + std::to_string(c);
}

/// Tangents of a circle of the given radius about (centre, centre); the region is the
/// polygon they enclose.
void AddPolygon(BenchForm& bench, double radius, double centre, bool wholeNumbers) {
    for (int k = 0; k < kSides; ++k) {
        const double angle = 2 * std::numbers::pi * k / kSides;
        const int a = static_cast<int>(std::lround(10 * std::cos(angle)));
        const int b = static_cast<int>(std::lround(10 * std::sin(angle)));
        const long c = std::lround(radius * std::hypot(a, b) + (a + b) * centre);
        bench.ws.ConstraintList.push_back({Row(a, b, c), 0xFF0000});
    }
    if (wholeNumbers) bench.ws.ConstraintList.push_back({"x,y\u2208Z", 0xFF0000});
    RedrawPlot(bench.ws);
    bench.form->objectiveCheck->setChecked(true);
    bench.form->objectiveEdit->setText("2x+y");
    OnConfirmObjective(bench.ws); // sets the objective up and fills the table it searches
}

void RunSearch(benchmark::State& state, double radius, double centre, bool wholeNumbers) {
    BenchForm bench;
    AddPolygon(bench, radius, centre, wholeNumbers);
    if (!bench.ws.LastSolve.result.HasMaximum || !bench.ws.LastSolve.result.HasMinimum) state.SkipWithError("no optimum found");
    // The solve the command makes: the stored rows and the objective over the plotted window.
    const std::vector<std::string> rows = StoredRowTexts(bench.ws);
    const SolveRequest request{rows, bench.ws.ObjectiveText,
                               bench.ws.PrecisionFactor, PlottedWorldBoxOf(bench.ws)};
    for (auto _ : state) benchmark::DoNotOptimize(SolveStoredRows(request));
    state.counters["corners"] = static_cast<double>(bench.ws.Intersections.points.size());
}

void BM_SolveSearchReal(benchmark::State& state) { RunSearch(state, 100, 100, false); }
BENCHMARK(BM_SolveSearchReal)->Unit(benchmark::kMicrosecond);

void BM_SolveSearchLattice200(benchmark::State& state) { RunSearch(state, 100, 100, true); }
BENCHMARK(BM_SolveSearchLattice200)->Unit(benchmark::kMicrosecond);

void BM_SolveSearchLatticeWide(benchmark::State& state) { RunSearch(state, 1000, 1000, true); }
BENCHMARK(BM_SolveSearchLatticeWide)->Unit(benchmark::kMicrosecond);

// The whole command for comparison: the set-up draws the objective line, which rebuilds the
// intersection table of 21 lines.
void BM_ConfirmObjectiveButtonClickReal(benchmark::State& state) {
    BenchForm bench;
    AddPolygon(bench, 100, 100, false);
    for (auto _ : state) OnConfirmObjective(bench.ws);
}
BENCHMARK(BM_ConfirmObjectiveButtonClickReal)->Unit(benchmark::kMicrosecond);
} // namespace
