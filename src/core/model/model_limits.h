#pragma once
// Limits of the constraint model, kept in one place.

#include <cstddef>

/// Deepest nesting of parentheses the expression evaluator accepts. Deeper text is reported
/// as not well formed (-1) rather than risking the call stack; typed constraints never come
/// near it.
inline constexpr int kMaxExpressionNesting = 256;

/// Entries a ParsedRowCache holds before it starts afresh. Dragging the objective line
/// produces a new equation text per pointer move, so the cache must not grow without bound.
inline constexpr std::size_t kMaxCachedRows = 4096;

/// Longest numerator or denominator, in bits, of an exact coefficient. A double needs at most
/// 1,075 bits, a typed number a few dozen; the cap keeps every operation on hostile text in
/// microseconds. Longer values fail like a value beyond the double range.
inline constexpr unsigned long kMaxExactBits = 8192;
