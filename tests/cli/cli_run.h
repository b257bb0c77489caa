/*
 * Passes the arguments to RunCli with two string-backed text streams and returns the exit status
 * with both texts, so tests can compare exact output.
 */
#pragma once
// Runs lumeqa-cli in-process and keeps what it printed.

#include "app/cli/run_cli.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

struct CliRun {
    int status = -1;
    QString out;
    QString err;
};

inline CliRun RunCliCapturing(const QStringList& arguments) {
    CliRun run;
    QTextStream out(&run.out);
    QTextStream err(&run.err);
    run.status = RunCli(arguments, out, err);
    out.flush();
    err.flush();
    return run;
}
