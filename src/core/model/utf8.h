#pragma once
// UTF-8 checks: every text the program reads, writes or reports passes through these.
// Well-formed means no stray continuation bytes, truncated sequences, overlong forms,
// surrogates or code points above U+10FFFF.

#include <cstddef>
#include <optional>
#include <string_view>

/// Length in bytes of the well-formed sequence that starts `text`, or 0 when none does (an
/// empty text included).
std::size_t Utf8SequenceLength(std::string_view text);

/// Offset of the first byte that starts no well-formed sequence, or nothing.
std::optional<std::size_t> FirstBadUtf8(std::string_view text);

/// True when `text` is well-formed UTF-8.
bool IsWellFormedUtf8(std::string_view text);
