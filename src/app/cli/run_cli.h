#pragma once
// lumeqa-cli as a function, so that tests can run it in-process. Needs a QApplication.

#include <QStringList>

class QTextStream;

/// Exit statuses of lumeqa-cli.
inline constexpr int kCliExitDone = 0;
inline constexpr int kCliExitWriteFailed = 1;
inline constexpr int kCliExitBadInput = 2;

/// Runs lumeqa-cli with the arguments after the program name; returns the exit status.
/// Nothing is written to `out` unless the input is good; errors go to `err`.
int RunCli(const QStringList& arguments, QTextStream& out, QTextStream& err);
