/*
 * Reads a parameter setting such as a=1/2, and finds the one letter that an expression uses as its
 * parameter; both functions refuse by returning nothing.
 */
#include "model/parameter_value.h"

#include "model/affine_form.h"
#include "model/parse_normalisation.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace {

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

} // namespace

std::optional<ParameterValue> ReadParameterValue(std::string_view text) {
    const std::size_t equals = text.find('=');
    // An '=' at position 1 proves that text[0] exists and that substr(2) is in range; a= leaves an
    // empty value, refused below.
    if (equals != 1 || !IsLetter(text[0]))
        return std::nullopt;
    const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    if (letter == 'x' || letter == 'y' || letter == 'e' || letter == 'z')
        return std::nullopt;
    const std::string value = NormaliseForParse(text.substr(2));
    if (value.empty() || std::any_of(value.begin(), value.end(), IsLetter))
        return std::nullopt;
    AffineParse parse = ParseAffineForm(value);
    if (parse.code != kEvalOk)
        return std::nullopt;
    return ParameterValue{letter, std::move(parse.form.c)};
}

std::optional<char> ParameterLetter(std::string_view text) {
    const std::string normalised = NormaliseForParse(text);
    std::optional<char> letter;
    for (char c : normalised) {
        if (!IsLetter(c) || c == 'x' || c == 'y')
            continue;
        // An unfit letter or a second, different one gives nothing, just as having no letter does:
        // ax+2a gives a, ax+by gives nothing.
        if (c < 'a' || c > 'z' || c == 'e' || c == 'z' || (letter && *letter != c))
            return std::nullopt;
        letter = c;
    }
    return letter;
}
