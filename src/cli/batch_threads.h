#pragma once
// A batch answered on several threads: one reads the input into chunks of lines, `jobs`
// threads answer the chunks, and the calling thread writes the answers in input order through
// a BatchWindow, so that the bytes written are those of one thread answering line by line.

#include "batch_window.h"

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// Appends the answer of one line to `out`; false when it is an error line. Called on several
/// threads at once.
using BatchLineAnswer = std::function<bool(std::string_view line, bool tooLong,
                                           long long lineNumber, std::string& out)>;

/// Answers every line of `in` onto `out`. Answers are written in blocks, and whenever the
/// input has nothing more for the moment or is at its end, everything answered so far goes
/// out. Gives whether every line was answered, or nothing when not a thread could be started
/// (then nothing has been read).
std::optional<bool> AnswerBatchOnThreads(std::FILE* in, std::FILE* out, int jobs,
                                         const BatchWindowLimits& limits,
                                         const BatchLineAnswer& answer);
