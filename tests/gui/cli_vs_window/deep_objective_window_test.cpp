// An objective of 100,000 brackets, typed into the window and opened from a problem file,
// refused with the message lumeqa-cli run as its own process gives for it (from -z, from the
// file and from a batch line): the message a row nested too deeply gets.

#include "app/problem_files.h"
#include "objective_panel/solve_commands.h"
#include "gui/panel/optimise_fixture.h"
#include "support/cli_process.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

#ifdef LUMEQA_CLI_PATH

namespace {

/// 2·pairs brackets about a distance objective.
QString Deep(int pairs) {
    return QString(pairs, QLatin1Char('(')) + QStringLiteral("x^2+y^2") +
           QString(pairs, QLatin1Char(')'));
}

QByteArray ProblemFile(const QString& objective) {
    return QStringLiteral(R"({"format":"lumeqa","version":1,"constraints":[{"text":"x+y≤4"},)"
                          R"({"text":"x≥0"},{"text":"y≥0"}],"objective":{"text":"%1","on":true}})")
        .arg(objective)
        .toUtf8();
}

/// The one message the tool wrote on standard error for a refused run.
QString ToolRefusal(const CliProcessRun& run) {
    EXPECT_EQ(run.status, 2) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
    return QString::fromUtf8(run.err).trimmed();
}

class DeepObjectiveWindow : public OptimiseFixture {
  protected:
    /// The message the window shows when "求最优解" is pressed now.
    QString SolveMessage() {
        OnSolveRealClicked(*ws);
        const auto messages = dialogs.Messages();
        EXPECT_EQ(messages.size(), 1u);
        return messages.empty() ? QString() : messages.back().text;
    }
};

TEST_F(DeepObjectiveWindow, TypedAsTheToolRefusesItFromTheCommandLine) {
    // An argument is at most 128 KB: 50,000 pairs of brackets are the deepest -z carries.
    const QString deep = Deep(50000);
    const QString tool = ToolRefusal(
        RunCliProcess({QStringLiteral("-z"), deep, QStringLiteral("x+y<=4"), QStringLiteral("x>=0"),
                       QStringLiteral("y>=0")}));
    EXPECT_EQ(tool, QStringLiteral("目标函数错误!符号“(”用法有误。"));

    Add({"x+y<=4", "x>=0", "y>=0"});
    Objective(deep);
    EXPECT_EQ(SolveMessage(), tool);
}

TEST_F(DeepObjectiveWindow, FromAFileAsTheToolRefusesItFromTheFileAndABatchLine) {
    const QString deep = Deep(100000);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("deep.lumeqa"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(ProblemFile(deep));
    file.close();

    const QString tool = ToolRefusal(RunCliProcess({QStringLiteral("--file"), path}));
    EXPECT_EQ(tool, QStringLiteral("目标函数错误!符号“(”用法有误。"));
    const CliProcessRun batch = RunCliProcess(
        {QStringLiteral("--batch"), QStringLiteral("-")},
        QStringLiteral(R"({"id":7,"constraints":["x+y<=4","x>=0","y>=0"],"objective":"%1"})"
                       "\n")
            .arg(deep)
            .toUtf8());
    EXPECT_EQ(batch.status, 2) << batch.err.toStdString(); // a line was refused
    EXPECT_EQ(QString::fromUtf8(batch.out),
              QStringLiteral(R"({"id":7,"line":1,"error":"%1"})"
                             "\n")
                  .arg(tool));

    ASSERT_TRUE(OpenProblemPath(*ws, path));
    EXPECT_EQ(SolveMessage(), tool);
}

} // namespace

#endif
