/*
 * Turns an exact solution into the corner table, its tab-separated text, captions for an objective
 * line, and corner answers. BuildCornerTable wraps the objective and display settings in a Writer,
 * makes rows from points, marks the optimal ones and collects notes in a fixed order. With lattice
 * set, the best integer points come first and the corners of the real region follow for
 * comparison. Marks depend on exact values; the display settings affect just the text.
 */
#include "optimise/corner_table.h"

#include "optimise/equation_text.h"
#include "optimise/slope_range.h"

#include "optimise/exact_adapter.h"
#include "optimise/fraction_text.h"
#include "optimise/optimum_face_text.h"
#include "optimise/result_text.h"

#include <algorithm>
#include <optional>

namespace {

constexpr std::string_view kCornersTitle = "可行域的角点";
constexpr std::string_view kLatticeTitle = "最优整点";
constexpr std::string_view kComparisonTitle = "实数可行域的角点（供比较）";

// Shares the objective and the display settings among the helpers. It holds the objective by
// reference, so it must not outlive the caller's object.
struct Writer {
    const ExactObjective& objective;
    CornerDisplay display;

    std::string Value(const mpq_class& v) const {
        return DisplayedValueText(v, display.decimalFactor, display.fractions);
    }
    std::string Pair(const ExactPoint& p) const {
        return DisplayedPairText(p, display.decimalFactor, display.fractions);
    }
    DisplayFactors Factors() const { return {display.decimalFactor, 1, display.fractions}; }
    /// "z 的最大值为 2，其解为直线 y=2 上的所有点。"; empty for an optimum at one point.
    std::string FaceNote(const ExactOptimum& optimum, std::string_view name) const {
        const std::string sentence = FaceSentence(optimum, Factors());
        if (sentence.empty())
            return {};
        return JoinTexts({"z 的", name, "为 ", Value(optimum.value), "，", sentence, "。"});
    }
    // z stays exact in the row, next to its text, because marking compares z later; two values
    // that look alike when rounded must not count as equal.
    CornerRow Row(const ExactPoint& p) const {
        CornerRow row{p, objective.Value(p), Value(p.x), Value(p.y), {}, {}};
        row.zText = Value(row.z);
        return row;
    }
};

bool SamePoint(const ExactPoint& a, const ExactPoint& b) {
    return a.x == b.x && a.y == b.y;
}

void AddMark(CornerRow& row, std::string_view mark) {
    // A row that is both minimum and maximum, as with a constant objective, carries both marks
    // joined by "、".
    row.mark = row.mark.empty() ? std::string(mark) : JoinTexts({row.mark, "、", mark});
}

/// What z does along an unbounded edge.
std::string RaySentence(const Writer& w, const ExactRegion::Ray& ray, bool fromCorner) {
    // Moving along the ray changes z in proportion to this dot product. For z = 2x − y and
    // direction (1,3) it is 2 − 3 = −1, so z falls without bound.
    const int slope = sgn(w.objective.a * ray.direction.x + w.objective.b * ray.direction.y);
    const std::string start = JoinTexts({fromCorner ? "从角点" : "从点", w.Pair(ray.from), "沿方向",
                                         DirectionText(ray.direction), "："});
    if (slope > 0)
        return JoinTexts({start, "z 无限增大，没有最大值。"});
    if (slope < 0)
        return JoinTexts({start, "z 无限减小，没有最小值。"});
    return JoinTexts({start, "z 保持为 ", w.Value(w.objective.Value(ray.from)), " 不变。"});
}

/// Marks the rows holding the optimum's value.
void MarkOptimum(std::vector<CornerRow>& rows, const ExactOptimum& optimum, std::string_view mark) {
    if (!optimum.exists)
        return;
    // Every corner with the optimal value is marked, so an optimum along a segment between two
    // corners shows at both of them.
    for (CornerRow& row : rows)
        if (row.z == optimum.value)
            AddMark(row, mark);
}

/// The least and the greatest z among the rows, where the region does not let z run past
/// them: with no unbounded edge along which z falls (grows).
void MarkCornerExtremes(std::vector<CornerRow>& rows, const ExactRegion& region,
                        const ExactObjective& objective) {
    // With no rows minmax_element would return the end iterator, which must not be dereferenced.
    if (rows.empty())
        return;
    // One ray is enough to rule a mark out. In the quadrant x≥0, y≥0 with z = x + y both rays
    // grow, so the corner (0,0) gets the minimum mark and no corner gets the maximum.
    bool falls = false, grows = false;
    for (const ExactRegion::Ray& ray : region.rays) {
        const int slope = sgn(objective.a * ray.direction.x + objective.b * ray.direction.y);
        falls = falls || slope < 0;
        grows = grows || slope > 0;
    }
    const auto [low, high] = std::minmax_element(
        rows.begin(), rows.end(), [](const CornerRow& a, const CornerRow& b) { return a.z < b.z; });
    const mpq_class least = low->z, greatest = high->z;
    for (CornerRow& row : rows) {
        if (!falls && row.z == least)
            AddMark(row, kMinimumMark);
        if (!grows && row.z == greatest)
            AddMark(row, kMaximumMark);
    }
}

std::vector<CornerRow> CornerRows(const Writer& w, const ExactRegion& region) {
    std::vector<CornerRow> rows;
    for (const ExactPoint& corner : region.corners)
        rows.push_back(w.Row(corner));
    return rows;
}

void AddRegionNotes(const Writer& w, const ExactRegion& region, std::vector<std::string>& notes) {
    // An empty region gets this one note; the remark about missing corners would only repeat it.
    if (region.empty) {
        notes.emplace_back("可行域是空集，没有角点。");
        return;
    }
    if (region.corners.empty())
        notes.emplace_back("可行域没有角点。");
    for (const ExactRegion::Ray& ray : region.rays) {
        // A ray may start at a point that is not a corner, as on the edge of a half-plane, and the
        // sentence must then not call it one.
        const bool fromCorner =
            std::any_of(region.corners.begin(), region.corners.end(),
                        [&](const ExactPoint& c) { return SamePoint(c, ray.from); });
        notes.push_back(RaySentence(w, ray, fromCorner));
    }
}

/// What the rows cannot show of a real optimum: all the points of a segment, a ray or a
/// line, or a bound approached but not reached because a strict row leaves it out.
void AddRealOptimumNote(const Writer& w, const ExactOptimum& optimum,
                        const std::optional<OpenBound>& openBound, bool maximum,
                        std::vector<std::string>& notes) {
    const std::string_view name = maximum ? "最大值" : "最小值";
    if (optimum.exists) {
        if (std::string note = w.FaceNote(optimum, name); !note.empty())
            notes.push_back(std::move(note));
        return;
    }
    // With neither an optimum nor an open bound, nothing is added here; the ray sentences of
    // AddRegionNotes describe how z runs along unbounded edges.
    if (openBound)
        notes.push_back(
            JoinTexts({"没有", name, "，", OpenBoundSentence(*openBound, w.Factors()), "。"}));
}

void AddLatticeRows(const Writer& w, const ExactSolution& s, CornerSection& section) {
    const auto add = [&](const ExactOptimum& optimum, std::string_view mark) {
        if (!optimum.exists)
            return;
        for (const ExactPoint& p : optimum.points) {
            // The minimum and maximum passes share one list, so a point optimal for both gets one
            // row with two marks.
            auto same = std::find_if(section.rows.begin(), section.rows.end(),
                                     [&](const CornerRow& r) { return SamePoint(r.point, p); });
            if (same == section.rows.end()) {
                section.rows.push_back(w.Row(p));
                // push_back may move the rows, so the iterator is taken afresh before use.
                same = section.rows.end() - 1;
            }
            // Keeps a point listed twice in one optimum from being marked twice.
            if (same->mark.find(mark) == std::string::npos)
                AddMark(*same, mark);
        }
    };
    add(s.minimum, kMinimumMark);
    add(s.maximum, kMaximumMark);
}

void AddLatticeNotes(const Writer& w, const ExactSolution& s, std::vector<std::string>& notes) {
    const auto note = [&](const ExactOptimum& optimum, std::string_view name) {
        if (!optimum.exists)
            notes.push_back(JoinTexts({"在整点中 z 没有", name, "。"}));
        else if (std::string face = w.FaceNote(optimum, name); !face.empty())
            notes.push_back(std::move(face));
    };
    note(s.minimum, "最小值");
    note(s.maximum, "最大值");
}

/// The slope range of a corner that is the only optimum, as the steps write it.
void AddSlopeNote(const ExactObjective& objective, const ExactOptimum& optimum, bool maximum,
                  std::span<const ExactInequality> rows, std::vector<std::string>& notes) {
    // The note concerns the slope −a/b of the objective's lines, which does not exist for b = 0.
    // It also needs a single optimal point, and front() needs a non-empty list.
    if (!optimum.exists || optimum.infinitelyMany || optimum.points.empty() ||
        sgn(objective.b) == 0)
        return;
    const ExactPoint& corner = optimum.points.front();
    const std::optional<CornerEdges> edges = EdgesAt(rows, corner);
    // Without two edges at the point there is no range to state.
    if (!edges)
        return;
    const std::string name = JoinTexts({"(", Exact(corner.x), ",", Exact(corner.y), ")"});
    notes.push_back(SlopeRangeText(CornerSlopeRange(*edges, sgn(objective.b), maximum), rows,
                                   name, sgn(objective.b), maximum));
}

} // namespace

// The rows argument serves the slope notes alone, so the lattice branch does not use it.
CornerTable BuildCornerTable(const ExactSolution& solution, const ExactObjective& objective,
                             std::string_view objectiveText, bool lattice, CornerDisplay display,
                             std::span<const ExactInequality> rows) {
    const Writer w{objective, display};
    CornerTable table;
    table.zHeading = JoinTexts({"z=", objectiveText});
    if (lattice) {
        CornerSection best{std::string(kLatticeTitle), {}};
        AddLatticeRows(w, solution, best);
        table.sections.push_back(std::move(best));
        AddLatticeNotes(w, solution, table.notes);
        CornerSection corners{std::string(kComparisonTitle), CornerRows(w, solution.region)};
        // The solution's optima belong to the integer points here, so the extremes of the real
        // corners are found from the rows and rays themselves.
        MarkCornerExtremes(corners.rows, solution.region, objective);
        table.sections.push_back(std::move(corners));
        AddRegionNotes(w, solution.region, table.notes);
        return table;
    }
    CornerSection corners{std::string(kCornersTitle), CornerRows(w, solution.region)};
    // Minimum before maximum, which fixes the order of the marks in a row holding both.
    MarkOptimum(corners.rows, solution.minimum, kMinimumMark);
    MarkOptimum(corners.rows, solution.maximum, kMaximumMark);
    table.sections.push_back(std::move(corners));
    AddRegionNotes(w, solution.region, table.notes);
    AddRealOptimumNote(w, solution.minimum, solution.infimum, false, table.notes);
    AddRealOptimumNote(w, solution.maximum, solution.supremum, true, table.notes);
    AddSlopeNote(objective, solution.minimum, false, rows, table.notes);
    AddSlopeNote(objective, solution.maximum, true, rows, table.notes);
    return table;
}

std::string CornerTableTsv(const CornerTable& table) {
    std::string text;
    bool first = true;
    // The previous block already ends with a newline, so one more leaves a blank line between
    // blocks and none at the start.
    const auto block = [&] {
        if (!first)
            text += '\n';
        first = false;
    };
    for (const CornerSection& section : table.sections) {
        block();
        text += JoinTexts({section.title, "\n", "x\ty\t", table.zHeading, "\t最值\n"});
        for (const CornerRow& row : section.rows)
            text += JoinTexts({row.x, "\t", row.y, "\t", row.zText, "\t", row.mark, "\n"});
    }
    if (!table.notes.empty()) {
        block();
        for (const std::string& note : table.notes)
            text += JoinTexts({note, "\n"});
    }
    return text;
}

CornerLineTexts CornerLineTextsFor(std::string_view objectiveText, const ExactPoint& corner,
                                   const mpq_class& z, CornerDisplay display) {
    const std::string value = DisplayedValueText(z, display.decimalFactor, display.fractions);
    CornerLineTexts texts;
    texts.caption = JoinTexts({"直线: ", objectiveText, "= ", value});
    texts.pointCaption =
        JoinTexts({"通过点:", DisplayedPairText(corner, display.decimalFactor, display.fractions)});
    // Built last because it ends with pointCaption, which must already be filled in.
    texts.handleHint = JoinTexts({"拖动目标函数", objectiveText, "=", value, texts.pointCaption});
    return texts;
}

std::vector<CornerAnswer> CornerAnswers(const ExactSolution& solution,
                                        const ExactObjective& objective) {
    std::vector<CornerAnswer> corners;
    corners.reserve(solution.region.corners.size());
    for (const ExactPoint& p : solution.region.corners) {
        // z is computed from the exact coordinates and only then rounded: with x = 1/3 and z = 3x
        // the answer is exactly 1, with no error carried over from a rounded x.
        const mpq_class z = objective.Value(p);
        corners.push_back({{NearestDoubleOf(p.x), NearestDoubleOf(p.y)},
                           {ExactText(p.x), ExactText(p.y)},
                           NearestDoubleOf(z),
                           ExactText(z)});
    }
    return corners;
}
