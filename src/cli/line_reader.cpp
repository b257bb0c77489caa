#include "line_reader.h"

#include <cerrno>
#include <cstring>

#include <poll.h>
#include <unistd.h>

namespace {
constexpr std::size_t kBufferBytes = 1 << 16;

/// Nothing to read on `descriptor` yet, and no end either.
bool WouldWait(int descriptor) {
    pollfd ready{descriptor, POLLIN, 0};
    int found;
    do
        found = ::poll(&ready, 1, 0);
    while (found < 0 && errno == EINTR);
    return found == 0;
}
} // namespace

LineReader::LineReader(std::FILE* file, std::size_t maxLineBytes, std::function<void()> beforeWait)
    : file_(file), maxLineBytes_(maxLineBytes), beforeWait_(std::move(beforeWait)),
      buffer_(kBufferBytes, '\0') {}

bool LineReader::Refill() {
    if (ended_)
        return false;
    begin_ = 0;
    end_ = 0;
    const int descriptor = fileno(file_);
    if (descriptor < 0) {
        // A stream without a descriptor: stdio fills the whole buffer or reaches the end.
        if (beforeWait_)
            beforeWait_();
        end_ = std::fread(buffer_.data(), 1, buffer_.size(), file_);
    } else {
        // What has arrived, without waiting for a full buffer: a script that writes one
        // problem and waits for its answer gets it. Only a read that would wait lets the
        // caller write out first; a file never waits, so its answers go out in large blocks.
        if (beforeWait_ && WouldWait(descriptor))
            beforeWait_();
        ssize_t got;
        do
            got = ::read(descriptor, buffer_.data(), buffer_.size());
        while (got < 0 && errno == EINTR);
        end_ = got > 0 ? static_cast<std::size_t>(got) : 0;
    }
    if (end_ == 0)
        ended_ = true;
    return end_ > 0;
}

LineReader::Status LineReader::Next(std::string& text) {
    text.clear();
    bool tooLong = false;
    bool any = false;
    for (;;) {
        if (begin_ == end_ && !Refill()) {
            if (!any)
                return Status::End;
            return tooLong ? Status::TooLong : Status::Line;
        }
        any = true;
        const char* start = buffer_.data() + begin_;
        const auto* feed = static_cast<const char*>(std::memchr(start, '\n', end_ - begin_));
        const std::size_t take = feed ? static_cast<std::size_t>(feed - start) : end_ - begin_;
        if (!tooLong && text.size() + take <= maxLineBytes_) {
            text.append(start, take);
        } else if (!tooLong) {
            tooLong = true;
            text.clear();
            text.shrink_to_fit();
        }
        begin_ += take;
        if (feed) {
            ++begin_;
            return tooLong ? Status::TooLong : Status::Line;
        }
    }
}
