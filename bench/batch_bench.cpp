// The batch over 100,000 generated problems of ten constraints each, in-process from a file to
// a file as `--batch FILE` runs it: on one thread and on every usable core, and the speed-up.

#include "batch.h"
#include "usable_cores.h"

#include "cli/temp_folder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>
#include <random>
#include <string>

namespace {
constexpr std::size_t kBatchLines = 100000;
constexpr int kDirections = 10;

/// The tangents of a circle about a random centre in ten directions, and a random objective:
/// the problems bench/cli_vs_glpsol.sh gives the whole program.
std::string TangentProblems(std::size_t count) {
    std::mt19937 random(12);
    const auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    std::string lines;
    for (std::size_t i = 0; i < count; ++i) {
        const int cx = below(21) - 10, cy = below(21) - 10, r = 1 + below(20);
        lines += "{\"id\":" + std::to_string(i) + ",\"constraints\":[";
        for (int k = 0; k < kDirections; ++k) {
            const double angle = 2 * std::numbers::pi * k / kDirections;
            const int a = static_cast<int>(10 * std::cos(angle));
            const int b = static_cast<int>(10 * std::sin(angle));
            const int c = static_cast<int>(r * std::sqrt(a * a + b * b) + a * cx + b * cy);
            lines += (k ? ",\"" : "\"") + std::to_string(a) + "x" + (b < 0 ? "" : "+") +
                     std::to_string(b) + "y<=" + std::to_string(c) + "\"";
        }
        lines += "],\"objective\":\"" + std::to_string(below(9) - 4) + "x+" +
                 std::to_string(1 + below(5)) + "y\"}\n";
    }
    return lines;
}

struct BatchFiles {
    TempFolder folder;
    std::string in = folder.Write("problems.jsonl", TangentProblems(kBatchLines));
    std::string out = folder.File("answers.jsonl");
};

/// Seconds the batch takes on `jobs` threads; negative when it did not answer every line.
double BatchSeconds(const BatchFiles& files, int jobs) {
    std::FILE* in = std::fopen(files.in.c_str(), "rb");
    std::FILE* out = std::fopen(files.out.c_str(), "wb");
    int status = -1;
    const auto start = std::chrono::steady_clock::now();
    if (in && out)
        status = RunBatch(in, out, jobs);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    if (in)
        std::fclose(in);
    if (out)
        std::fclose(out);
    return status == 0 ? took.count() : -1;
}

// Each iteration runs the batch on one thread, then on every core; the time reported is every
// core's. The counters give the fastest run of each and their ratio: other work on the machine
// can only slow a run down, so the fastest is the one it disturbed least.
void BM_Batch100kLinesOneThreadAndAllCores(benchmark::State& state) {
    static const BatchFiles files;
    const int cores = UsableCores();
    double oneThread = std::numeric_limits<double>::infinity(), allCores = oneThread;
    for (auto _ : state) {
        const double one = BatchSeconds(files, 1);
        const double all = BatchSeconds(files, cores);
        if (one < 0 || all < 0) {
            state.SkipWithError("a line was not answered");
            return;
        }
        oneThread = std::min(oneThread, one);
        allCores = std::min(allCores, all);
        state.SetIterationTime(all);
    }
    const double lines = static_cast<double>(kBatchLines);
    state.counters["cores"] = cores;
    state.counters["one_thread_s"] = oneThread;
    state.counters["all_cores_s"] = allCores;
    state.counters["one_thread_lines_per_s"] = lines / oneThread;
    state.counters["all_cores_lines_per_s"] = lines / allCores;
    state.counters["speed_up"] = oneThread / allCores;
}
BENCHMARK(BM_Batch100kLinesOneThreadAndAllCores)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
} // namespace
