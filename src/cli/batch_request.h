#pragma once
// What one batch line asks for: its id as the answer echoes it, and the problem as options,
// or why the line is refused.

#include "cli_options.h"

#include <optional>
#include <string>
#include <string_view>

struct BatchRequest {
    bool object = true; ///< false: the line is not a JSON object (it has no id either)
    std::string id;     ///< the "id" value as JSON text; empty when the line has none
    CliOptions options;
    std::string refused; ///< why the problem is refused; empty when it is good
};

/// Reads a line that is well-formed UTF-8 and not nested too deeply: a line of the usual
/// shape by ReadPlainBatchRequest, any other by ReadBatchRequestAsJson.
BatchRequest ReadBatchRequest(std::string_view line);

/// The line parsed as a JSON document and its keys checked one by one.
BatchRequest ReadBatchRequestAsJson(std::string_view line);

/// A line of the usual shape read in one scan, without a JSON document: an object whose keys
/// are "constraints" (texts), "objective" (a text or null), "integer", "steps" and "region"
/// (true or false) and "id" (a whole number, a text or null), each at most once, and whose texts
/// hold no escape. It gives what ReadBatchRequestAsJson gives; any other line gives nothing.
std::optional<BatchRequest> ReadPlainBatchRequest(std::string_view line);
