#pragma once
// lumeqa-cli run as its own process, as a script runs it: no platform chosen, no display.

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#ifdef LUMEQA_CLI_PATH

/// What a run of the tool gave: its exit status (-1 when it crashed or did not finish in
/// time) and what it wrote.
struct CliProcessRun {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

/// How long a test waits for the tool to finish or to answer.
inline constexpr int kCliProcessTimeoutMs = 60000;

/// Starts the tool in `process` with a script's environment.
inline void StartCliProcess(QProcess& process, const QStringList& arguments) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("XDG_RUNTIME_DIR")); // Qt warns about it; the tool must not
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(LUMEQA_CLI_PATH), arguments);
}

inline CliProcessRun RunCliProcess(const QStringList& arguments, const QByteArray& input = {}) {
    QProcess process;
    StartCliProcess(process, arguments);
    process.write(input);
    process.closeWriteChannel();
    CliProcessRun run;
    if (!process.waitForFinished(kCliProcessTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

#endif
