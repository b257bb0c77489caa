/*
 * Moves chunks between reader, answering threads and writer under one mutex, with a condition
 * variable for each side to wait on. Growing sequence numbers say how far each side is, and a
 * number modulo the ring size gives the place. heldBytes_ counts a chunk's text from HandOver, its
 * answers instead from Answered, and nothing after ReleaseFront, so those sizes must not change in
 * between.
 */
#include "batch_window.h"

namespace {
/// A chunk's buffers are kept from one use to the next, up to this size: one long line does
/// not hold its memory for the rest of the run.
constexpr std::size_t kKeptCapacity = std::size_t{1} << 20;

void ClearKeepingLittle(std::string& text) {
    text.clear();
    if (text.capacity() > kKeptCapacity)
        text.shrink_to_fit();
}
} // namespace

void BatchChunk::Add(std::string_view line, bool tooLong) {
    lines.push_back({text.size(), line.size(), tooLong});
    text += line;
}

// At least one place is made, since At divides by the ring's size.
BatchWindow::BatchWindow(const BatchWindowLimits& limits)
    : limits_(limits), ring_(limits.chunks > 0 ? limits.chunks : 1), answered_(ring_.size()) {}

BatchChunk& BatchWindow::WaitForRoom() {
    std::unique_lock lock(mutex_);
    roomFreed_.wait(lock, [&] {
        // With 8 places, front_ 3 and back_ 11 mean a full ring.
        return back_ - front_ < ring_.size() && (back_ == front_ || heldBytes_ < limits_.heldBytes);
    });
    BatchChunk& chunk = At(back_);
    // The back chunk lies outside [front_, back_), so no other side touches it while it is cleared
    // without the lock.
    lock.unlock();
    ClearKeepingLittle(chunk.text);
    ClearKeepingLittle(chunk.answers);
    chunk.lines.clear();
    chunk.allAnswered = true;
    return chunk;
}

void BatchWindow::HandOver() {
    {
        const std::lock_guard lock(mutex_);
        heldBytes_ += At(back_).text.size();
        ++back_;
        inputIdle_ = false;
    }
    handedOver_.notify_one();
}

void BatchWindow::MarkInputIdle() {
    {
        const std::lock_guard lock(mutex_);
        inputIdle_ = true;
    }
    frontReady_.notify_one();
}

void BatchWindow::Close() {
    {
        const std::lock_guard lock(mutex_);
        closed_ = true;
    }
    // Every answering thread has to wake and see the end, not just one.
    handedOver_.notify_all();
    frontReady_.notify_one();
}

BatchChunk* BatchWindow::TakeToAnswer() {
    std::unique_lock lock(mutex_);
    handedOver_.wait(lock, [&] { return taken_ < back_ || closed_; });
    // Chunks left after closing are still given out.
    if (taken_ == back_)
        return nullptr;
    return &At(taken_++);
}

void BatchWindow::Answered(BatchChunk& chunk) {
    const auto place = static_cast<std::size_t>(&chunk - ring_.data());
    bool front;
    {
        const std::lock_guard lock(mutex_);
        answered_[place] = true;
        // With 1000 bytes held, 300 of text and 500 of answers make it 1200.
        heldBytes_ = heldBytes_ - chunk.text.size() + chunk.answers.size();
        front = &chunk == &At(front_);
    }
    // The writer waits for the front chunk only.
    if (front)
        frontReady_.notify_one();
}

BatchWindow::WriterTurn BatchWindow::NextWriterTurn(bool holdsUnwritten) {
    std::unique_lock lock(mutex_);
    const auto frontAnswered = [&] { return front_ < taken_ && answered_[front_ % ring_.size()]; };
    frontReady_.wait(lock, [&] {
        return frontAnswered() || (holdsUnwritten && (inputIdle_ || closed_)) ||
               (closed_ && front_ == back_);
    });
    if (frontAnswered())
        return WriterTurn::Write;
    // After closing, held answers first bring a Flush; the next call, with nothing held, gives
    // Done.
    return front_ == back_ && closed_ && !holdsUnwritten ? WriterTurn::Done : WriterTurn::Flush;
}

BatchChunk& BatchWindow::Front() {
    const std::lock_guard lock(mutex_);
    return At(front_);
}

void BatchWindow::ReleaseFront() {
    {
        const std::lock_guard lock(mutex_);
        heldBytes_ -= At(front_).answers.size();
        // The mark is per place, so it must be gone before a later chunk takes this place.
        answered_[front_ % ring_.size()] = false;
        ++front_;
    }
    roomFreed_.notify_one();
}
