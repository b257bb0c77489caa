#include "bench_form.h"
#include "plot/redraw.h"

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
    QImage window(bench.form->size(), QImage::Format_RGB32);
    for (auto _ : state) {
        bench.ws.PlotBitmap.fill(Qt::white);
        QPainter painter(&window);
        painter.drawImage(QPoint(0, 0), bench.ws.PlotBitmap, window.rect());
    }
}
BENCHMARK(BM_RedrawFloor)->Args({800, 600})->Args({1920, 1080})->Unit(benchmark::kMicrosecond);
} // namespace
