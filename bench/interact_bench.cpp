#include "bench_form.h"

#include "window/shape_widget.h"
#include "interact/drag_handles.h"
#include "interact/hover.h"
#include "plot/objective_line.h"
#include "plot/redraw.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {
/// n lines of different slopes through the visible plot.
void ListLines(Workspace& ws, int n) {
    ws.ConstraintList.clear();
    for (int i = 0; i < n; ++i) {
        const std::string text = std::to_string(i + 1) + "x+" + std::to_string(n - i) + "y≤" +
                                 std::to_string(i % 7);
        ws.ConstraintList.push_back({text, 0});
    }
}

void ShowObjective(BenchForm& bench) {
    Workspace& ws = bench.ws;
    ws.ObjectiveText = "2x+y";
    ws.ObjectiveExpression = "2*x+y";
    ws.ObjectiveA = 2;
    ws.ObjectiveB = 1;
    ws.ObjectiveLevel = 3;
    ShowObjectiveHandle(ws, true);
}

// A pointer move over the plot away from every crossing point: the line table is rebuilt
// and searched.
void BM_FormMouseMove50Lines(benchmark::State& state) {
    BenchForm bench;
    ListLines(bench.ws, 50);
    ShowObjective(bench);
    RedrawPlot(bench.ws);
    int x = 0;
    for (auto _ : state) {
        OnPlotMouseMove(bench.ws, 700 + (x++ & 15), 80);
    }
}
BENCHMARK(BM_FormMouseMove50Lines)->Unit(benchmark::kMicrosecond);

// One step of the objective handle drag as the user sees it: the line moves to the pointer,
// the crossing points follow, and the window is painted with the line over the kept picture.
void BM_ObjectiveDragStep20Constraints(benchmark::State& state) {
    BenchForm bench;
    ListLines(bench.ws, 20);
    ShowObjective(bench);
    RedrawPlot(bench.ws);
    bench.ws.DragArmed.objectiveHandle = true;
    const auto dragTo = [&](int step) {
        OnPlotDragOver(bench.ws, bench.form->objectiveHandle, 420 + (step & 63), 280 - (step & 63));
        bench.form->repaint();
    };
    // A step that changed nothing would time an early return.
    const double levelBefore = bench.ws.ObjectiveLevel;
    dragTo(1);
    if (bench.ws.ObjectiveLevel == levelBefore) {
        state.SkipWithError("the drag step did not move the objective line");
        return;
    }
    int step = 1;
    for (auto _ : state)
        dragTo(++step);
}
BENCHMARK(BM_ObjectiveDragStep20Constraints)->Unit(benchmark::kMicrosecond);
} // namespace
