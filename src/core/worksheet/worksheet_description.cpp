/*
 * Converts generated exercises into a worksheet description, and that description to and from
 * JSON. DescribeWorksheet solves each exercise through KeyOf to obtain its key;
 * WriteWorksheetDescription then only formats what it is given. ReadWorksheetDescription checks
 * the size, syntax, format and version before the fields, and passes each exercise to EntryOf.
 * Writer and reader name the same JSON keys separately, so a change to one needs the matching
 * change in the other.
 */
#include "worksheet_description.h"

#include "exercise_key.h"

#include <nlohmann/json.hpp>

#include <algorithm>

using Json = nlohmann::ordered_json;

namespace {
std::string_view PlotsName(WorksheetPlots plots) {
    return plots == WorksheetPlots::Lines ? "lines" : "grid";
}

/// Keys every exercise must have, and their JSON types.
bool HasString(const Json& object, const char* key) {
    // The contains test must come first, because reading a missing key of a const JSON object is
    // undefined behaviour.
    return object.contains(key) && object[key].is_string();
}

// An empty array gives an empty list, while a value that is no array, or one item that is no
// string, gives nullopt, so the caller can tell the two apart.
std::optional<std::vector<std::string>> Strings(const Json& value) {
    if (!value.is_array()) return std::nullopt;
    std::vector<std::string> texts;
    for (const Json& item : value) {
        if (!item.is_string()) return std::nullopt;
        texts.push_back(item.get<std::string>());
    }
    return texts;
}

std::optional<WorksheetEntry> EntryOf(const Json& object) {
    // Presence and type are settled here because the get calls below throw on a value of the wrong
    // type.
    if (!object.is_object() || !object.contains("number") || !object["number"].is_number_integer() ||
        !HasString(object, "kind") || !HasString(object, "file") || !object.contains("rows") ||
        !HasString(object, "question") || !object.contains("box") ||
        !object.contains("keyArguments") || !HasString(object, "key"))
        return std::nullopt;
    WorksheetEntry entry;
    entry.number = object["number"].get<int>();
    entry.kind = object["kind"].get<std::string>();
    entry.file = object["file"].get<std::string>();
    entry.question = object["question"].get<std::string>();
    entry.key = object["key"].get<std::string>();
    const auto rows = Strings(object["rows"]);
    const auto arguments = Strings(object["keyArguments"]);
    if (!rows || !arguments) return std::nullopt;
    entry.rows = *rows;
    entry.keyArguments = *arguments;
    // The objective may be absent, which leaves it unset, but a present one must be a string; null
    // is refused too.
    if (object.contains("objective")) {
        if (!object["objective"].is_string()) return std::nullopt;
        entry.objective = object["objective"].get<std::string>();
    }
    const Json& box = object["box"];
    if (!box.is_array() || box.size() != 4) return std::nullopt;
    for (const Json& side : box)
        if (!side.is_number_integer()) return std::nullopt;
    entry.box = {box[0].get<int>(), box[1].get<int>(), box[2].get<int>(), box[3].get<int>()};
    // Both sides need a positive length: [0, 6, 0, 6] passes, while [0, 0, 0, 6] is refused.
    if (entry.box.xmin >= entry.box.xmax || entry.box.ymin >= entry.box.ymax) return std::nullopt;
    return entry;
}
} // namespace

std::string ExerciseFileName(int number, int count) {
    // The width comes from the count, so all names of a worksheet sort in number order: exercise 7
    // of 10 is "07", and of 200 it is "007".
    const std::size_t digits = std::max<std::size_t>(2, std::to_string(count).size());
    std::string shown = std::to_string(number);
    // The comparison guards the unsigned subtraction, which would wrap to a huge count if the
    // number had more digits than the width.
    shown.insert(0, digits > shown.size() ? digits - shown.size() : 0, '0');
    return "exercise-" + shown + ".lumeqa";
}

WorksheetDescription DescribeWorksheet(const WorksheetRequest& request,
                                       const std::vector<Exercise>& exercises,
                                       WorksheetPlots plots) {
    WorksheetDescription description;
    description.level = request.level;
    // The seed travels as text because many JSON readers hold numbers as doubles, which lose whole
    // values above 2^53.
    description.seed = std::to_string(request.seed);
    description.plots = plots;
    const int count = static_cast<int>(exercises.size());
    for (int i = 0; i < count; ++i) {
        const Exercise& exercise = exercises[static_cast<std::size_t>(i)];
        WorksheetEntry entry;
        entry.number = i + 1;
        entry.kind = ExerciseKindName(exercise.kind);
        entry.file = ExerciseFileName(i + 1, count);
        entry.rows = exercise.rows;
        entry.objective = exercise.objective;
        entry.question = exercise.question;
        entry.box = exercise.box;
        entry.keyArguments = KeyArguments(exercise);
        entry.key = KeyOf(exercise).text;
        description.exercises.push_back(std::move(entry));
    }
    return description;
}

std::string WriteWorksheetDescription(const WorksheetDescription& description) {
    // The ordered JSON type keeps keys as they are inserted, so the order of these assignments is
    // the order in the document.
    Json root;
    root["format"] = kWorksheetFormat;
    root["version"] = kWorksheetVersion;
    root["level"] = description.level;
    root["seed"] = description.seed;
    root["plots"] = PlotsName(description.plots);
    Json exercises = Json::array();
    for (const WorksheetEntry& entry : description.exercises) {
        Json item;
        item["number"] = entry.number;
        item["kind"] = entry.kind;
        item["file"] = entry.file;
        item["rows"] = entry.rows;
        // Without an objective the key is left out, not written as null, which EntryOf would
        // refuse.
        if (entry.objective) item["objective"] = *entry.objective;
        item["question"] = entry.question;
        item["box"] = {entry.box.xmin, entry.box.xmax, entry.box.ymin, entry.box.ymax};
        item["keyArguments"] = entry.keyArguments;
        item["key"] = entry.key;
        exercises.push_back(std::move(item));
    }
    root["exercises"] = std::move(exercises);
    return root.dump(2) + "\n";
}

WorksheetDescriptionRead ReadWorksheetDescription(std::string_view bytes) {
    WorksheetDescriptionRead read;
    // Checked before parsing, so an oversized input costs no parse time or memory.
    if (bytes.size() > kWorksheetDescriptionMaxBytes) {
        read.error = "the worksheet description is too large";
        return read;
    }
    // The final false turns off parse exceptions; a syntax error comes back as a discarded value,
    // tested next.
    const Json root = Json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        read.error = "the worksheet description is not JSON";
        return read;
    }
    // Settled before the other fields, so a document of another format or version gets this
    // message and not one about a missing field.
    if (!HasString(root, "format") || root["format"].get<std::string>() != kWorksheetFormat ||
        !root.contains("version") || root["version"] != kWorksheetVersion) {
        read.error = "not a worksheet description of this version";
        return read;
    }
    WorksheetDescription description;
    if (!root.contains("level") || !root["level"].is_number_integer() || !HasString(root, "seed") ||
        !HasString(root, "plots") || !root.contains("exercises") || !root["exercises"].is_array()) {
        read.error = "the worksheet description lacks its level, seed, plots or exercises";
        return read;
    }
    description.level = root["level"].get<int>();
    description.seed = root["seed"].get<std::string>();
    const std::string plots = root["plots"].get<std::string>();
    if (plots != "grid" && plots != "lines") {
        read.error = "the worksheet's plots are grid or lines";
        return read;
    }
    description.plots = plots == "lines" ? WorksheetPlots::Lines : WorksheetPlots::Grid;
    for (const Json& item : root["exercises"]) {
        std::optional<WorksheetEntry> entry = EntryOf(item);
        if (!entry) {
            // The number is the item's place in the array, not its "number" field: with two
            // entries already read, the message names exercise 3.
            read.error = "exercise " + std::to_string(description.exercises.size() + 1) +
                         " of the worksheet description is incomplete";
            return read;
        }
        description.exercises.push_back(std::move(*entry));
    }
    // Set only once everything has passed, so a refused document leaves the description unset
    // beside its error.
    read.description = std::move(description);
    return read;
}
