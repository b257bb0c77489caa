/*
 * Times RedrawPlot with no rows added and with 5, 20 or 50 of them, at two window sizes. A bare
 * fill and copy of the bitmap gives the figure to compare them with. Each benchmark builds its
 * BenchForm before the loop, so window set-up is not timed.
 */
#include "bench_form.h"
#include "plot/redraw.h"

#include <string>

#include <QPainter>
#include <benchmark/benchmark.h>

namespace {
void BM_RedrawPlotEmpty(benchmark::State& state) {
    BenchForm bench(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) RedrawPlot(bench.ws);
}
BENCHMARK(BM_RedrawPlotEmpty)->Args({800, 600})->Args({1920, 1080})->Unit(benchmark::kMicrosecond);

// The floor of any redraw: clearing the bitmap and copying the client area once.
void BM_RedrawFloor(benchmark::State& state) {
    BenchForm bench(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    // The copy goes to an image of the window's size, not to the screen.
    QImage window(bench.form->size(), QImage::Format_RGB32);
    for (auto _ : state) {
        bench.ws.PlotBitmap.fill(Qt::white);
        QPainter painter(&window);
        painter.drawImage(QPoint(0, 0), bench.ws.PlotBitmap, window.rect());
    }
}
BENCHMARK(BM_RedrawFloor)->Args({800, 600})->Args({1920, 1080})->Unit(benchmark::kMicrosecond);
} // namespace

namespace {
// A closed polygon-like system: n half-planes tangent to a circle, all feasible near 0.
void FillConstraints(Workspace& ws, int n) {
    ws.ConstraintList.clear();
    for (int i = 0; i < n; ++i) {
        // a runs from -3 to 3 and b from -2 to 2; at i = 24 both are 0 and a is written as 1,
        // giving "1x+0y≤3". The right side stays within 3 to 6, so the origin meets every row.
        const int a = (i % 7) - 3, b = ((i * 3) % 5) - 2;
        const std::string text = std::to_string(a == 0 && b == 0 ? 1 : a) + "x+" +
                                 std::to_string(b) + "y\u2264" + std::to_string(3 + i % 4);
        ws.ConstraintList.push_back({text, 0x0000FF});
    }
}

void BM_RedrawPlotConstraints(benchmark::State& state) {
    BenchForm bench(static_cast<int>(state.range(1)), static_cast<int>(state.range(2)));
    FillConstraints(bench.ws, static_cast<int>(state.range(0)));
    // One redraw before timing keeps first-time work out of the figures.
    RedrawPlot(bench.ws);
    for (auto _ : state) RedrawPlot(bench.ws);
}
BENCHMARK(BM_RedrawPlotConstraints)
    ->ArgsProduct({{5, 20, 50}, {800}, {600}})
    ->Args({5, 1920, 1080})->Args({20, 1920, 1080})->Args({50, 1920, 1080})
    ->Unit(benchmark::kMicrosecond);
} // namespace
