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
