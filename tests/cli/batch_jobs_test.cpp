// A batch answered on several threads writes the bytes one thread writes, keeps a bounded
// number of lines in flight, and writes each answer once it and all before it are done.

#include "batch.h"
#include "batch_threads.h"

#include "support/batch_lines.h"
#include "batch_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace {
BatchRun RunBatchOn(const std::string& input, int jobs) {
    return OverFiles(input, [&](std::FILE* in, std::FILE* out) { return RunBatch(in, out, jobs); });
}

std::size_t LinesIn(const std::string& text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}
} // namespace

TEST(BatchJobs, AnyNumberOfThreadsWritesTheBytesOfOne) {
    // A line over the length limit among the others, so that its error line is ordered too.
    std::string input = MixedBatchLines(1500, 7) + std::string(kMaxBatchLineBytes + 1, ' ') + "\n" +
                        MixedBatchLines(1500, 8);
    const BatchRun one = RunBatchOn(input, 1);
    ASSERT_EQ(one.status, 2) << "the input holds refused lines";
    // Every line but the blank ones is answered (the generator makes about one in eight blank).
    EXPECT_GT(LinesIn(one.out), 2400u);
    EXPECT_LT(LinesIn(one.out), 2900u);
    EXPECT_NE(one.out.find("\"line\":1501,\"error\":\"the line is longer than"), std::string::npos);
    for (int jobs : {2, 4, 7}) {
        SCOPED_TRACE(jobs);
        const BatchRun many = RunBatchOn(input, jobs);
        EXPECT_EQ(many.status, one.status);
        EXPECT_TRUE(many.out == one.out) << "the answers differ from those of one thread";
    }
}

TEST(BatchJobs, EveryShapeOfWindowWritesTheBytesOfOneThread) {
    const std::string input = MixedBatchLines(600, 21);
    const BatchRun one = RunBatchOn(input, 1);
    struct Case {
        const char* name;
        int jobs;
        BatchWindowLimits limits;
    };
    const Case cases[] = {
        {"a line a chunk, two chunks", 3, {2, 1, 1 << 16, 1 << 20}},
        {"a line a chunk, many chunks", 4, {64, 1, 1 << 16, 1 << 20}},
        {"chunks cut by their bytes", 2, {8, 1000, 100, 1 << 20}},
        {"one chunk in flight by its bytes", 4, {16, 5, 1 << 16, 1}},
        {"more threads than chunks", 8, {3, 7, 1 << 16, 1 << 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BatchRun many = OverFiles(input, [&](std::FILE* in, std::FILE* out) {
            const std::optional<bool> all =
                AnswerBatchOnThreads(in, out, c.jobs, c.limits, AnswerBatchInput);
            return all ? (*all ? 0 : 2) : -1;
        });
        EXPECT_EQ(many.status, one.status);
        EXPECT_TRUE(many.out == one.out) << "the answers differ from those of one thread";
    }
}

TEST(BatchJobs, EmptyInputAnswersNothingOnThreads) {
    for (const char* input : {"", "\n\n  \n"}) {
        const BatchRun run = RunBatchOn(input, 4);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out, "");
    }
}

namespace {
/// An answerer whose first line waits until the lines after it that fit in the window are
/// answered, and then a moment longer, noting the furthest line it was given meanwhile.
class StuckFirstLine {
  public:
    explicit StuckFirstLine(long long othersInWindow) : othersInWindow_(othersInWindow) {}

    bool operator()(std::string_view, bool, long long lineNumber, std::string& out) {
        std::unique_lock lock(mutex_);
        furthest_ = std::max(furthest_, lineNumber);
        if (lineNumber == 1) {
            if (!changed_.wait_for(lock, std::chrono::seconds(60),
                                   [&] { return othersAnswered_ >= othersInWindow_; }))
                timedOut_ = true;
            // Time for a window that lets more lines in to show it.
            lock.unlock();
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            lock.lock();
            furthestWhileStuck_ = furthest_;
        } else {
            ++othersAnswered_;
            changed_.notify_all();
        }
        out += "answer " + std::to_string(lineNumber) + "\n";
        return true;
    }

    long long FurthestWhileStuck() const { return furthestWhileStuck_; }
    bool TimedOut() const { return timedOut_; }

  private:
    std::mutex mutex_;
    std::condition_variable changed_;
    const long long othersInWindow_;
    long long othersAnswered_ = 0;
    long long furthest_ = 0;
    long long furthestWhileStuck_ = 0;
    bool timedOut_ = false;
};
} // namespace

// The first line is stuck while the other threads answer what the window lets through: the
// reader must stop at the window's edge, and the answers still come out in input order.
TEST(BatchJobs, AStuckLineHoldsTheReaderAtTheEdgeOfTheWindow) {
    struct Case {
        const char* name;
        BatchWindowLimits limits;
        long long answeredMeanwhile; ///< the lines of the other chunks in the window
        long long linesInWindow;
    };
    const Case cases[] = {
        {"four chunks of one line", {4, 1, 1 << 16, 1 << 20}, 3, 4},
        // Line 2 shares the stuck line's chunk, so it waits with it.
        {"three chunks of two lines", {3, 2, 1 << 16, 1 << 20}, 4, 6},
        {"bytes for one chunk only", {100, 1, 1 << 16, 1}, 0, 1},
    };
    std::string input, expected;
    for (int line = 1; line <= 50; ++line) {
        input += "line " + std::to_string(line) + "\n";
        expected += "answer " + std::to_string(line) + "\n";
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StuckFirstLine answerer(c.answeredMeanwhile);
        const BatchRun run = OverFiles(input, [&](std::FILE* in, std::FILE* out) {
            const std::optional<bool> all =
                AnswerBatchOnThreads(in, out, 3, c.limits, std::ref(answerer));
            return all ? (*all ? 0 : 2) : -1;
        });
        EXPECT_FALSE(answerer.TimedOut()) << "the lines in the window were not all answered";
        EXPECT_EQ(answerer.FurthestWhileStuck(), c.linesInWindow);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out, expected);
    }
}
