#include "model/intersections.h"

#include "model/inequality_parser.h"
#include "model/membership.h"
#include "model/number_format.h"
#include "model/parsed_row_cache.h"
#include "model/text_replace.h"

namespace {

constexpr std::string_view kAnd = "\u548C";         // 和
constexpr std::string_view kAndYAxis = "\u548Cy\u8F74";
constexpr std::string_view kAndXAxis = "\u548Cx\u8F74";
constexpr std::string_view kPointIntro =
    "\r\n\u76F8\u4EA4\u70B9\u7684\u5750\u6807\u662F:("; // CR LF 相交点的坐标是:(

// What a run needs of one row's parse: whether it reaches the coefficients, and them.
struct RowParse {
    bool assigns = false;
    double A = 0, B = 0, C = 0;
};

// The line variables of one role (first of a pair, second of a pair, axis line). A parse that
// stops early leaves the values of the previous row in the same role, as ParseInequality does
// with its caller's variables.
struct LineVariables {
    double A = 0, B = 0, C = 0;
    void Take(const RowParse& row) {
        if (!row.assigns)
            return;
        A = row.A;
        B = row.B;
        C = row.C;
    }
};

RowParse ToRowParse(const InequalityParseOutcome& outcome) {
    if (outcome.reach != InequalityParseOutcome::Reach::All)
        return {};
    return {true, outcome.values.A, outcome.values.B, outcome.values.C};
}

class TableBuilder {
  public:
    TableBuilder(const IntersectionInput& input, IntersectionTable& table)
        : pf_(input.precisionFactor), view_(input.view), table_(table) {}

    // Drops the entries of an earlier run beyond the ones added now.
    void Finish() { table_.points.resize(count_); }

    // (X, Y) in search coordinates; `first` and `second` are the two halves of the label's
    // first line.
    void Add(double X, double Y, bool lineCrossing, std::string_view first,
             std::string_view second) {
        const double x = X / pf_, y = Y / pf_; // world units
        // Reuse the entry of an earlier run where there is one: no allocation in steady state.
        IntersectionPoint& p =
            count_ < table_.points.size() ? table_.points[count_] : table_.points.emplace_back();
        ++count_;
        p.X = X;
        p.Y = Y;
        const PixelPoint pixel = WorldToNearestPixel(view_, x, y);
        p.pixelX = pixel.x;
        p.pixelY = pixel.y;
        p.lineCrossing = lineCrossing;
        p.label.clear();
        p.label.append(first).append(second).append(kPointIntro);
        AppendGeneral(p.label, x);
        p.label += ',';
        AppendGeneral(p.label, y);
        p.label += ')';
    }

  private:
    double pf_;
    View view_;
    IntersectionTable& table_;
    std::size_t count_ = 0;
};

// list[index] := text, keeping the storage of a string already there.
void AssignKeepingStorage(std::vector<std::string>& list, std::size_t index,
                          std::string_view text) {
    if (index < list.size())
        list[index].assign(text);
    else
        list.emplace_back(text);
}

} // namespace

std::string ObjectiveEquation(const ObjectiveLine& objective) {
    return objective.text + "=" + FormatGeneral(objective.level - objective.offset);
}

namespace {

// Writes the equations of BoundaryEquationsOf into `equations`, reusing its strings.
void WriteBoundaryEquations(std::span<const std::string_view> rows, const ObjectiveLine* objective,
                            std::vector<std::string>& equations) {
    std::size_t count = 0;
    for (const std::string_view row : rows) {
        if (IsMembershipText(row))
            continue;
        AssignKeepingStorage(equations, count, row);
        for (std::string_view sign : {"<", ">", "\u2264", "\u2265"})
            ReplaceAllInPlace(equations[count], sign, "=");
        ++count;
    }
    if (objective)
        AssignKeepingStorage(equations, count++, ObjectiveEquation(*objective));
    equations.resize(count);
}

} // namespace

std::vector<std::string> BoundaryEquationsOf(std::span<const std::string_view> rows,
                                             const std::optional<ObjectiveLine>& objective) {
    std::vector<std::string> equations;
    WriteBoundaryEquations(rows, objective ? &*objective : nullptr, equations);
    return equations;
}

IntersectionTable FindIntersections(const IntersectionInput& input, ParsedRowCache* cache) {
    IntersectionTable table;
    FindIntersections(input, table, cache);
    return table;
}

void FindIntersections(const IntersectionInput& input, IntersectionTable& table,
                       ParsedRowCache* cache) {
    WriteBoundaryEquations(input.rows, nullptr, table.boundaryEquations);
    if (table.boundaryEquations.empty()) { // the objective line alone has no table
        table.points.clear();
        return;
    }
    if (input.objective)
        table.boundaryEquations.push_back(ObjectiveEquation(*input.objective));
    const std::vector<std::string>& eq = table.boundaryEquations;
    const std::size_t n = eq.size();

    // Each row parsed once; the pair loop below re-reads the results in the order of a
    // parse per use, so that early-stopping parses keep their predecessor's values alike.
    std::vector<RowParse> rows(n);
    for (std::size_t r = 0; r < n; ++r)
        rows[r] = ToRowParse(cache ? cache->Lookup(eq[r], input.precisionFactor)
                                   : ComputeInequalityParse(eq[r], input.precisionFactor));

    table.points.reserve(n * (n - 1) / 2 + 2 * n);
    TableBuilder builder(input, table);
    std::string pairText;
    LineVariables first, second;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        for (std::size_t j = i + 1; j < n; ++j) {
            first.Take(rows[i]);
            second.Take(rows[j]);
            const double a1 = first.A, b1 = first.B, c1 = first.C;
            const double a2 = second.A, b2 = second.B, c2 = second.C;
            if (a1 * b2 == a2 * b1)
                continue; // parallel or the same line
            const double X = (b2 * c1 - b1 * c2) / (a1 * b2 - a2 * b1);
            const double Y = (a2 * c1 - a1 * c2) / (a2 * b1 - a1 * b2);
            pairText.assign(eq[i]).append(kAnd);
            builder.Add(X, Y, true, pairText, eq[j]);
        }
    }
    LineVariables axis;
    for (std::size_t r = 0; r < n; ++r) {
        axis.Take(rows[r]);
        if (axis.B != 0)
            builder.Add(0, axis.C / axis.B, false, eq[r], kAndYAxis);
        if (axis.A != 0)
            builder.Add(axis.C / axis.A, 0, false, eq[r], kAndXAxis);
    }
    builder.Finish();
}
