#pragma once
// The two ways a problem's answer is written, shared by every caller so that the tool, its
// batch mode and the window's own report read the same byte for byte.

#include "optimise/solve_problem.h"

#include <string>
#include <string_view>

/// The text report, one item a line. With an objective: the sentence, then for the minimum
/// and the maximum that exist their caption, point caption, the point list (blank-separated)
/// and, where the window shows its segment dialog, the segment sentence. An objective with
/// a parameter and no value: the sentence, then the parameter's table for the maximum and
/// for the minimum (ParametricTableLines).
/// Then the corner-point table and the solution steps where they were asked for. Without an
/// objective: the stored rows.
void AppendAnswerText(std::string& out, const ProblemAnswer& answer);

/// One JSON object on one line, ending in a line feed. Keys in this order:
/// {"accuracy", "constraints", "maximum", "minimum", "mode", "parametric", "result", "steps"};
/// "result" is null without an objective and a missing optimum is null; an optimum is
/// {"exact", "points", "points_exact", "text", "value"}. "parametric" (only with a parameter
/// and no value) lists {"from", "to", "closed", "range", "maximum", "minimum"}, each optimum
/// {"kind", "direction"?, "points", "text", "value"} or null; "steps" only when asked for. When `idJson` is given (a JSON value
/// as text), "id" comes first with it.
void AppendAnswerJson(std::string& out, const ProblemAnswer& answer, std::string_view idJson = {});

/// A batch line that could not be answered: {"id": ..., "line": N, "error": "..."}; "id" is
/// null when the line gave none.
void AppendErrorJson(std::string& out, std::string_view idJson, long long line,
                     std::string_view error);
