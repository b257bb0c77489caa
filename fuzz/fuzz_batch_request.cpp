// Feeds arbitrary bytes to the batch mode as one line and checks the promises that hold for
// every input: the answer is one JSON object on one line, an answer or an error line; and a
// line that the one-scan reader reads gives the same id, problem and refusal as the JSON
// document reader.

#include "batch.h"
#include "batch_request.h"
#include "model/utf8.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {
void Require(bool condition) {
    if (!condition)
        std::abort();
}

void RequireSameRequest(const BatchRequest& plain, const BatchRequest& json) {
    Require(json.object && plain.object);
    Require(plain.id == json.id && plain.refused == json.refused);
    const CliOptions& p = plain.options;
    const CliOptions& j = json.options;
    Require(p.constraints == j.constraints && p.objective == j.objective &&
            p.integer == j.integer && p.steps == j.steps && p.region == j.region &&
            p.precisionFactor == j.precisionFactor && p.decimalPlaces == j.decimalPlaces &&
            p.parameter == j.parameter);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    if (line.find('\n') != std::string_view::npos)
        return 0; // the batch mode splits its input into lines first
    std::string out;
    AnswerBatchLine(line, 1, out);
    if (!out.empty()) {
        Require(out.back() == '\n' && out.find('\n') == out.size() - 1);
        const nlohmann::json answer = nlohmann::json::parse(out, nullptr, false);
        Require(answer.is_object() && (answer.contains("error") || answer.contains("accuracy")));
    }
    if (!IsWellFormedUtf8(line))
        return 0;
    if (const std::optional<BatchRequest> plain = ReadPlainBatchRequest(line))
        RequireSameRequest(*plain, ReadBatchRequestAsJson(line));
    return 0;
}
