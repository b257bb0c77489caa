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
/// Then the corner-point table, the solution steps and the stated answer's check ("答案检查",
/// the verdict and a sentence for each reason) where they were asked for. Without an
/// objective: the stored rows. Last, where it was asked for, "区域信息" and the region's
/// sentences.
void AppendAnswerText(std::string& out, const ProblemAnswer& answer);

/// Most points one optimum lists in JSON; a longer run of lattice points is cut there and
/// marked "truncated".
inline constexpr unsigned long kMaxJsonPoints = 1'000'000;

/// One JSON object on one line, ending in a line feed. Keys in this order:
/// {"accuracy", "check"?, "constraints", "corners"?, "infimum"?, "kind"?, "maximum", "minimum", "mode",
/// "parametric"?, "region"?, "result", "steps"?, "supremum"?}; "result" is null without an
/// objective and a missing optimum is null; "kind" (with an objective) is "linear", "slope",
/// "distance" or "abs"; a corner's "z" and "z_exact" are null where the objective is undefined;
/// "infimum" ("supremum") is the exact bound beside a missing minimum (maximum) that the values
/// approach but never reach. An optimum is {"count"?, "direction"?, "ends"?, "exact", "face",
/// "infinite", "points", "points_exact", "progression"?, "sentence"?, "text", "truncated"?,
/// "value"}: a run of lattice points longer than the window's list is written out from its
/// progression, up to kMaxJsonPoints points; "ends" (segment and ray) lists every end as
/// {"exact", "included", "point"}, also those the optimum does not reach, which "points" leaves
/// out. "parametric" (only with a parameter and no value) lists {"from", "to", "closed",
/// "range", "maximum", "minimum"}, each optimum {"kind", "direction"?, "ends"?, "face",
/// "points", "text", "value"} or null, "kind" and "face" the same word; "steps" only when
/// asked for. "region" (asked for) is {"area", "bounded", "corners", "lattice": {"count",
/// "natural", "points", "truncated"}, "name", "shape", "text"}: exact values as texts, an
/// infinite area or count null, the points listed by x and then y. "check" (asked for) is
/// {"right", "reasons"}, each reason {"better"?, "name", "point"?, "row"?: {"index", "text"},
/// "side", "text"}. When `idJson` is given (a
/// JSON value as text), "id" comes first with it.
void AppendAnswerJson(std::string& out, const ProblemAnswer& answer, std::string_view idJson = {});

/// A batch line that could not be answered: {"id": ..., "line": N, "error": "..."}; "id" is
/// null when the line gave none.
void AppendErrorJson(std::string& out, std::string_view idJson, long long line,
                     std::string_view error);
