// lumeqa-cli on a 20-constraint problem: the whole process from start to exit, and the same
// run in-process, which separates the process's start-up from the work.

#include "run_cli.h"

#include <QProcess>
#include <QString>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

namespace {
constexpr int kPolygonSides = 20;
constexpr double kCoefficientScale = 10.0;
constexpr int kPolygonReach = 50;

// A zero term vanishes and a coefficient of 1 or -1 loses its digit; 3 and y give "+3y", or "3y"
// when first.
QString Term(int coefficient, char variable, bool first) {
    if (coefficient == 0)
        return {};
    QString text =
        coefficient < 0 ? QStringLiteral("-") : (first ? QString() : QStringLiteral("+"));
    if (std::abs(coefficient) != 1)
        text += QString::number(std::abs(coefficient));
    return text + QLatin1Char(variable);
}

/// A regular 20-gon round the origin: a·x + b·y <= 50 for 20 directions (a, b).
QStringList PolygonArguments() {
    // The "--" ends the options, so that a row such as "-10x<=50" is not read as one.
    QStringList arguments = {QStringLiteral("--json"), QStringLiteral("-z"), QStringLiteral("2x+y"),
                             QStringLiteral("--")};
    for (int k = 0; k < kPolygonSides; ++k) {
        const double angle = 2 * std::numbers::pi * k / kPolygonSides;
        // Rounded to whole numbers: k = 1 is 18 degrees, 9.51 and 3.09, so 10 and 3 and the row
        // "10x+3y<=50".
        const int a = static_cast<int>(std::lround(kCoefficientScale * std::cos(angle)));
        const int b = static_cast<int>(std::lround(kCoefficientScale * std::sin(angle)));
        // Where a is 0, as at k = 5, y opens the row and takes no plus: "10y<=50".
        arguments.append(Term(a, 'x', true) + Term(b, 'y', a == 0) +
                         QStringLiteral("<=%1").arg(kPolygonReach));
    }
    return arguments;
}

void BM_CliProcessJson20Constraints(benchmark::State& state) {
    const QStringList arguments = PolygonArguments();
    for (auto _ : state) {
        QProcess process;
        process.start(QStringLiteral(LUMEQA_CLI_PATH), arguments);
        // -1 waits without a time limit; a program that did not start fails here too, before its
        // exit code is looked at.
        if (!process.waitForFinished(-1) || process.exitCode() != kCliExitDone) {
            state.SkipWithError("lumeqa-cli failed");
            break;
        }
        benchmark::DoNotOptimize(process.readAllStandardOutput());
    }
}
// Wall time, since the work is done in the child process and this one's CPU time would leave it
// out.
BENCHMARK(BM_CliProcessJson20Constraints)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RunCliInProcessJson20Constraints(benchmark::State& state) {
    std::vector<std::string> arguments;
    // Converted before the loop, so that only RunCli and its streams are timed.
    for (const QString& argument : PolygonArguments())
        arguments.push_back(argument.toStdString());
    for (auto _ : state) {
        std::ostringstream out, err;
        if (RunCli(arguments, out, err, {}) != kCliExitDone) {
            state.SkipWithError("RunCli failed");
            break;
        }
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_RunCliInProcessJson20Constraints)->Unit(benchmark::kMillisecond);
} // namespace
