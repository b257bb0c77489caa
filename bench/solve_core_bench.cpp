// The core's solve of a whole problem, as lumeqa-cli and its batch mode run it: rows typed,
// added, solved exactly and reported. How the time grows from 10 to 1000 rows, and a batch of
// 10-row problems for the per-problem cost.

#include "optimise/answer_writer.h"
#include "optimise/solve_problem.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <string>

namespace {
/// "ax+by<=c" with whole coefficients, as a user types it.
std::string TypedRow(long a, long b, long c) {
    std::string text = std::to_string(a);
    text += 'x';
    if (b >= 0) text += '+';
    text += std::to_string(b);
    text += "y<=";
    text += std::to_string(c);
    return text;
}

/// A polygon of `sides` tangents to a circle of radius 1000 about the origin (coefficients
/// scaled to whole numbers, so no two rows coincide up to 1000 sides), objective 2x+y.
Problem Polygon(int sides) {
    Problem problem;
    for (int k = 0; k < sides; ++k) {
        const double angle = 2 * std::numbers::pi * k / sides;
        const long a = std::lround(100000 * std::cos(angle));
        const long b = std::lround(100000 * std::sin(angle));
        const long c =
            std::lround(1000 * std::hypot(static_cast<double>(a), static_cast<double>(b)));
        problem.constraints.push_back(TypedRow(a, b, c));
    }
    problem.objective = "2x+y";
    return problem;
}

void BM_CoreSolveRows(benchmark::State& state) {
    const Problem problem = Polygon(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const ProblemOutcome outcome = SolveProblem(problem);
        if (!outcome.ok() || !outcome.answer.maximum) {
            state.SkipWithError("no maximum");
            break;
        }
        std::string json;
        AppendAnswerJson(json, outcome.answer);
        benchmark::DoNotOptimize(json);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_CoreSolveRows)
    ->RangeMultiplier(2)
    ->Range(10, 1000)
    ->Arg(20)
    ->Arg(400)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

void BM_CoreSolveTenRowProblem(benchmark::State& state) {
    const Problem problem = Polygon(10);
    for (auto _ : state) {
        std::string json;
        AppendAnswerJson(json, SolveProblem(problem).answer);
        benchmark::DoNotOptimize(json);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CoreSolveTenRowProblem)->Unit(benchmark::kMicrosecond);
} // namespace
