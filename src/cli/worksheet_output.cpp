/*
 * Generates a worksheet and writes it into a folder, then has the picture program lay out the PDFs
 * from that folder. One list of names serves the check for taken files, the writing of the
 * exercises and the final listing: the exercises come first, in order, then the three fixed names.
 * Files already written stay when a later step fails.
 */
#include "worksheet_output.h"

#include "picture_handoff.h"
#include "run_cli.h"
#include "model/problem_file.h"
#include "worksheet/exercise_key.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

namespace {
/// Writes a new file; false when it exists already or cannot be written.
bool WriteNewFile(const fs::path& path, const std::string& bytes, std::ostream& err) {
    // "x": never replaces a file, also one made after the folder was checked.
    std::FILE* file = std::fopen(path.c_str(), "wbx");
    if (!file) {
        err << "lumeqa-cli: cannot write " << path.string() << ": " << std::strerror(errno)
            << '\n';
        return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fclose writes out what is still buffered, so a full disk may show only here. It stands first
    // in the condition so that the file is closed after a short write too.
    if (std::fclose(file) != 0 || !written) {
        err << "lumeqa-cli: cannot write " << path.string() << '\n';
        return false;
    }
    return true;
}

std::uint64_t ClockSeed() {
    return static_cast<std::uint64_t>(
        std::chrono::system_clock::now().time_since_epoch().count());
}
} // namespace

int WriteWorksheet(const CliOptions& options, std::ostream& out, std::ostream& err,
                   const std::string& pictureProgram) {
    WorksheetRequest request;
    request.count = *options.worksheet;
    // The seed is kept in the request, so that one taken from the clock can be printed at the end.
    request.seed = options.seed.value_or(ClockSeed());
    request.kinds = options.kinds.value_or(std::vector<ExerciseKind>{});
    request.level = options.level.value_or(kLowestLevel);
    const WorksheetPlots plots = options.plots.value_or(WorksheetPlots::Grid);

    const fs::path folder(options.outFolder);
    std::vector<std::string> names;
    for (int number = 1; number <= request.count; ++number)
        names.push_back(ExerciseFileName(number, request.count));
    for (std::string_view name : {kWorksheetDescriptionName, kWorksheetPdfName, kAnswerKeyPdfName})
        names.emplace_back(name);
    std::error_code ec;
    fs::create_directories(folder, ec);
    // The result of making the folder is not looked at; what counts is that a folder is there
    // afterwards, new or old.
    if (!fs::is_directory(folder, ec)) {
        err << "lumeqa-cli: --out " << folder.string() << " is not a folder that can be made\n";
        return kCliExitBadInput;
    }
    // The PDF names are checked as well, before the first write, although another program writes
    // those files.
    for (const std::string& name : names)
        if (fs::exists(folder / name, ec)) {
            err << "lumeqa-cli: --out " << folder.string() << " already holds " << name
                << "; the worksheet overwrites nothing: name a new or empty folder\n";
            return kCliExitBadInput;
        }

    const std::vector<Exercise> exercises = GenerateWorksheet(request);
    const WorksheetDescription description = DescribeWorksheet(request, exercises, plots);
    // names[i] belongs to exercise number i + 1, so there may be no more exercises than the count
    // asked for.
    for (std::size_t i = 0; i < exercises.size(); ++i)
        if (!WriteNewFile(folder / names[i], WriteProblemFile(ExerciseProblemFile(exercises[i])), err))
            return kCliExitWriteFailed;
    if (!WriteNewFile(folder / kWorksheetDescriptionName, WriteWorksheetDescription(description), err))
        return kCliExitWriteFailed;
    // The picture program shares standard output, so anything buffered in `out` goes first.
    out.flush();
    if (RenderWorksheetWith(pictureProgram, folder.string(), err) != kCliExitDone)
        return kCliExitWriteFailed;
    // The names are listed only once the PDFs are written.
    for (const std::string& name : names) out << (folder / name).string() << '\n';
    out << "seed " << request.seed << '\n';
    out.flush();
    return out ? kCliExitDone : kCliExitWriteFailed;
}
