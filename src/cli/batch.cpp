/*
 * Makes one answer line or error line of each input line and appends it to the caller's string.
 * The raw text is checked for blanks, UTF-8 and nesting, then read into options and solved; the
 * first step that fails writes the error line and ends the work on that line. RunBatch gives
 * several jobs to the threaded batch and answers on its own thread when that gives no result,
 * which works because nothing has been read by then.
 */
#include "batch.h"

#include "batch_request.h"
#include "batch_threads.h"
#include "cli_problem.h"
#include "line_reader.h"
#include "model/utf8.h"
#include "optimise/answer_writer.h"

#include <algorithm>

namespace {
/// Deepest nesting of arrays and objects, strings skipped; stops counting past the limit.
int NestingDepth(std::string_view text) {
    // Brackets inside strings are plain text, so {"a":["[["]} has depth 2. The escape flag keeps
    // an escaped quote from ending the string early.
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
    BatchRequest request = ReadBatchRequest(line);
    if (!request.object) {
        AppendErrorJson(out, {}, lineNumber, "the line is not a JSON object");
        return false;
    }
    // Error lines before this point carry no id, because it is known only once the line has been
    // read as an object.
    const std::string& id = request.id;
    if (!request.refused.empty()) {
        AppendErrorJson(out, id, lineNumber, request.refused);
        return false;
    }
    // The options are moved out, but id refers to another member of the request and stays valid.
    const ProblemOutcome outcome = SolveProblem(ProblemFromOptions(std::move(request.options)));
    if (!outcome.ok()) {
        AppendErrorJson(out, id, lineNumber, outcome.FirstError());
        return false;
    }
    AppendAnswerJson(out, outcome.answer, id.empty() ? std::string_view("null") : id);
    return true;
}

bool AnswerBatchInput(std::string_view line, bool tooLong, long long lineNumber, std::string& out) {
    if (!tooLong)
        return AnswerBatchLine(line, lineNumber, out);
    AppendErrorJson(out, {}, lineNumber,
                    "the line is longer than " + std::to_string(kMaxBatchLineBytes) + " bytes");
    return false;
}

namespace {
bool AnswerInOrder(std::FILE* in, std::FILE* out) {
    constexpr std::size_t kFlushBytes = 1 << 16;
    std::string answers;
    const auto flush = [&] {
        if (answers.empty())
            return;
        std::fwrite(answers.data(), 1, answers.size(), out);
        std::fflush(out);
        answers.clear();
    };
    // The reader calls flush before it waits for more input, so finished answers do not sit in the
    // buffer meanwhile.
    LineReader reader(in, kMaxBatchLineBytes, flush);
    bool allAnswered = true;
    long long lineNumber = 0;
    std::string line;
    for (;;) {
        const LineReader::Status status = reader.Next(line);
        if (status == LineReader::Status::End)
            break;
        // Blank lines count too, so the number in an error line is the line's place in the input.
        ++lineNumber;
        if (!AnswerBatchInput(line, status == LineReader::Status::TooLong, lineNumber, answers))
            allAnswered = false;
        if (answers.size() >= kFlushBytes)
            flush();
    }
    flush();
    return allAnswered;
}

/// Enough chunks that a slow one does not leave the other threads idle.
BatchWindowLimits WindowFor(int jobs) {
    BatchWindowLimits limits;
    // With 4 jobs the ring has 16 chunks.
    limits.chunks = 4 * static_cast<std::size_t>(jobs);
    return limits;
}
} // namespace

int RunBatch(std::FILE* in, std::FILE* out, int jobs) {
    std::optional<bool> allAnswered;
    if (jobs > 1)
        allAnswered = AnswerBatchOnThreads(in, out, jobs, WindowFor(jobs), AnswerBatchInput);
    // This asks whether there is a result, not whether it is true: a threaded run with error lines
    // gives false and must not be answered again.
    if (!allAnswered)
        allAnswered = AnswerInOrder(in, out);
    return *allAnswered ? 0 : 2;
}
