#pragma once
// lumeqa-cli as a function, so that tests can run it in-process. No Qt: the answer comes from
// the core; only a picture is handed to the window program (picture_handoff.h).

#include <ostream>
#include <string>
#include <vector>

/// Exit statuses of lumeqa-cli.
inline constexpr int kCliExitDone = 0;
inline constexpr int kCliExitWriteFailed = 1;
inline constexpr int kCliExitBadInput = 2;

/// Runs lumeqa-cli with the arguments after the program name; returns the exit status.
/// Nothing is written to `out` unless the input is good; errors go to `err`. A picture is
/// drawn by `pictureProgram`; --batch reads and writes the process's own standard streams
/// (or the named file).
int RunCli(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
           const std::string& pictureProgram);
