#pragma once
// A batch input of every sort of line a worksheet may hold, made from a seed: good problems in
// each mode with ids of every JSON kind, lines refused for each kind of reason, and blank lines.

#include <cstddef>
#include <random>
#include <string>

namespace batch_lines_detail {
inline std::string Row(std::mt19937& random) {
    const auto coefficient = [&] { return static_cast<int>(random() % 9) - 4; };
    const int a = coefficient(), b = coefficient();
    const int c = static_cast<int>(random() % 20) - 5;
    return std::to_string(a) + "x+" + std::to_string(b) + "y<=" + std::to_string(c);
}

inline std::string Id(std::mt19937& random, std::size_t line) {
    switch (random() % 6) {
    case 0:
        return ",\"id\":" + std::to_string(line);
    case 1:
        return ",\"id\":\"sheet " + std::to_string(line) + "\"";
    case 2:
        return ",\"id\":{\"page\":" + std::to_string(line % 7) + ",\"n\":[" + std::to_string(line) +
               "]}";
    case 3:
        return ",\"id\":null";
    case 4:
        return ",\"id\":-" + std::to_string(line) + ".5";
    default:
        return {}; // no id: answered with null
    }
}

inline std::string GoodProblem(std::mt19937& random, std::size_t line) {
    std::string text = "{\"constraints\":[\"x>=0\",\"y>=0\"";
    const int rows = 1 + static_cast<int>(random() % 4);
    for (int r = 0; r < rows; ++r)
        text += ",\"" + Row(random) + "\"";
    text += "]";
    const auto mode = random() % 5;
    if (mode != 0)
        text += ",\"objective\":\"" + std::to_string(static_cast<int>(random() % 7) - 3) + "x+" +
                std::to_string(1 + random() % 3) + "y\"";
    if (mode == 2)
        text += ",\"integer\":true";
    if (mode == 3)
        text += random() % 2 ? ",\"accuracy\":0.1" : ",\"accuracy\":0.01";
    if (random() % 3 == 0)
        text += ",\"decimals\":" + std::to_string(random() % 5);
    if (mode == 4)
        text += ",\"steps\":true";
    return text + Id(random, line) + "}";
}

inline std::string RefusedLine(std::mt19937& random, std::size_t line) {
    const std::string id = Id(random, line);
    switch (random() % 8) {
    case 0:
        return "{\"constraints\":[\"x>=0\",\"x+y\"],\"objective\":\"x\"" + id + "}";
    case 1:
        return "{\"constraints\":[\"x>=0\"],\"objective\":\"x+\"" + id + "}";
    case 2:
        return "{\"constraints\":[\"x>=0\"],\"objectve\":\"x\"" + id + "}";
    case 3:
        return "{\"constraints\":[\"x>=0\"],\"objective\":\"x\",\"integer\":true,"
               "\"accuracy\":0.01" +
               id + "}";
    case 4:
        return "constraints: x>=0";
    case 5:
        return "{\"constraints\":[\"x>=0\xff\"]}";
    case 6:
        return std::string(30, '[') + std::string(30, ']');
    default:
        return "{\"constraints\":[\"x>=0\",7]" + id + "}";
    }
}
} // namespace batch_lines_detail

/// `count` lines, each ending in a line feed: about one in eight blank (empty or white space),
/// one in five refused, the rest good problems.
inline std::string MixedBatchLines(std::size_t count, unsigned seed) {
    std::mt19937 random(seed);
    std::string lines;
    for (std::size_t line = 1; line <= count; ++line) {
        const auto kind = random() % 40;
        if (kind < 3) {
            // an empty line
        } else if (kind < 5) {
            lines += " \t \r";
        } else if (kind < 13) {
            lines += batch_lines_detail::RefusedLine(random, line);
        } else {
            lines += batch_lines_detail::GoodProblem(random, line);
        }
        lines += '\n';
    }
    return lines;
}
