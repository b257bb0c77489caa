/*
 * Locates the program that draws pictures and runs it as a child process, turning the way it ends
 * into an exit status. The lookup starts from the link /proc/self/exe and works on the folder it
 * names. Both render functions take the path found, differ only in the arguments they build, and
 * share one routine that starts the child and waits for it.
 */
#include "picture_handoff.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {
constexpr const char* kPictureProgramName = "lumeqa-picture";
constexpr std::size_t kSelfPathCapacity = 4096;
} // namespace

std::string PictureProgramForSelf() {
    std::vector<char> path(kSelfPathCapacity);
    // readlink writes no terminating null, so its return value alone says where the path ends.
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
    if (length <= 0)
        return kPictureProgramName;
    const std::string self(path.data(), static_cast<std::size_t>(length));
    // The + 1 keeps the slash: /opt/bin/lumeqa-cli gives /opt/bin/.
    return PictureProgramFor(self.substr(0, self.rfind('/') + 1));
}

std::string PictureProgramFor(const std::string& programFolder) {
    const std::filesystem::path folder(programFolder);
    const std::filesystem::path beside = folder / kPictureProgramName;
    std::error_code ec;
    if (std::filesystem::is_regular_file(beside, ec))
        return beside.string();
    return (folder / LUMEQA_HELPERS_FROM_BINDIR / kPictureProgramName).lexically_normal().string();
}

namespace {
/// Starts the picture program with `arguments` (its own name first) and waits for it.
int RunPictureProgram(std::vector<std::string> arguments, std::ostream& err) {
    const std::string& pictureProgram = arguments.front();
    // These pointers lead into the strings of `arguments`, which must stay unchanged until the
    // child is started.
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    // What this process has buffered goes out before the child writes to the same streams.
    std::cout.flush();
    err.flush();
    pid_t child = 0;
    const int started =
        posix_spawn(&child, pictureProgram.c_str(), nullptr, nullptr, argv.data(), environ);
    // posix_spawn returns its error number instead of setting errno.
    if (started != 0) {
        err << "lumeqa-cli: cannot start " << pictureProgram
            << " to draw the picture: " << std::strerror(started) << '\n';
        return 1;
    }
    int status = 0;
    // A signal can interrupt the wait, which is then taken up again.
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR)
            return 1;
    // A child ended by a signal has no exit status and counts as 1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
} // namespace

int RenderPictureWith(const std::string& pictureProgram, const CliOptions& options,
                      std::ostream& err) {
    std::vector<std::string> arguments = {pictureProgram, kPictureModeFlag};
    for (std::string& argument : CliArgumentsFor(options))
        arguments.push_back(std::move(argument));
    return RunPictureProgram(std::move(arguments), err);
}

int RenderWorksheetWith(const std::string& pictureProgram, const std::string& folder,
                        std::ostream& err) {
    return RunPictureProgram({pictureProgram, kWorksheetModeFlag, folder}, err);
}
