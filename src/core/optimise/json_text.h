#pragma once
// The few JSON pieces the reports are written with, spelled as they have always been written:
// strings with only quotes, backslashes and control characters escaped (other text stays
// UTF-8), and numbers in the shortest form that reads back as the same double.

#include <string>
#include <string_view>

/// Appends `text` as a JSON string. Bytes that are not well-formed UTF-8 become U+FFFD, so
/// the output is always valid JSON.
void AppendJsonString(std::string& out, std::string_view text);

/// Appends `value` as a JSON number: whole numbers up to 2^53 as integers ("8", "100000");
/// others in the shortest round-trip digits, in exponent form ("1e+16", "1e-05") where that
/// is shorter than the plain one. Infinities and NaN, which JSON lacks, are null.
void AppendJsonNumber(std::string& out, double value);
