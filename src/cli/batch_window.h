#pragma once
// The lines of a batch on their way from the reader through the answering threads to the
// writer: a ring of chunks in input order. The reader fills the chunk at the back and hands it
// over; the answering threads take chunks in order and finish them in any order; the writer
// takes answered chunks from the front only, so the answers go out in input order. The ring
// holds a fixed number of chunks and no new chunk is started while those in it hold too many
// bytes, so memory does not grow with the input.

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

/// Consecutive lines of the input, then their answers. Each on cache lines of its own: two
/// threads answering neighbouring chunks write their answers' sizes at every append.
struct alignas(64) BatchChunk {
    struct Line {
        std::size_t begin = 0; ///< in `text`
        std::size_t size = 0;
        bool tooLong = false; ///< the line was over the limit and its text was dropped
    };

    long long firstLineNumber = 0;
    std::string text; ///< the lines' texts one after another, without line feeds
    std::vector<Line> lines;
    std::string answers; ///< the answer lines of all the lines, in order
    bool allAnswered = true;

    void Add(std::string_view line, bool tooLong);
    std::string_view TextOf(const Line& line) const {
        return {text.data() + line.begin, line.size};
    }
};

struct BatchWindowLimits {
    std::size_t chunks = 8;                  ///< chunks in the ring
    std::size_t linesPerChunk = 64;          ///< a chunk is handed over at this many lines
    std::size_t textBytesPerChunk = 1 << 16; ///< or at this many bytes of text
    /// Texts handed over and answers not yet written; past it the reader waits, unless the
    /// ring is empty (so that one line of any length still goes through).
    std::size_t heldBytes = std::size_t{64} << 20;
};

class BatchWindow {
  public:
    explicit BatchWindow(const BatchWindowLimits& limits);

    const BatchWindowLimits& Limits() const { return limits_; }

    // The reader's side.
    /// The chunk at the back, empty, once the ring has room for it. It is the reader's alone
    /// until it is handed over.
    BatchChunk& WaitForRoom();
    /// Hands the back chunk to the answering threads.
    void HandOver();
    /// The input has nothing more for the moment: the writer writes out what it holds.
    void MarkInputIdle();
    /// Nothing more will come.
    void Close();

    // The answering threads' side.
    /// The next chunk to answer; nullptr once the input is closed and every chunk taken.
    BatchChunk* TakeToAnswer();
    void Answered(BatchChunk& chunk);

    // The writer's side.
    enum class WriterTurn {
        Write, ///< Front() is answered
        Flush, ///< nothing to write yet, and the input is idle or closed: write out what is held
        Done,  ///< everything is written
    };
    /// Waits for the writer's next turn; `holdsUnwritten` says whether a Flush would do anything.
    WriterTurn NextWriterTurn(bool holdsUnwritten);
    BatchChunk& Front();
    /// The front chunk is written: its room is free again.
    void ReleaseFront();

  private:
    BatchChunk& At(std::uint64_t sequence) { return ring_[sequence % ring_.size()]; }

    const BatchWindowLimits limits_;
    std::vector<BatchChunk> ring_;
    std::vector<bool> answered_; ///< per place in the ring

    // Everything below, and answered_, is guarded by mutex_; a chunk's contents are not: they
    // belong to the one side that holds the chunk.
    std::mutex mutex_;
    std::condition_variable roomFreed_;  // the reader waits on it
    std::condition_variable handedOver_; // the answering threads wait on it
    std::condition_variable frontReady_; // the writer waits on it
    // Chunks by their sequence number: [front_, taken_) are being answered or answered,
    // [taken_, back_) wait for a thread; back_ is the one the reader fills.
    std::uint64_t front_ = 0;
    std::uint64_t taken_ = 0;
    std::uint64_t back_ = 0;
    std::size_t heldBytes_ = 0;
    bool inputIdle_ = false;
    bool closed_ = false;
};
