/*
 * Writes a ProblemAnswer as a plain text report or as a one-line JSON object, appending to a
 * string the caller owns and never clearing it. The two answer writers read the same structure and
 * pass its optima, corners, parametric rows and steps to small helpers that append their piece in
 * place. Optional parts steer the output: an absent one is written as null or its key is left out.
 * The sequence of appends is itself the output format, so moving a statement changes what readers
 * of the text or the JSON receive.
 */
#include "optimise/answer_writer.h"

#include "optimise/json_text.h"

namespace {
// The point list gets its line feed even when it has no items, while an empty segment sentence
// adds no line at all. The blank goes before each item but the first, so two items read "(0,2)
// (3,0)" with nothing trailing.
void AppendOptimumText(std::string& out, const OptimumAnswer& optimum) {
    out += optimum.caption;
    out += '\n';
    out += optimum.pointCaption;
    out += '\n';
    for (std::size_t i = 0; i < optimum.pointItems.size(); ++i) {
        if (i > 0)
            out += ' ';
        out += optimum.pointItems[i];
    }
    out += '\n';
    if (!optimum.segmentSentence.empty()) {
        out += optimum.segmentSentence;
        out += '\n';
    }
}

// A missing optimum becomes null here, so the caller can write the key unconditionally. The
// numeric and the exact points are separate loops, each bounded by its own list.
void AppendOptimumJson(std::string& out, const std::optional<OptimumAnswer>& optimum) {
    if (!optimum) {
        out += "null";
        return;
    }
    out += "{\"exact\":";
    AppendJsonString(out, optimum->exact);
    out += ",\"points\":[";
    for (std::size_t i = 0; i < optimum->points.size(); ++i) {
        // The comma travels with the opening bracket of each pair after the first, so pairs join
        // as "],[" and an empty list stays [].
        out += i > 0 ? ",[" : "[";
        AppendJsonNumber(out, optimum->points[i][0]);
        out += ',';
        AppendJsonNumber(out, optimum->points[i][1]);
        out += ']';
    }
    out += "],\"points_exact\":[";
    for (std::size_t i = 0; i < optimum->pointsExact.size(); ++i) {
        out += i > 0 ? ",[" : "[";
        AppendJsonString(out, optimum->pointsExact[i][0]);
        out += ',';
        AppendJsonString(out, optimum->pointsExact[i][1]);
        out += ']';
    }
    out += "],\"text\":";
    AppendJsonString(out, optimum->valueText);
    out += ",\"value\":";
    AppendJsonNumber(out, optimum->value);
    out += '}';
}
} // namespace

namespace {
void AppendLines(std::string& out, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        out += line;
        out += '\n';
    }
}

void AppendStepsText(std::string& out, const std::vector<std::string>& steps) {
    // The leading line feed leaves a blank line above the heading when the text so far already
    // ends in one.
    out += "\n解题步骤\n";
    AppendLines(out, steps);
}
} // namespace

void AppendAnswerText(std::string& out, const ProblemAnswer& answer) {
    // Without an objective the report is the constraint rows alone: the return also skips the
    // corner table and the steps, even when they are set. AppendAnswerJson has no such return.
    if (!answer.solved) {
        for (const std::string& row : answer.constraints) {
            out += row;
            out += '\n';
        }
        return;
    }
    out += answer.sentence;
    out += '\n';
    AppendLines(out, answer.parametricLines);
    // The minimum comes first here, whereas the JSON puts the maximum first.
    if (answer.minimum)
        AppendOptimumText(out, *answer.minimum);
    if (answer.maximum)
        AppendOptimumText(out, *answer.maximum);
    if (answer.cornerTable) {
        out += '\n';
        out += *answer.cornerTable;
    }
    if (answer.steps)
        AppendStepsText(out, *answer.steps);
}

namespace {
// Exact values go out as strings because a JSON number cannot hold a fraction such as 5/2; the
// plain numbers stand beside them.
void AppendCornersJson(std::string& out, const std::vector<CornerAnswer>& corners) {
    out += '[';
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const CornerAnswer& c = corners[i];
        out += i > 0 ? ",{\"exact\":[" : "{\"exact\":[";
        AppendJsonString(out, c.exact[0]);
        out += ',';
        AppendJsonString(out, c.exact[1]);
        out += "],\"point\":[";
        AppendJsonNumber(out, c.point[0]);
        out += ',';
        AppendJsonNumber(out, c.point[1]);
        out += "],\"z\":";
        AppendJsonNumber(out, c.z);
        out += ",\"z_exact\":";
        AppendJsonString(out, c.zExact);
        out += '}';
    }
    out += ']';
}
} // namespace

namespace {
void AppendPairJson(std::string& out, const std::array<std::string, 2>& pair) {
    out += '[';
    AppendJsonString(out, pair[0]);
    out += ',';
    AppendJsonString(out, pair[1]);
    out += ']';
}

// A missing direction drops its key, unlike a missing optimum, which is null. The value is a
// string here, not a number as in AppendOptimumJson.
void AppendParametricOptimumJson(std::string& out,
                                 const std::optional<ParametricOptimumAnswer>& optimum) {
    if (!optimum) {
        out += "null";
        return;
    }
    out += "{\"kind\":";
    AppendJsonString(out, optimum->kind);
    if (optimum->direction) {
        out += ",\"direction\":";
        AppendPairJson(out, *optimum->direction);
    }
    out += ",\"points\":[";
    for (std::size_t i = 0; i < optimum->points.size(); ++i) {
        if (i > 0)
            out += ',';
        AppendPairJson(out, optimum->points[i]);
    }
    out += "],\"text\":";
    AppendJsonString(out, optimum->text);
    out += ",\"value\":";
    AppendJsonString(out, optimum->value);
    out += '}';
}

// An absent end of the range is written as null, but closed is a pair of flags in either case.
void AppendParametricJson(std::string& out, const std::vector<ParametricRowAnswer>& rows) {
    out += '[';
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ParametricRowAnswer& row = rows[i];
        out += i > 0 ? ",{\"from\":" : "{\"from\":";
        if (row.from)
            AppendJsonString(out, *row.from);
        else
            out += "null";
        out += ",\"to\":";
        if (row.to)
            AppendJsonString(out, *row.to);
        else
            out += "null";
        out += ",\"closed\":[";
        out += row.closed[0] ? "true" : "false";
        out += ',';
        out += row.closed[1] ? "true" : "false";
        out += "],\"range\":";
        AppendJsonString(out, row.range);
        out += ",\"maximum\":";
        AppendParametricOptimumJson(out, row.maximum);
        out += ",\"minimum\":";
        AppendParametricOptimumJson(out, row.minimum);
        out += '}';
    }
    out += ']';
}
} // namespace

void AppendAnswerJson(std::string& out, const ProblemAnswer& answer, std::string_view idJson) {
    out += '{';
    // idJson is already JSON text and is pasted in as it stands; quoting it would turn the id 7
    // into the string "7".
    if (!idJson.empty()) {
        out += "\"id\":";
        out += idJson;
        out += ',';
    }
    out += "\"accuracy\":";
    out += std::to_string(answer.precisionFactor);
    out += ",\"constraints\":[";
    for (std::size_t i = 0; i < answer.constraints.size(); ++i) {
        if (i > 0)
            out += ',';
        AppendJsonString(out, answer.constraints[i]);
    }
    out += ']';
    // The presence of the text table switches this key on, although the data comes from corners; a
    // table with no corners gives [].
    if (answer.cornerTable) {
        out += ",\"corners\":";
        AppendCornersJson(out, answer.corners);
    }
    out += ",\"maximum\":";
    AppendOptimumJson(out, answer.maximum);
    out += ",\"minimum\":";
    AppendOptimumJson(out, answer.minimum);
    out += ",\"mode\":";
    out += answer.integer ? "\"integer\"" : "\"real\"";
    if (!answer.parametric.empty()) {
        out += ",\"parametric\":";
        AppendParametricJson(out, answer.parametric);
    }
    out += ",\"result\":";
    if (answer.solved)
        AppendJsonString(out, answer.sentence);
    else
        out += "null";
    if (answer.steps) {
        out += ",\"steps\":[";
        for (std::size_t i = 0; i < answer.steps->size(); ++i) {
            if (i > 0)
                out += ',';
            AppendJsonString(out, (*answer.steps)[i]);
        }
        out += ']';
    }
    out += "}\n";
}

void AppendErrorJson(std::string& out, std::string_view idJson, long long line,
                     std::string_view error) {
    out += "{\"id\":";
    // The id key is kept here even without an id, whereas AppendAnswerJson drops it.
    out += idJson.empty() ? std::string_view("null") : idJson;
    out += ",\"line\":";
    out += std::to_string(line);
    out += ",\"error\":";
    AppendJsonString(out, error);
    out += "}\n";
}
