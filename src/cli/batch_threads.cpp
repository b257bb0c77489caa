/*
 * Runs the three sides of a BatchWindow: a reading thread fills chunks, answering threads add the
 * answers, and the calling thread writes them out. HandOver, Answered and ReleaseFront pass a
 * chunk from one side to the next. The reading thread is started last, because once it runs the
 * input is being used up and the caller could no longer start over on one thread. The threads hold
 * references to the window, so they are joined before the function returns.
 */
#include "batch_threads.h"

#include "batch.h"
#include "line_reader.h"
#include "model/gmp_block_cache.h"

#include <system_error>
#include <thread>
#include <vector>

namespace {
/// What the writer holds before it writes it out, as the one-thread batch does.
constexpr std::size_t kWriteBytes = 1 << 16;

void ReadIntoChunks(std::FILE* in, BatchWindow& window) {
    const BatchWindowLimits& limits = window.Limits();
    BatchChunk* filling = nullptr;
    const auto handOver = [&] {
        if (!filling)
            return;
        window.HandOver();
        filling = nullptr;
    };
    // Before the reader waits for more input, the lines it holds are handed over and the
    // writer is told to write out: a script that writes one problem and waits for its answer
    // gets it.
    LineReader reader(in, kMaxBatchLineBytes, [&] {
        // The order matters: HandOver clears the idle mark, so marking first would lose it and the
        // writer could keep its answers back.
        handOver();
        window.MarkInputIdle();
    });
    long long lineNumber = 0;
    std::string line;
    for (;;) {
        const LineReader::Status status = reader.Next(line);
        if (status == LineReader::Status::End)
            break;
        ++lineNumber;
        if (!filling) {
            // Room is asked for only when a line is there to store, so the end of the input never
            // waits for it.
            filling = &window.WaitForRoom();
            filling->firstLineNumber = lineNumber;
        }
        filling->Add(line, status == LineReader::Status::TooLong);
        if (filling->lines.size() >= limits.linesPerChunk ||
            filling->text.size() >= limits.textBytesPerChunk)
            handOver();
    }
    // The last chunk may be part full and must go in before Close, since answering threads end
    // once the window is closed and nothing is left to take.
    handOver();
    window.Close();
}

void AnswerChunks(BatchWindow& window, const BatchLineAnswer& answer) {
    ReturnGmpBlocksAtThreadExit();
    while (BatchChunk* chunk = window.TakeToAnswer()) {
        long long lineNumber = chunk->firstLineNumber;
        for (const BatchChunk::Line& line : chunk->lines)
            if (!answer(chunk->TextOf(line), line.tooLong, lineNumber++, chunk->answers))
                chunk->allAnswered = false;
        // Nothing here may touch the chunk after this: the writer can release it and the reader
        // refill it at once.
        window.Answered(*chunk);
    }
}

bool WriteInOrder(BatchWindow& window, std::FILE* out) {
    bool allAnswered = true;
    std::string held;
    const auto writeOut = [&] {
        if (held.empty())
            return;
        std::fwrite(held.data(), 1, held.size(), out);
        std::fflush(out);
        held.clear();
    };
    for (;;) {
        switch (window.NextWriterTurn(!held.empty())) {
        case BatchWindow::WriterTurn::Write: {
            const BatchChunk& chunk = window.Front();
            // The answers are copied before the release, which lets the reader clear the chunk.
            held += chunk.answers;
            allAnswered = allAnswered && chunk.allAnswered;
            window.ReleaseFront();
            if (held.size() >= kWriteBytes)
                writeOut();
            break;
        }
        case BatchWindow::WriterTurn::Flush:
            writeOut();
            break;
        case BatchWindow::WriterTurn::Done:
            return allAnswered;
        }
    }
}

void JoinAll(std::vector<std::thread>& threads) {
    for (std::thread& thread : threads)
        thread.join();
}
} // namespace

std::optional<bool> AnswerBatchOnThreads(std::FILE* in, std::FILE* out, int jobs,
                                         const BatchWindowLimits& limits,
                                         const BatchLineAnswer& answer) {
    BatchWindow window(limits);
    // As many answering threads as the system gives, up to `jobs`; with none, the caller
    // answers on its own thread.
    std::vector<std::thread> answering;
    try {
        for (int j = 0; j < jobs; ++j)
            answering.emplace_back(AnswerChunks, std::ref(window), std::cref(answer));
    } catch (const std::system_error&) {
    }
    std::thread reading;
    try {
        if (!answering.empty())
            reading = std::thread(ReadIntoChunks, in, std::ref(window));
    } catch (const std::system_error&) {
    }
    if (!reading.joinable()) {
        // Without Close the answering threads already started would wait in TakeToAnswer for ever
        // and the joins would not return.
        window.Close();
        JoinAll(answering);
        return std::nullopt;
    }
    const bool allAnswered = WriteInOrder(window, out);
    reading.join();
    JoinAll(answering);
    return allAnswered;
}
