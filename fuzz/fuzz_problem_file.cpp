// Feeds arbitrary bytes to the problem-file reader and checks the promises that hold for
// every input: a file comes back or a message naming the file, never both, never a crash;
// and a file that reads writes back to text that reads back equal, from the second round on:
// opening cleans each row up as the add command does, and that clean-up is not idempotent on
// some membership texts ("Ｎ" becomes "N", which a second clean-up folds to "n").

#include "model/problem_file.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {
void Require(bool condition) {
    if (!condition)
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const ProblemFileRead read = ReadProblemFile(bytes, "fuzz.lumeqa");
    Require(read.ok() == read.error.empty());
    if (!read.ok()) {
        Require(read.error.find("fuzz.lumeqa") != std::string::npos);
        return 0;
    }
    const ProblemFileRead again = ReadProblemFile(WriteProblemFile(*read.file), "again.lumeqa");
    Require(again.ok());
    const ProblemFileRead third = ReadProblemFile(WriteProblemFile(*again.file), "third.lumeqa");
    Require(third.ok() && *third.file == *again.file);
    return 0;
}
