#include "batch.h"

#include "cli_problem.h"
#include "line_reader.h"
#include "model/text_replace.h"
#include "model/utf8.h"
#include "optimise/answer_writer.h"
#include "optimise/parametric_objective.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {
using Json = nlohmann::json;

constexpr std::string_view kKnownKeys[] = {"constraints", "objective", "integer", "accuracy",
                                           "decimals",    "id",        "steps",   "param"};

/// Deepest nesting of arrays and objects, strings skipped; stops counting past the limit.
int NestingDepth(std::string_view text) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
            if (deepest > kMaxBatchNesting)
                return deepest;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return c == ' ' || c == '\t' || c == '\r'; });
}

std::optional<int> PrecisionFactorOf(const Json& value) {
    if (!value.is_number())
        return std::nullopt;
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
    if (const auto parameter = line.find("param"); parameter != line.end()) {
        if (!parameter->is_string() || !ReadParameterValue(parameter->get<std::string>()))
            return "\"param\" takes a text LETTER=VALUE such as \"a=2\"";
        options.parameter = parameter->get<std::string>();
    }
    return CheckCliCombination(options);
}
} // namespace

bool AnswerBatchLine(std::string_view line, long long lineNumber, std::string& out) {
    if (IsBlank(line))
        return true;
    if (!IsWellFormedUtf8(line)) {
        AppendErrorJson(out, {}, lineNumber, "the line is not UTF-8 text");
        return false;
    }
    if (NestingDepth(line) > kMaxBatchNesting) {
        AppendErrorJson(out, {}, lineNumber, "the line is nested too deeply");
        return false;
    }
    Json parsed = Json::parse(line, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        AppendErrorJson(out, {}, lineNumber, "the line is not a JSON object");
        return false;
    }
    std::string id;
    if (const auto found = parsed.find("id"); found != parsed.end())
        id = found->dump(-1, ' ', false, Json::error_handler_t::replace);

    CliOptions options;
    const std::string refused = ReadProblem(parsed, options);
    if (!refused.empty()) {
        AppendErrorJson(out, id, lineNumber, refused);
        return false;
    }
    const ProblemOutcome outcome = SolveProblem(ProblemFromOptions(std::move(options)));
    if (!outcome.ok()) {
        AppendErrorJson(out, id, lineNumber, outcome.FirstError());
        return false;
    }
    AppendAnswerJson(out, outcome.answer, id.empty() ? std::string_view("null") : id);
    return true;
}

int RunBatch(std::FILE* in, std::FILE* out) {
    constexpr std::size_t kFlushBytes = 1 << 16;
    std::string answers;
    const auto flush = [&] {
        if (answers.empty())
            return;
        std::fwrite(answers.data(), 1, answers.size(), out);
        std::fflush(out);
        answers.clear();
    };
    LineReader reader(in, kMaxBatchLineBytes, flush);
    bool allAnswered = true;
    long long lineNumber = 0;
    std::string line;
    for (;;) {
        const LineReader::Status status = reader.Next(line);
        if (status == LineReader::Status::End)
            break;
        ++lineNumber;
        if (status == LineReader::Status::TooLong) {
            AppendErrorJson(answers, {}, lineNumber,
                            "the line is longer than " + std::to_string(kMaxBatchLineBytes) +
                                " bytes");
            allAnswered = false;
        } else if (!AnswerBatchLine(line, lineNumber, answers)) {
            allAnswered = false;
        }
        if (answers.size() >= kFlushBytes)
            flush();
    }
    flush();
    return allAnswered ? 0 : 2;
}
