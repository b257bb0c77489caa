#include "line_reader.h"

#include <cstring>

namespace {
constexpr std::size_t kBufferBytes = 1 << 16;
}

LineReader::LineReader(std::FILE* file, std::size_t maxLineBytes, std::function<void()> beforeWait)
    : file_(file), maxLineBytes_(maxLineBytes), beforeWait_(std::move(beforeWait)),
      buffer_(kBufferBytes, '\0') {}

bool LineReader::Refill() {
    if (ended_)
        return false;
    if (beforeWait_)
        beforeWait_();
    begin_ = 0;
    end_ = std::fread(buffer_.data(), 1, buffer_.size(), file_);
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
