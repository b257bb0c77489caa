/*
 * Turns one batch line into options for the solver, or into the reason the line is refused. The
 * one-scan reader is tried first, and a line it gives nothing for is parsed as a JSON document. On
 * that path the id is kept as text, then the keys are checked in a fixed order, so a line with
 * several mistakes reports the first in that order. Rows, objective and conditions are moved out
 * of the parsed document, which is dropped afterwards.
 */
#include "batch_request.h"

#include "model/parameter_condition.h"
#include "optimise/parametric_objective.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {
using Json = nlohmann::json;

// A key that ReadProblem looks up must also be listed here, or a line that uses it is refused as
// unknown.
constexpr std::string_view kKnownKeys[] = {"constraints", "objective", "integer", "accuracy",
                                           "decimals",    "id",        "steps",   "region",
                                           "param",       "when"};

std::optional<int> PrecisionFactorOf(const Json& value) {
    if (!value.is_number())
        return std::nullopt;
    // Exact comparison works because 0.1 in the line and 0.1 here are rounded to the same double.
    // A 1.0 counts as 1.
    const double v = value.get<double>();
    if (v == 1)
        return 1;
    if (v == 0.1 || v == 10)
        return 10;
    if (v == 0.01 || v == 100)
        return 100;
    return std::nullopt;
}

/// The problem of one parsed line, or the reason it is not one. Its texts are moved out of
/// `line`.
std::string ReadProblem(Json& line, CliOptions& options) {
    for (const auto& [key, value] : line.items())
        if (std::find(std::begin(kKnownKeys), std::end(kKnownKeys), key) == std::end(kKnownKeys))
            return "unknown key '" + key + "'";
    const auto constraints = line.find("constraints");
    if (constraints == line.end() || !constraints->is_array())
        return "\"constraints\" must be a list of texts";
    options.constraints.reserve(constraints->size());
    for (Json& row : *constraints) {
        if (!row.is_string())
            return "\"constraints\" must be a list of texts";
        options.constraints.push_back(std::move(row.get_ref<std::string&>()));
    }
    if (const auto objective = line.find("objective");
        objective != line.end() && !objective->is_null()) {
        if (!objective->is_string())
            return "\"objective\" must be a text";
        options.objective = std::move(objective->get_ref<std::string&>());
    }
    if (const auto integer = line.find("integer"); integer != line.end()) {
        if (!integer->is_boolean())
            return "\"integer\" takes true or false";
        options.integer = integer->get<bool>();
    }
    if (const auto accuracy = line.find("accuracy"); accuracy != line.end()) {
        const auto factor = PrecisionFactorOf(*accuracy);
        if (!factor)
            return "\"accuracy\" takes 1, 0.1 or 0.01";
        options.precisionFactor = *factor;
    }
    if (const auto decimals = line.find("decimals"); decimals != line.end()) {
        // 2.0 is not an integer to the JSON library and is refused. A value above the signed range
        // turns negative in the conversion (18446744073709551615 becomes -1), so the first
        // comparison refuses it.
        if (!decimals->is_number_integer() || decimals->get<long long>() < 0 ||
            decimals->get<long long>() > kCliMaxDecimals)
            return "\"decimals\" takes 0 to " + std::to_string(kCliMaxDecimals);
        options.decimalPlaces = decimals->get<int>();
    }
    if (const auto steps = line.find("steps"); steps != line.end()) {
        if (!steps->is_boolean())
            return "\"steps\" takes true or false";
        options.steps = steps->get<bool>();
    }
    if (const auto region = line.find("region"); region != line.end()) {
        if (!region->is_boolean())
            return "\"region\" takes true or false";
        options.region = region->get<bool>();
    }
    if (const auto parameter = line.find("param"); parameter != line.end()) {
        if (!parameter->is_string() || !ReadParameterValue(parameter->get<std::string>()))
            return "\"param\" takes a text LETTER=VALUE such as \"a=2\"";
        options.parameter = parameter->get<std::string>();
    }
    if (const auto when = line.find("when"); when != line.end()) {
        if (!when->is_array())
            return "\"when\" must be a list of conditions";
        for (Json& condition : *when) {
            if (!condition.is_string())
                return "\"when\" must be a list of conditions";
            // The condition is read from a copy, so its text is still there for the error message
            // and for the move below.
            if (const ParameterConditionReading reading =
                    ReadParameterCondition(condition.get<std::string>());
                !reading.condition)
                return "\"when\" cannot read '" + condition.get<std::string>() + "': " +
                       reading.reason;
            options.when.push_back(std::move(condition.get_ref<std::string&>()));
        }
    }
    // The command line's rules apply here too, so integer with accuracy 0.1 is refused in the same
    // words as there.
    return CheckCliCombination(options);
}
} // namespace

BatchRequest ReadBatchRequestAsJson(std::string_view line) {
    BatchRequest request;
    // With exceptions turned off, text that is not JSON gives a discarded value. A key written
    // twice keeps its last value.
    Json parsed = Json::parse(line, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        request.object = false;
        return request;
    }
    // A refused problem still has its id for the error line. The id is written without line
    // breaks, {"a": 1} as {"a":1}, since an answer must stay on one line.
    if (const auto found = parsed.find("id"); found != parsed.end())
        request.id = found->dump(-1, ' ', false, Json::error_handler_t::replace);
    request.refused = ReadProblem(parsed, request.options);
    return request;
}

BatchRequest ReadBatchRequest(std::string_view line) {
    if (std::optional<BatchRequest> plain = ReadPlainBatchRequest(line))
        return *std::move(plain);
    return ReadBatchRequestAsJson(line);
}
