// Feeds arbitrary bytes to the worksheet's readers of text: the --kinds list and the worksheet
// description lumeqa-picture reads. A read list names each kind once and reads back from its
// names joined again; a refused one says why in printable ASCII. A read description is
// written and read back unchanged.

#include "worksheet/exercise_kind.h"
#include "worksheet/worksheet_description.h"

#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

namespace {
void Require(bool condition) {
    if (!condition)
        std::abort();
}

void CheckKinds(std::string_view text) {
    const ExerciseKindsReading reading = ReadExerciseKinds(text);
    if (!reading.ok()) {
        Require(reading.kinds.empty());
        for (char c : reading.error)
            Require(c >= ' ' && c <= '~');
        return;
    }
    Require(!reading.kinds.empty());
    const std::set<ExerciseKind> distinct(reading.kinds.begin(), reading.kinds.end());
    Require(distinct.size() == reading.kinds.size());
    std::string names;
    for (ExerciseKind kind : reading.kinds) {
        if (!names.empty())
            names += ',';
        names += ExerciseKindName(kind);
    }
    Require(text == "all" || names == text);
    Require(ReadExerciseKinds(names).kinds == reading.kinds);
}

void CheckDescription(std::string_view text) {
    const WorksheetDescriptionRead read = ReadWorksheetDescription(text);
    if (!read.description) {
        Require(!read.error.empty());
        return;
    }
    const WorksheetDescriptionRead again =
        ReadWorksheetDescription(WriteWorksheetDescription(*read.description));
    Require(again.description && *again.description == *read.description);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckKinds(text);
    CheckDescription(text);
    return 0;
}
