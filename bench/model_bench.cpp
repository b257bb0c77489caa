// The constraint model: evaluation, parsing and the intersection table.

#include "model/affine_form.h"
#include "model/constraint_entry.h"
#include "model/evaluate_expression.h"
#include "model/exact_inequality.h"
#include "model/inequality_parser.h"
#include "model/intersections.h"
#include "model/parsed_row_cache.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

void BM_EvaluateExpression(benchmark::State& state) {
    int code = 0;
    double x = 1.5;
    for (auto _ : state) {
        benchmark::DoNotOptimize(EvaluateExpression("2*x+3*y", code, x, 2.0));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_EvaluateExpression);

void BM_ParseInequality(benchmark::State& state) {
    InequalityParse io;
    for (auto _ : state) {
        ParseInequality("2x+3y\u226412", 1, io);
        benchmark::DoNotOptimize(io);
    }
}
BENCHMARK(BM_ParseInequality);

// A row with decimals, whose exact coefficients have denominators.
void BM_ParseInequalityDecimals(benchmark::State& state) {
    InequalityParse io;
    for (auto _ : state) {
        ParseInequality("0.5x+1.25y\u22653.75", 10, io);
        benchmark::DoNotOptimize(io);
    }
}
BENCHMARK(BM_ParseInequalityDecimals);

void BM_ParseAffineForm(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(ParseAffineForm("2*x+3*y-12"));
}
BENCHMARK(BM_ParseAffineForm);

// The exact reader of a stored row, as every solve reads its rows: the cost per row.
void BM_ReadExactRow(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(ParseExactInequality("70711x-70711y<=100000"));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ReadExactRow);

void BM_ReadExactRowDecimals(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(ParseExactInequality("0.5x+1.25y>=3.75"));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ReadExactRowDecimals);

// A row as typed, through the add rule: stored text and exact row, as a solve without a window
// enters each of its rows. Ordinary rows take the one-scan reader.
void BM_EnterTypedRow(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(EnterConstraint("70711x-70711y<=100000"));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EnterTypedRow);

void BM_EnterTypedRowDecimals(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(EnterConstraint("0.5x+1.25y>=3.75"));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EnterTypedRowDecimals);

// A row the one-scan reader leaves to the full rule (blanks and a full-width sign).
void BM_EnterTypedRowByRule(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(EnterConstraint("70711x - 70711y \u2264 100000"));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EnterTypedRowByRule);

void BM_ParseAffineFormDecimals(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(ParseAffineForm("0.5*x+1.25*y-(3.75-x)/4"));
}
BENCHMARK(BM_ParseAffineFormDecimals);

// Rows as a user types them, lines in many directions, plus a membership row.
std::vector<std::string> TypicalRows(int count) {
    std::vector<std::string> rows{"x,y\u2208N"};
    const char* const relations[] = {"\u2264", "\u2265", "<", ">", "="};
    for (int k = 1; rows.size() < static_cast<std::size_t>(count) + 1; ++k)
        rows.push_back(std::to_string(k % 7 + 1) + "x" + (k % 2 ? "+" : "-") +
                       std::to_string(k % 5 + 2) + "." + std::to_string(k % 10) + "y" +
                       relations[k % 5] + std::to_string(k * 3));
    return rows;
}

IntersectionInput TypicalView(const std::vector<std::string>& rows) {
    IntersectionInput in;
    in.rows.assign(rows.begin(), rows.end());
    in.objective = ObjectiveLine{"2x+y", 3, 0};
    in.view = View{400, 300, 50};
    return in;
}

// As the redraw runs it: recomputed into the table the workspace keeps.
void BM_FindIntersections(benchmark::State& state) {
    const std::vector<std::string> rows = TypicalRows(static_cast<int>(state.range(0)));
    const IntersectionInput in = TypicalView(rows);
    IntersectionTable table;
    for (auto _ : state) {
        FindIntersections(in, table);
        benchmark::DoNotOptimize(table.points.data());
    }
}
BENCHMARK(BM_FindIntersections)->Arg(20)->Arg(50)->Unit(benchmark::kMicrosecond);

// Into a new table every time: every label allocated anew.
void BM_FindIntersectionsFreshTable(benchmark::State& state) {
    const std::vector<std::string> rows = TypicalRows(static_cast<int>(state.range(0)));
    const IntersectionInput in = TypicalView(rows);
    for (auto _ : state)
        benchmark::DoNotOptimize(FindIntersections(in));
}
BENCHMARK(BM_FindIntersectionsFreshTable)->Arg(20)->Arg(50)->Unit(benchmark::kMicrosecond);

void BM_FindIntersectionsCached(benchmark::State& state) {
    const std::vector<std::string> rows = TypicalRows(static_cast<int>(state.range(0)));
    const IntersectionInput in = TypicalView(rows);
    ParsedRowCache cache;
    IntersectionTable table;
    for (auto _ : state) {
        FindIntersections(in, table, &cache);
        benchmark::DoNotOptimize(table.points.data());
    }
}
BENCHMARK(BM_FindIntersectionsCached)->Arg(20)->Arg(50)->Unit(benchmark::kMicrosecond);

} // namespace
