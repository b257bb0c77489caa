// lumeqa-cli as a separate process: start-up without a display, exit statuses and what
// reaches standard output and standard error.

#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#ifdef LUMEQA_CLI_PATH

namespace {
constexpr int kProcessTimeoutMs = 60000;

struct ProcessRun {
    // Stays -1 when the program did not start, ran out of time or crashed, which no test here
    // accepts as an exit status.
    int status = -1;
    QByteArray out;
    QByteArray err;
};

/// Runs lumeqa-cli with no platform chosen and no display, as a script on a server would.
ProcessRun RunProcess(const QStringList& arguments) {
    QProcess process;
    // Starts from the full environment because the process gets exactly what is set here; the
    // variables not removed below still reach the tool.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("XDG_RUNTIME_DIR")); // Qt warns about it; the tool must not
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(LUMEQA_CLI_PATH), arguments);
    ProcessRun run;
    // Also false when the program could not be started. On a timeout the QProcess destructor kills
    // the child, so none is left running.
    if (!process.waitForFinished(kProcessTimeoutMs)) return run;
    // An exit code means something only after a normal exit, so a crash is reported as -1.
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}
} // namespace

TEST(CliProcess, RunsWithoutADisplayAndPrintsUtf8) {
    const ProcessRun run = RunProcess({"x+y<=4", "--", "-x+y<=2"});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, QString::fromUtf8("x+y≤4\n-x+y≤2\n").toUtf8());
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
}

TEST(CliProcess, BadRowLeavesOnlyTheWindowsMessageOnStandardError) {
    const ProcessRun run = RunProcess({"x>=0", "x+y"});
    EXPECT_EQ(run.status, 2);
    // Compared whole, so a Qt warning or a usage text on standard error would fail the test as
    // well.
    EXPECT_EQ(run.err, QString::fromUtf8("二元一次不等式x+y错误!\n").toUtf8());
}

TEST(CliProcess, ErrorExitsKeepStandardOutputEmpty) {
    struct Case {
        const char* name;
        QStringList arguments;
        int status;
        const char* errorPart;
    };
    // Status 2 marks input the tool refuses, while a picture that cannot be written gives 1
    // although the problem itself is fine.
    const Case cases[] = {
        {"bad row", {"x>=0", "2x+"}, 2, "二元一次不等式2x+错误!"},
        {"leading minus without --", {"-x+y<=2"}, 2, "after '--'"},
        {"integer with accuracy", {"--integer", "--accuracy", "0.01", "-z", "x", "x>=0"}, 2,
         "--integer"},
        {"unwritable picture", {"--export", "/nonexistent-folder/p.png", "x>=0"}, 1, "p.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProcessRun run = RunProcess(c.arguments);
        EXPECT_EQ(run.status, c.status);
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
        EXPECT_TRUE(QString::fromUtf8(run.err).contains(QString::fromUtf8(c.errorPart)))
            << run.err.toStdString();
    }
}

TEST(CliProcess, ArgumentsQtWouldClaimAreTheTools) {
    // "-style" would be taken by QApplication if it saw the command line.
    const ProcessRun run = RunProcess({"x>=0", "--", "-style"});
    // The refusal quotes "-style" as a constraint row, which shows that the word reached the
    // tool's own parser.
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(QString::fromUtf8(run.err).contains(QString::fromUtf8("二元一次不等式-style错误!")))
        << run.err.toStdString();
}

TEST(CliProcess, ExportsAPictureOfTheRequestedSize) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("plot.png"));
    const ProcessRun run =
        RunProcess({"--json", "--export", file, "--size", "1024x768", "x+y<=4", "x>=0"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // An image that cannot be loaded has size 0x0, so this also proves that the file exists and
    // decodes as a picture.
    EXPECT_EQ(QImage(file).size(), QSize(1024, 768));
    // The output must parse as one document, so any stray text around the JSON would fail here.
    EXPECT_TRUE(QJsonDocument::fromJson(run.out).isObject());
}

#endif
