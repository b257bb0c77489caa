#pragma once
// Names for the cases of a parameterised suite made of the case's own words, so that a run
// names the same case the same way every time and `ctest -R` can pick it:
// "P the corner of a wedge" becomes P_the_corner_of_a_wedge.

#include <cctype>
#include <cstddef>
#include <string>
#include <string_view>

/// The letters and digits of `words`, every other run of characters one underscore.
inline std::string CaseWords(std::string_view words) {
    std::string name;
    for (const char c : words) {
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += c;
        else if (!name.empty() && name.back() != '_')
            name += '_';
    }
    while (!name.empty() && name.back() == '_')
        name.pop_back();
    return name;
}

/// Generator for cases with a `name` field whose words tell them apart.
struct ByCaseName {
    template <class Info> std::string operator()(const Info& info) const {
        return CaseWords(info.param.name);
    }
};

/// Generator for cases named by a `text` field (an objective as typed): its words and the
/// case's place in the table, since "2x+y" and "2x-y" have the same words.
struct ByCaseText {
    template <class Info> std::string operator()(const Info& info) const {
        const std::string words = CaseWords(info.param.text);
        return (words.empty() ? std::string("case") : words) + "_" + std::to_string(info.index);
    }
};
