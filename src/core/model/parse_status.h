#pragma once
// Status values of the constraint parsers, shared by the double and the exact parse.

/// Status of ParseInequality and ParseExactInequality.
inline constexpr int kParseAccepted = 0;
/// No relation sign; or a side failed (division by zero, a value beyond the double range).
inline constexpr int kParseNoRelationOrFailed = 1;
/// Two or more different relation signs.
inline constexpr int kParseMixedRelations = 2;
/// A = 0 and B = 0: no line.
inline constexpr int kParseNoVariable = 3;
/// A side is not a well-formed expression, or not linear in x and y.
inline constexpr int kParseMalformedSide = -1;
/// The text is not well-formed UTF-8 (either parser); nothing else is assigned.
inline constexpr int kParseNotUtf8 = -3;
