#pragma once
// A program run as its own process, as a script runs it: its standard output and error caught
// in files of a temporary folder, its exit status, and a time limit after which it is killed.

#include "temp_folder.h"

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

struct ProcessRun {
    int status = -1; ///< -1: it could not start, crashed or ran out of time
    std::string out;
    std::string err;
};

/// How long a test waits for one run.
inline constexpr std::chrono::seconds kProcessTimeLimit{240};

/// Runs `arguments` (the program first; looked up on PATH when it has no '/').
inline ProcessRun RunProcess(const std::vector<std::string>& arguments) {
    ProcessRun run;
    TempFolder capture;
    if (!capture.ok()) return run;
    const std::string outName = capture.File("out"), errName = capture.File("err");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outName.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, errName.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<std::string> copies = arguments;
    std::vector<char*> argv;
    for (std::string& argument : copies) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    const int started = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0) return run;
    const auto deadline = std::chrono::steady_clock::now() + kProcessTimeLimit;
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return run;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = TempFolder::Read(outName);
    run.err = TempFolder::Read(errName);
    return run;
}
