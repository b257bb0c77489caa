/*
 * Turns a finished ProblemAnswer into a text report or into one line of JSON, by appending to a
 * string the caller owns. The problem is not solved again here; the one thing computed is the
 * point list of a long lattice run, expanded from its first point and step. AppendAnswerText and
 * AppendAnswerJson choose which parts appear and in what order, and small helpers write each part.
 * Exact values go out as JSON strings and approximate ones as numbers. The commas depend on which
 * keys are always present, so moving a key means checking its neighbours' separators.
 */
#include "optimise/answer_writer.h"

#include "optimise/exact_adapter.h"
#include "optimise/json_text.h"

#include <gmpxx.h>

#include <charconv>
#include <optional>

namespace {
// Writes a caption line, a point caption line and one line of points. The points line is ended
// even when there are no items, which leaves an empty line; the face sentence takes a line only
// when it has text.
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
    if (!optimum.faceSentence.empty()) {
        out += optimum.faceSentence;
        out += '\n';
    }
}

// Coordinates are quoted because an exact value such as 1/3 has no JSON number form.
void AppendExactPairJson(std::string& out, const std::array<std::string, 2>& pair) {
    out += '[';
    AppendJsonString(out, pair[0]);
    out += ',';
    AppendJsonString(out, pair[1]);
    out += ']';
}

void AppendNumberPairJson(std::string& out, const std::array<double, 2>& pair) {
    out += '[';
    AppendJsonNumber(out, pair[0]);
    out += ',';
    AppendJsonNumber(out, pair[1]);
    out += ']';
}

/// "points" and "points_exact" of an optimum: its listed points, or, for a run of lattice
/// points longer than the list, the run itself up to kMaxJsonPoints of them.
struct JsonPoints {
    // Comma-separated pairs without the enclosing brackets, which AppendOptimumJson adds. An empty
    // string therefore becomes an empty array.
    std::string numbers;
    // The same points in the same order as numbers, with each coordinate as quoted exact text.
    std::string exact;
    // Set when the run has more points than were written.
    bool truncated = false;
};

/// Whole numbers this small are exact as doubles and as 64-bit integers alike.
constexpr long long kExactWhole = 1LL << 53;

// The test reads the stored denominator, so a fraction has to be in lowest terms to be seen as
// whole: 4/2 left unreduced is turned down. Turning a value down loses nothing, as PointsJson then
// takes its rational path.
std::optional<long long> SmallWhole(const mpq_class& q) {
    if (q.get_den() != 1 || abs(q.get_num()) >= mpz_class(static_cast<signed long>(kExactWhole)))
        return std::nullopt;
    return static_cast<long long>(q.get_num().get_si());
}

// A 64-bit value needs at most 20 characters, 19 digits and a sign, so the buffer cannot overflow.
// to_chars writes no terminating zero, hence the append up to the end pointer.
void AppendWhole(std::string& out, long long v) {
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
    out.append(buffer, end);
}

/// A run of whole-number points, as most are, written without rational arithmetic: a
/// million of them are written in well under a second. False when the run is not one.
bool AppendWholeRun(JsonPoints& json, const mpq_class& x, const mpq_class& y,
                    const mpq_class& dx, const mpq_class& dy, unsigned long n) {
    const mpz_class steps(n);
    // Coordinates change evenly along the run, so checking the two ends covers all points between.
    // The far end is taken at n steps, one past the last point, because the loop also steps after
    // writing it: from 0 with step 3 and n = 5 the last point written is 12 and the value checked
    // is 15.
    const std::optional<long long> x0 = SmallWhole(x), y0 = SmallWhole(y),
                                   sx = SmallWhole(dx), sy = SmallWhole(dy),
                                   xn = SmallWhole(x + dx * steps), yn = SmallWhole(y + dy * steps);
    // Decided before anything is appended, so a false return leaves both strings untouched and the
    // caller can write the run from its start.
    if (!x0 || !y0 || !sx || !sy || !xn || !yn)
        return false;
    long long px = *x0, py = *y0;
    for (unsigned long k = 0; k < n; ++k, px += *sx, py += *sy) {
        if (k > 0) {
            json.numbers += ',';
            json.exact += ',';
        }
        json.numbers += '[';
        AppendWhole(json.numbers, px);
        json.numbers += ',';
        AppendWhole(json.numbers, py);
        json.numbers += ']';
        // The quotes are written directly, without AppendJsonString, since digits and a minus sign
        // need no escaping. The layout has to match what AppendExactPairJson writes, as readers
        // cannot tell which path was taken.
        json.exact += "[\"";
        AppendWhole(json.exact, px);
        json.exact += "\",\"";
        AppendWhole(json.exact, py);
        json.exact += "\"]";
    }
    return true;
}

// Picks one of three sources: the points already listed, a run in plain integers, or a run in
// exact rationals. The choice affects speed and length, not the shape of the result.
JsonPoints PointsJson(const OptimumAnswer& optimum) {
    JsonPoints json;
    // Points into the optimum passed in, or is null when it has no progression.
    const OptimumAnswer::Progression* run =
        optimum.progression ? &*optimum.progression : nullptr;
    // The count is held as text and read as a big integer, because a run may have more points than
    // a machine integer can hold.
    const mpz_class count = run ? mpz_class(run->count) : mpz_class(0);
    // The list is used when it already holds the whole run. With 12 points in the run and 12
    // listed it is copied; with 5000 in the run and 10 listed the points are generated below.
    if (!run || count <= optimum.pointsExact.size()) {
        // The two lists are walked separately, each by its own length, so neither loop indexes
        // beyond its vector.
        for (std::size_t i = 0; i < optimum.points.size(); ++i) {
            if (i > 0)
                json.numbers += ',';
            AppendNumberPairJson(json.numbers, optimum.points[i]);
        }
        for (std::size_t i = 0; i < optimum.pointsExact.size(); ++i) {
            if (i > 0)
                json.exact += ',';
            AppendExactPairJson(json.exact, optimum.pointsExact[i]);
        }
        return json;
    }
    // The limit itself is allowed: 1,000,000 points are written in full, and 1,000,001 are cut to
    // the first 1,000,000 and marked.
    json.truncated = count > kMaxJsonPoints;
    // get_ui is called only when the count is within the limit, so the conversion cannot lose
    // digits.
    const unsigned long n = json.truncated ? kMaxJsonPoints : count.get_ui();
    mpq_class x(run->first[0]), y(run->first[1]);
    const mpq_class dx(run->step[0]), dy(run->step[1]);
    x.canonicalize();
    y.canonicalize();
    // On failure nothing has been appended and n and truncated still hold, so the loop below
    // starts afresh.
    if (AppendWholeRun(json, x, y, dx, dy, n))
        return json;
    // The step is added before each point except the first, so point k is first + k * step. From
    // 1/2 with step 1/2 the third point is 3/2. The sums are exact, so no error builds up over a
    // long run.
    for (unsigned long k = 0; k < n; ++k) {
        if (k > 0) {
            json.numbers += ',';
            json.exact += ',';
            x += dx;
            y += dy;
        }
        // Each double is taken from the exact coordinate rather than from the previous double, so
        // each is rounded once only.
        AppendNumberPairJson(json.numbers, {NearestDoubleOf(x), NearestDoubleOf(y)});
        AppendExactPairJson(json.exact, {ExactText(x), ExactText(y)});
    }
    return json;
}

/// [{"exact": [x, y], "included": true, "point": [x, y]}, ...]
void AppendEndsJson(std::string& out, const std::vector<OptimumAnswer::End>& ends) {
    out += '[';
    for (std::size_t i = 0; i < ends.size(); ++i) {
        // The separating comma is part of the opening text, so the first entry goes without it.
        // The other list writers below use the same form.
        out += i > 0 ? ",{\"exact\":" : "{\"exact\":";
        AppendExactPairJson(out, ends[i].exact);
        out += ",\"included\":";
        out += ends[i].included ? "true" : "false";
        out += ",\"point\":";
        AppendNumberPairJson(out, ends[i].point);
        out += '}';
    }
    out += ']';
}

// A missing optimum becomes null, so the caller can write its key unconditionally. Keys are in
// alphabetical order. "exact" is the first one always present, so the optional keys before it end
// with a comma and those after it begin with one.
void AppendOptimumJson(std::string& out, const std::optional<OptimumAnswer>& optimum) {
    if (!optimum) {
        out += "null";
        return;
    }
    out += '{';
    if (optimum->progression) {
        out += "\"count\":";
        // Copied without quotes to make a JSON number, so the text must be plain digits. It can
        // exceed what a reader's 64-bit integer or double holds exactly.
        out += optimum->progression->count;
        out += ',';
    }
    if (optimum->direction) {
        out += "\"direction\":";
        AppendExactPairJson(out, *optimum->direction);
        out += ',';
    }
    if (!optimum->ends.empty()) {
        out += "\"ends\":";
        AppendEndsJson(out, optimum->ends);
        out += ',';
    }
    out += "\"exact\":";
    AppendJsonString(out, optimum->exact);
    out += ",\"face\":";
    AppendJsonString(out, optimum->face);
    out += ",\"infinite\":";
    out += optimum->infinite ? "true" : "false";
    // Built once, before "points", because both arrays and the later "truncated" key come from the
    // same pass.
    const JsonPoints points = PointsJson(*optimum);
    out += ",\"points\":[";
    out += points.numbers;
    out += "],\"points_exact\":[";
    out += points.exact;
    out += ']';
    // Written even when the points are listed in full, so a reader can rebuild the run without
    // depending on the length of the list; for a cut run it is the way to the remaining points.
    if (optimum->progression) {
        out += ",\"progression\":{\"count\":";
        out += optimum->progression->count;
        out += ",\"first\":";
        AppendExactPairJson(out, optimum->progression->first);
        out += ",\"step\":";
        AppendExactPairJson(out, optimum->progression->step);
        out += '}';
    }
    if (!optimum->faceSentence.empty()) {
        out += ",\"sentence\":";
        AppendJsonString(out, optimum->faceSentence);
    }
    out += ",\"text\":";
    AppendJsonString(out, optimum->valueText);
    // The key is present only when the list was cut; its absence means false.
    if (points.truncated)
        out += ",\"truncated\":true";
    out += ",\"value\":";
    AppendJsonNumber(out, optimum->value);
    out += '}';
}

void AppendLines(std::string& out, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        out += line;
        out += '\n';
    }
}

// The heading begins with a line feed, which sets the section off from the lines before it. The
// region and check sections do the same.
void AppendStepsText(std::string& out, const std::vector<std::string>& steps) {
    out += "\n解题步骤\n";
    AppendLines(out, steps);
}

void AppendRegionText(std::string& out, const RegionAnswer& region) {
    out += "\n区域信息\n";
    AppendLines(out, region.lines);
}

// The verdict comes first, then one line for each reason; a right answer has no reasons and ends
// after the verdict.
void AppendCheckText(std::string& out, const CheckAnswerReport& check) {
    out += "\n答案检查\n";
    out += check.verdict;
    out += '\n';
    for (const CheckReasonAnswer& reason : check.reasons) {
        out += reason.sentence;
        out += '\n';
    }
}

// The order of the calls is the order of the report. Lists without entries print nothing, so the
// notes, parametric lines and discussion need no test, while optional parts are tested before they
// are dereferenced. The minimum precedes the maximum here, the reverse of the JSON.
void AppendSolvedText(std::string& out, const ProblemAnswer& answer) {
    out += answer.sentence;
    out += '\n';
    AppendLines(out, answer.verdictNotes);
    AppendLines(out, answer.parametricLines);
    AppendLines(out, answer.discussionLines);
    if (answer.minimum)
        AppendOptimumText(out, *answer.minimum);
    if (answer.maximum)
        AppendOptimumText(out, *answer.maximum);
    // The table is copied as it stands with no line feed added, so it has to end its own last line
    // or the next heading would run on from it.
    if (answer.cornerTable) {
        out += '\n';
        out += *answer.cornerTable;
    }
    if (answer.steps)
        AppendStepsText(out, *answer.steps);
    if (answer.check)
        AppendCheckText(out, *answer.check);
}
} // namespace

// The solved flag chooses between the full report and the stored rows with any discussion and
// steps. Only the solved branch prints the check. The region does not depend on the flag and comes
// last either way.
void AppendAnswerText(std::string& out, const ProblemAnswer& answer) {
    if (answer.solved)
        AppendSolvedText(out, answer);
    else {
        AppendLines(out, answer.constraints);
        AppendLines(out, answer.discussionLines);
        if (answer.steps)
            AppendStepsText(out, *answer.steps);
    }
    if (answer.region)
        AppendRegionText(out, *answer.region);
}

namespace {
// An empty zExact is the mark for an undefined objective, and it is tested for both keys so that
// "z" and "z_exact" are null together. The double z is not read in that case.
void AppendCornersJson(std::string& out, const std::vector<CornerAnswer>& corners) {
    out += '[';
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const CornerAnswer& c = corners[i];
        out += i > 0 ? ",{\"exact\":" : "{\"exact\":";
        AppendExactPairJson(out, c.exact);
        out += ",\"point\":";
        AppendNumberPairJson(out, c.point);
        // An empty exact value: the objective is undefined at the corner (a slope on x = p).
        out += ",\"z\":";
        if (c.zExact.empty())
            out += "null";
        else
            AppendJsonNumber(out, c.z);
        out += ",\"z_exact\":";
        if (c.zExact.empty())
            out += "null";
        else
            AppendJsonString(out, c.zExact);
        out += '}';
    }
    out += ']';
}

// Values here are texts, unlike the plain optimum, whose "value" is a number. "kind" and "face"
// are both written from the face field, so they cannot differ.
void AppendParametricOptimumJson(std::string& out,
                                 const std::optional<ParametricOptimumAnswer>& optimum) {
    if (!optimum) {
        out += "null";
        return;
    }
    out += "{\"kind\":";
    AppendJsonString(out, optimum->face);
    if (optimum->direction) {
        out += ",\"direction\":";
        AppendExactPairJson(out, *optimum->direction);
    }
    // Flag i belongs to point i, so points must hold at least as many entries as endsIncluded. The
    // end points then appear twice, under "ends" with their flags and again under "points".
    if (!optimum->endsIncluded.empty()) {
        out += ",\"ends\":[";
        for (std::size_t i = 0; i < optimum->endsIncluded.size(); ++i) {
            out += i > 0 ? ",{\"exact\":" : "{\"exact\":";
            AppendExactPairJson(out, optimum->points[i]);
            out += ",\"included\":";
            out += optimum->endsIncluded[i] ? "true" : "false";
            out += '}';
        }
        out += ']';
    }
    out += ",\"face\":";
    AppendJsonString(out, optimum->face);
    out += ",\"points\":[";
    for (std::size_t i = 0; i < optimum->points.size(); ++i) {
        if (i > 0)
            out += ',';
        AppendExactPairJson(out, optimum->points[i]);
    }
    out += "],\"text\":";
    AppendJsonString(out, optimum->text);
    out += ",\"value\":";
    AppendJsonString(out, optimum->value);
    out += '}';
}

// "from" and "to" are null where the row has no such bound. "closed" has two flags in the order
// from, to, and is written even beside a null bound.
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

// An empty list gives [], not null. The region's corners and lattice points and the discussion's
// corners are written through here.
void AppendExactPairsJson(std::string& out, const std::vector<std::array<std::string, 2>>& pairs) {
    out += '[';
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        if (i > 0)
            out += ',';
        AppendExactPairJson(out, pairs[i]);
    }
    out += ']';
}

// Only an absent text becomes null; one that is present but empty is written as an empty JSON
// string.
void AppendOptionalStringJson(std::string& out, const std::optional<std::string>& text) {
    if (text)
        AppendJsonString(out, *text);
    else
        out += "null";
}

/// [{"condition", "values": [{"from", "to", "closed"}], "text"}]
void AppendWhenJson(std::string& out, const std::vector<ConditionAnswer>& conditions) {
    out += '[';
    for (std::size_t i = 0; i < conditions.size(); ++i) {
        const ConditionAnswer& c = conditions[i];
        out += i > 0 ? ",{\"condition\":" : "{\"condition\":";
        AppendJsonString(out, c.condition);
        // A condition may hold on several separate ranges, each with its own bounds and flags.
        // With no ranges the array is written empty, and the key stays.
        out += ",\"values\":[";
        for (std::size_t j = 0; j < c.values.size(); ++j) {
            out += j > 0 ? ",{\"from\":" : "{\"from\":";
            AppendOptionalStringJson(out, c.values[j].from);
            out += ",\"to\":";
            AppendOptionalStringJson(out, c.values[j].to);
            out += ",\"closed\":[";
            out += c.values[j].closed[0] ? "true" : "false";
            out += ',';
            out += c.values[j].closed[1] ? "true" : "false";
            out += "]}";
        }
        out += "],\"text\":";
        AppendJsonString(out, c.text);
        out += '}';
    }
    out += ']';
}

/// [{"from", "to", "closed", "range", "shape", "name", "corners", "area", "maximum",
/// "minimum"}]: the parametric table's form, with the region's numbers in the parameter.
void AppendDiscussionJson(std::string& out, const std::vector<DiscussionRowAnswer>& rows) {
    out += '[';
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The bounds follow the parametric table's form and both optima go through the same writer
        // as that table, so a change to AppendParametricOptimumJson alters both outputs.
        const DiscussionRowAnswer& row = rows[i];
        out += i > 0 ? ",{\"from\":" : "{\"from\":";
        AppendOptionalStringJson(out, row.from);
        out += ",\"to\":";
        AppendOptionalStringJson(out, row.to);
        out += ",\"closed\":[";
        out += row.closed[0] ? "true" : "false";
        out += ',';
        out += row.closed[1] ? "true" : "false";
        out += "],\"range\":";
        AppendJsonString(out, row.range);
        out += ",\"shape\":";
        AppendJsonString(out, row.shape);
        out += ",\"name\":";
        AppendJsonString(out, row.name);
        out += ",\"corners\":";
        AppendExactPairsJson(out, row.corners);
        out += ",\"area\":";
        AppendOptionalStringJson(out, row.area);
        out += ",\"maximum\":";
        AppendParametricOptimumJson(out, row.maximum);
        out += ",\"minimum\":";
        AppendParametricOptimumJson(out, row.minimum);
        out += '}';
    }
    out += ']';
}

/// {"right", "reasons": [{"better"?, "name", "point"?, "row"?: {"index", "text"}, "side",
/// "text"}]}
void AppendCheckJson(std::string& out, const CheckAnswerReport& check) {
    out += "{\"right\":";
    out += check.right ? "true" : "false";
    out += ",\"reasons\":[";
    for (std::size_t i = 0; i < check.reasons.size(); ++i) {
        const CheckReasonAnswer& reason = check.reasons[i];
        out += i > 0 ? ",{" : "{";
        // The only optional key ahead of "name", so it brings its own trailing comma; the optional
        // keys after "name" start with one instead.
        if (reason.better) {
            out += "\"better\":";
            AppendExactPairJson(out, *reason.better);
            out += ',';
        }
        out += "\"name\":";
        AppendJsonString(out, reason.name);
        if (reason.point) {
            out += ",\"point\":";
            AppendExactPairJson(out, *reason.point);
        }
        // The row's text is written only together with its index; a reason that has text but no
        // index shows no row.
        if (reason.rowIndex) {
            out += ",\"row\":{\"index\":";
            out += std::to_string(*reason.rowIndex);
            out += ",\"text\":";
            AppendJsonString(out, reason.rowText);
            out += '}';
        }
        out += ",\"side\":";
        AppendJsonString(out, reason.side);
        out += ",\"text\":";
        AppendJsonString(out, reason.sentence);
        out += '}';
    }
    out += "]}";
}

/// {"area", "bounded", "corners", "lattice": {"count", "natural", "points", "truncated"},
/// "name", "shape", "text"}: an infinite area or count is null.
void AppendRegionJson(std::string& out, const RegionAnswer& region) {
    out += "{\"area\":";
    if (region.area)
        AppendJsonString(out, *region.area);
    else
        out += "null";
    out += ",\"bounded\":";
    out += region.bounded ? "true" : "false";
    out += ",\"corners\":";
    AppendExactPairsJson(out, region.corners);
    out += ",\"lattice\":{\"count\":";
    // The count is digits held as text and goes out unquoted as a number, or as the word null when
    // absent.
    out += region.count ? *region.count : std::string("null");
    out += ",\"natural\":";
    out += region.naturals ? "true" : "false";
    out += ",\"points\":";
    AppendExactPairsJson(out, region.points);
    out += ",\"truncated\":";
    out += region.truncated ? "true" : "false";
    out += "},\"name\":";
    AppendJsonString(out, region.name);
    out += ",\"shape\":";
    AppendJsonString(out, region.shape);
    out += ",\"text\":[";
    // These are the sentences AppendRegionText prints, one array element for each line.
    for (std::size_t i = 0; i < region.lines.size(); ++i) {
        if (i > 0)
            out += ',';
        AppendJsonString(out, region.lines[i]);
    }
    out += "]}";
}
} // namespace

// idJson is copied in unescaped, so it must already be valid JSON and hold no line feed, or the
// one-object-per-line form breaks. After "id" the keys are alphabetical. "accuracy" is always
// written, which lets each later key begin with a comma whichever optional ones are left out.
void AppendAnswerJson(std::string& out, const ProblemAnswer& answer, std::string_view idJson) {
    out += '{';
    if (!idJson.empty()) {
        out += "\"id\":";
        out += idJson;
        out += ',';
    }
    out += "\"accuracy\":";
    out += std::to_string(answer.precisionFactor);
    if (answer.check) {
        out += ",\"check\":";
        AppendCheckJson(out, *answer.check);
    }
    out += ",\"constraints\":[";
    for (std::size_t i = 0; i < answer.constraints.size(); ++i) {
        if (i > 0)
            out += ',';
        AppendJsonString(out, answer.constraints[i]);
    }
    out += ']';
    // The table text decides whether the key appears, though the entries come from the corners
    // vector. A table that was asked for but has no corners gives [], while one not asked for
    // gives no key.
    if (answer.cornerTable) {
        out += ",\"corners\":";
        AppendCornersJson(out, answer.corners);
    }
    // Here an empty vector means the part does not apply and the key is left out. The parametric
    // and when parts are handled the same way.
    if (!answer.discussion.empty()) {
        out += ",\"discussion\":";
        AppendDiscussionJson(out, answer.discussion);
    }
    // Only the exact bound is written, beside the "minimum" key and not inside it, so a bound that
    // is not reached cannot be mistaken for an optimum.
    if (answer.infimum) {
        out += ",\"infimum\":";
        AppendJsonString(out, answer.infimum->exact);
    }
    if (!answer.kind.empty()) {
        out += ",\"kind\":";
        AppendJsonString(out, answer.kind);
    }
    // Both optimum keys appear in each answer, with null for a missing one, so readers need not
    // test for the key itself.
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
    if (answer.region) {
        out += ",\"region\":";
        AppendRegionJson(out, *answer.region);
    }
    out += ",\"result\":";
    if (answer.solved)
        AppendJsonString(out, answer.sentence);
    else
        out += "null";
    // The optional decides, not the number of steps: an empty list that is present gives [].
    if (answer.steps) {
        out += ",\"steps\":[";
        for (std::size_t i = 0; i < answer.steps->size(); ++i) {
            if (i > 0)
                out += ',';
            AppendJsonString(out, (*answer.steps)[i]);
        }
        out += ']';
    }
    if (answer.supremum) {
        out += ",\"supremum\":";
        AppendJsonString(out, answer.supremum->exact);
    }
    if (!answer.when.empty()) {
        out += ",\"when\":";
        AppendWhenJson(out, answer.when);
    }
    // The closing line feed ends the record, so objects appended one after another form one line
    // each.
    out += "}\n";
}

// "id" is always present here, unlike in AppendAnswerJson, which omits it when none is given. The
// id is copied as JSON text, while the error message is passed through the string writer, so it
// can be plain text.
void AppendErrorJson(std::string& out, std::string_view idJson, long long line,
                     std::string_view error) {
    out += "{\"id\":";
    out += idJson.empty() ? std::string_view("null") : idJson;
    out += ",\"line\":";
    out += std::to_string(line);
    out += ",\"error\":";
    AppendJsonString(out, error);
    out += "}\n";
}
