#pragma once
// Boundary lines of the constraints and of the objective.

#include "model/membership.h"
#include "model/relation.h"

#include <string>

struct Workspace;

/// The x limits every caller passes; they never bind.
inline constexpr double kNoXLimit = 999999;

/// Draws the line a·x + b·y = c/PrecisionFactor across the visible plot (solid for
/// relations with equality, dashed for strict ones) and records the row for a non-empty
/// text: every row with that text takes the colour and the segment's ends, or a new row is
/// appended. An empty text draws the objective line in not-xor mode; a membership text
/// (with "∈") is only recorded.
void DrawConstraintLine(Workspace& ws, const std::string& text, double a, double b, double c,
                        Relation relation, double xLimit1, double xLimit2, int colour);

/// Draws the boundary line of every row of the constraint list (membership rows and blank
/// rows are skipped).
void DrawConstraintRows(Workspace& ws);

/// True for a text that is empty after trimming blanks.
bool IsBlank(const std::string& text);

