/*
 * Evaluates the objective at the corners of a solved region, giving table rows for display or
 * plain answers for scripts. Both paths check Defined before KindValue, because a slope has no
 * value on x = p. For the table, Writer turns exact numbers into text, Mark compares the finished
 * rows with the optima, and a note covers an optimum that is no corner. Rows must be complete
 * before they are marked.
 */
#include "optimise/kind_corner_table.h"

#include "optimise/exact_adapter.h"
#include "optimise/fraction_text.h"
#include "optimise/kind_solution.h"
#include "optimise/optimum_face_text.h"
#include "optimise/result_text.h"
#include "optimise/root_text.h"

#include <algorithm>

namespace {

constexpr std::string_view kCornersTitle = "可行域的角点";
constexpr std::string_view kLatticeTitle = "最优整点";
// Doubles as a sentinel: Mark recognises a row without a value by comparing zText with this text.
constexpr std::string_view kUndefined = "无意义";

// The slope divides by x - p, so with p = 2 the corner (2,5) has no slope value, while the other
// kinds have one there.
bool Defined(const ParsedObjective& o, const ExactPoint& p) {
    return o.kind != ObjectiveKind::Slope || p.x != o.p;
}

bool Same(const ExactPoint& a, const ExactPoint& b) { return a.x == b.x && a.y == b.y; }

struct Writer {
    const ParsedObjective& objective;
    CornerDisplay display;

    // For a distance with a root, v is the square of z, so the root flag must go with it: v = 25
    // stands for z = 5.
    std::string Value(const mpq_class& v) const {
        return KindDisplayedValue(v, objective.root, display.decimalFactor, display.fractions);
    }
    std::string Coordinate(const mpq_class& v) const {
        return DisplayedValueText(v, display.decimalFactor, display.fractions);
    }
    std::string Pair(const ExactPoint& p) const {
        return DisplayedPairText(p, display.decimalFactor, display.fractions);
    }
    CornerRow Row(const ExactPoint& p) const {
        CornerRow row{p, 0, Coordinate(p.x), Coordinate(p.y), std::string(kUndefined), {}};
        if (Defined(objective, p)) {
            row.z = KindValue(objective, p);
            row.zText = Value(row.z);
        }
        return row;
    }
};

// A second call appends to the first: where z is constant, a row carries the minimum mark, then
// "、", then the maximum mark. Comparing the ends as well lets an optimal edge mark its corners.
void Mark(std::vector<CornerRow>& rows, const ExactOptimum& optimum, std::string_view mark) {
    if (!optimum.exists)
        return;
    for (CornerRow& row : rows) {
        bool at = false;
        for (const ExactPoint& p : optimum.points)
            at = at || Same(p, row.point);
        for (const ExactPoint& p : optimum.ends)
            at = at || Same(p, row.point);
        // A corner on x = p can be the end of an optimal face and yet have no slope value, so it
        // stays unmarked.
        if (at && row.zText != kUndefined)
            row.mark = row.mark.empty() ? std::string(mark) : JoinTexts({row.mark, "、", mark});
    }
}

/// "z 的最小值为 2，在点(1,1)处取得，它不是角点。" when the optimum is no corner.
void AddOffCornerNote(const Writer& w, const ExactOptimum& optimum, std::string_view name,
                      const std::vector<CornerRow>& rows, std::vector<std::string>& notes) {
    // A segment or ray has more than one optimal point and gets no such sentence. The empty check
    // protects front() below.
    if (!optimum.exists || optimum.points.empty() || optimum.face != OptimumFace::Point)
        return;
    for (const CornerRow& row : rows)
        if (Same(row.point, optimum.points.front()))
            return;
    notes.push_back(JoinTexts({"z 的", name, "为 ", w.Value(optimum.value), "，在点",
                               w.Pair(optimum.points.front()), "处取得，它不是角点。"}));
}

} // namespace

CornerTable BuildKindCornerTable(const ExactSolution& solution, const ParsedObjective& objective,
                                 std::string_view objectiveText, bool lattice,
                                 CornerDisplay display) {
    const Writer w{objective, display};
    CornerTable table;
    table.zHeading = JoinTexts({"z=", objectiveText});
    // A lattice optimum need not be a corner, so the optima get a section of their own and the
    // corner rows stay unmarked. A point that is both minimum and maximum is listed once and
    // collects both marks.
    if (lattice) {
        CornerSection best{std::string(kLatticeTitle), {}};
        for (const ExactOptimum* o : {&solution.minimum, &solution.maximum})
            if (o->exists)
                for (const ExactPoint& p : o->points)
                    if (std::none_of(best.rows.begin(), best.rows.end(),
                                     [&](const CornerRow& r) { return Same(r.point, p); }))
                        best.rows.push_back(w.Row(p));
        Mark(best.rows, solution.minimum, kMinimumMark);
        Mark(best.rows, solution.maximum, kMaximumMark);
        table.sections.push_back(std::move(best));
    }
    CornerSection corners{std::string(kCornersTitle), {}};
    for (const ExactPoint& p : solution.region.corners)
        corners.rows.push_back(w.Row(p));
    if (!lattice) {
        Mark(corners.rows, solution.minimum, kMinimumMark);
        Mark(corners.rows, solution.maximum, kMaximumMark);
        AddOffCornerNote(w, solution.minimum, "最小值", corners.rows, table.notes);
        AddOffCornerNote(w, solution.maximum, "最大值", corners.rows, table.notes);
    }
    table.sections.push_back(std::move(corners));
    if (!solution.region.bounded)
        table.notes.emplace_back("可行域无界，角点处的值不能说明全部情况。");
    return table;
}

std::vector<CornerAnswer> KindCornerAnswers(const ExactSolution& solution,
                                            const ParsedObjective& objective) {
    std::vector<CornerAnswer> corners;
    for (const ExactPoint& p : solution.region.corners) {
        // z starts at 0 with an empty zExact; the empty text, not the 0, tells an undefined slope
        // from a true zero.
        CornerAnswer c{{NearestDoubleOf(p.x), NearestDoubleOf(p.y)},
                       {ExactText(p.x), ExactText(p.y)},
                       0,
                       {}};
        if (Defined(objective, p)) {
            const mpq_class z = KindValue(objective, p);
            c.z = KindValueDouble(z, objective.root);
            c.zExact = KindValueText(z, objective.root);
        }
        corners.push_back(std::move(c));
    }
    return corners;
}
