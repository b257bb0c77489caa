#pragma once
// lumeqa-cli run in-process on string streams. No test that uses this asks for a picture, so
// the window program is never started.

#include "run_cli.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

struct CliRun {
    int status = -1;
    std::string out;
    std::string err;
};

inline CliRun RunTool(const std::vector<std::string>& arguments) {
    std::ostringstream out, err;
    CliRun run;
    run.status = RunCli(arguments, out, err, "no-window-program");
    run.out = out.str();
    run.err = err.str();
    return run;
}

/// The output of a run that must succeed; a failure is reported with the tool's message.
inline std::string ToolOutput(const std::vector<std::string>& arguments) {
    const CliRun run = RunTool(arguments);
    EXPECT_EQ(run.status, 0) << run.err;
    return run.out;
}
