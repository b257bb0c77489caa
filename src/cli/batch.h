#pragma once
// Batch mode: one problem a line in JSON, one answer a line out, in input order. On one
// thread lines are read and answered one at a time; on several, a bounded window of lines is
// in flight (batch_threads.h). Either way memory does not grow with the input, and the bytes
// written are the same.
//
// A problem line: {"constraints": ["x+y<=4", ...], "objective": "2x+y", "integer": false,
// "accuracy": 1, "decimals": 2, "id": ...}; only "constraints" is required, "id" (any JSON
// value) is echoed first in the answer. "accuracy" is 1 (off), 0.1 or 0.01 (10 and 100, the
// factors an answer shows, are taken too). A line that cannot be answered gives
// {"id": ..., "line": N, "error": "..."} with the window's message where the window has one.

#include <cstdio>
#include <string>
#include <string_view>

/// Lines longer than this are answered with an error and not kept.
inline constexpr std::size_t kMaxBatchLineBytes = 8u << 20;
/// Problems nested deeper than this are refused before they are parsed.
inline constexpr int kMaxBatchNesting = 16;

/// The answer line for one input line (line numbers from 1), ending in a line feed; false
/// when it is an error line. Blank lines are not problems: nothing is appended, true returned.
bool AnswerBatchLine(std::string_view line, long long lineNumber, std::string& out);

/// The answer line for one line as the line reader gave it: one over kMaxBatchLineBytes
/// (`tooLong`, its text dropped) gets its error line, any other AnswerBatchLine's.
bool AnswerBatchInput(std::string_view line, bool tooLong, long long lineNumber, std::string& out);

/// Answers every line of `in` onto `out` on `jobs` threads (1: on the calling thread alone).
/// Answers are written in blocks, and whenever the input has nothing more for the moment. Exit
/// status: 0 when every line was answered, 2 when any line was an error line.
int RunBatch(std::FILE* in, std::FILE* out, int jobs = 1);
