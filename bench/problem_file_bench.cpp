// Opening a problem file: the file reader alone, and the whole open in the window, which
// must stay well under a second for 400 rows.

#include "app/problem_files.h"
#include "bench_form.h"
#include "model/problem_file.h"
#include "support/file_bytes.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <string>

namespace {
/// n distinct rows tangent to a circle of radius ~5 around the origin, so that every row
/// is drawn and most pairs cross inside the window.
ProblemFile ManyRows(int n) {
    ProblemFile problem;
    for (int i = 0; i < n; ++i) {
        const int a = (i % 21) - 10, b = ((i * 7) % 19) - 9;
        const std::string text = std::to_string(a == 0 && b == 0 ? 1 : a) + "x+" +
                                 std::to_string(b) + "y<=" + std::to_string(5 + i);
        problem.rows.push_back({text, "#0000ff"});
    }
    problem.objectiveOn = true;
    return problem;
}

void BM_ReadProblemFile(benchmark::State& state) {
    const std::string bytes = WriteProblemFile(ManyRows(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        ProblemFileRead read = ReadProblemFile(bytes, "bench.lumeqa");
        if (!read.ok())
            state.SkipWithError(read.error.c_str());
        benchmark::DoNotOptimize(read);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ReadProblemFile)->Arg(10)->Arg(400)->Unit(benchmark::kMicrosecond);

// From the file on disk to the drawn window: read, check every row, one redraw.
void BM_OpenProblemFileInWindow(benchmark::State& state) {
    QTemporaryDir folder;
    const QString path = folder.filePath("bench.lumeqa");
    WriteAll(path, QByteArray::fromStdString(
                       WriteProblemFile(ManyRows(static_cast<int>(state.range(0))))));
    BenchForm bench;
    for (auto _ : state) {
        if (!OpenProblemPath(bench.ws, path))
            state.SkipWithError("not opened");
    }
    state.counters["rows"] = static_cast<double>(bench.ws.ConstraintList.size());
}
BENCHMARK(BM_OpenProblemFileInWindow)->Arg(10)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);
} // namespace
