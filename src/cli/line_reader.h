#pragma once
// Lines of a stream read through one fixed buffer, so that a long input costs no more memory
// than its longest accepted line.

#include <cstddef>
#include <cstdio>
#include <functional>
#include <string>

class LineReader {
  public:
    enum class Status {
        Line,    ///< a line (without its line feed) is in the text
        TooLong, ///< the line was longer than the limit; it has been skipped to its end
        End,     ///< nothing is left
    };

    /// Reads `file`, which stays open and owned by the caller; a stream with a descriptor is
    /// read through the descriptor, so nothing may have been read from it through stdio
    /// before. `beforeWait` runs each time the buffer is empty and the next read would wait
    /// for more input (a pipe or terminal the writer has not filled yet): the place to write
    /// out the answers so far.
    LineReader(std::FILE* file, std::size_t maxLineBytes, std::function<void()> beforeWait = {});

    Status Next(std::string& text);

  private:
    bool Refill();

    std::FILE* file_;
    std::size_t maxLineBytes_;
    std::function<void()> beforeWait_;
    std::string buffer_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    bool ended_ = false;
};
