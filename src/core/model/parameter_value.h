#pragma once
// The value of a problem's parameter as the command line, the batch lines and the problem
// file give it: "a=2", "k=-1/2", "A=0.25".

#include <gmpxx.h>

#include <optional>
#include <string_view>

/// "a=2" read as the letter (lower case; not x, y, z or e) and an exact value ("2", "-1/2",
/// "0.5"); nothing when malformed.
struct ParameterValue {
    char letter = 'a';
    mpq_class value;
};
std::optional<ParameterValue> ReadParameterValue(std::string_view text);

/// The letter of the parameter when the text (an objective or a row) holds one: lower-case
/// letters, no other letter than x, y and this one (not z or e); nothing when it holds none
/// or more than one.
std::optional<char> ParameterLetter(std::string_view text);
