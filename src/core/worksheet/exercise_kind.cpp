/*
 * Gives each exercise kind its command-line name and reads a list of such names back into kinds.
 * The reader compares items with ExerciseKindName over kEveryExerciseKind, so a new kind needs
 * both a case in the switch and a place in that table to be accepted. The error messages build
 * their list of names from the same table.
 */
#include "exercise_kind.h"

#include <algorithm>

std::string_view ExerciseKindName(ExerciseKind kind) {
    switch (kind) {
    case ExerciseKind::Real: return "real";
    case ExerciseKind::Integer: return "integer";
    case ExerciseKind::Edge: return "edge";
    case ExerciseKind::Ray: return "ray";
    case ExerciseKind::Strict: return "strict";
    case ExerciseKind::Slope: return "slope";
    case ExerciseKind::Distance: return "distance";
    case ExerciseKind::Abs: return "abs";
    case ExerciseKind::Parameter: return "param";
    case ExerciseKind::Area: return "area";
    case ExerciseKind::Points: return "points";
    }
    // Reached only by a value outside the enumeration; the empty name cannot match an item,
    // because empty items are refused first.
    return {};
}

namespace {
std::string KindNameList() {
    std::string names;
    for (ExerciseKind kind : kEveryExerciseKind) {
        if (!names.empty()) names += ", ";
        names += ExerciseKindName(kind);
    }
    return names;
}

/// The item as the message quotes it: printable ASCII only, at most a few dozen characters.
std::string Shown(std::string_view item) {
    constexpr std::size_t kShownLength = 40;
    std::string shown;
    for (char c : item.substr(0, kShownLength))
        shown += (c >= ' ' && c <= '~') ? c : '?';
    if (item.size() > kShownLength) shown += "...";
    return "'" + shown + "'";
}
} // namespace

ExerciseKindsReading ReadExerciseKinds(std::string_view text) {
    ExerciseKindsReading reading;
    if (text == "all") {
        reading.kinds.assign(std::begin(kEveryExerciseKind), std::end(kEveryExerciseKind));
        return reading;
    }
    // Tested before the loop, so that an empty list gets the message with the names and not the
    // one about an empty item.
    if (text.empty()) {
        reading.error = "--kinds needs one or more of: all, " + KindNameList();
        return reading;
    }
    std::size_t start = 0;
    // For "real,edge" the first round takes "real" and moves start to 5; the second finds no
    // comma, takes "edge" and stops. A trailing comma leaves start at the end of the text, so the
    // last item is empty and refused.
    while (true) {
        const std::size_t comma = text.find(',', start);
        const std::string_view item =
            text.substr(start, comma == std::string_view::npos ? std::string_view::npos
                                                                : comma - start);
        if (item.empty()) {
            reading.kinds.clear();
            reading.error = "--kinds has an empty item in " + Shown(text);
            return reading;
        }
        const auto* known = std::find_if(std::begin(kEveryExerciseKind), std::end(kEveryExerciseKind),
                                         [&](ExerciseKind kind) { return ExerciseKindName(kind) == item; });
        // Items are matched exactly: a space after a comma makes the name unknown, and so does
        // "all" beside other names. Each refusal clears the kinds, so no partial list is returned
        // with an error.
        if (known == std::end(kEveryExerciseKind)) {
            reading.kinds.clear();
            reading.error = "--kinds takes all or names from " + KindNameList() + ", not " + Shown(item);
            return reading;
        }
        if (std::find(reading.kinds.begin(), reading.kinds.end(), *known) != reading.kinds.end()) {
            reading.kinds.clear();
            reading.error = "--kinds names " + Shown(item) + " twice";
            return reading;
        }
        reading.kinds.push_back(*known);
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return reading;
}
