// Feeds arbitrary bytes to the reader of a polygon's corners and checks the promises that
// hold for every input: a refused list gets the list's message; an accepted one gives one
// row per corner, each taken by the add command and stored as written, and every corner
// lies on the lines of its two edges' rows and on the kept side of all the others.

#include "model/constraint_entry.h"
#include "model/corner_list.h"
#include "optimise/polygon_rows.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void Require(bool condition) {
    if (!condition)
        std::abort();
}

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const PolygonRows made = RowsOfPolygon(text);
    if (made.error) {
        Require(made.rows.empty());
        Require(made.error->rfind("顶点列表", 0) == 0 && EndsWith(*made.error, "。"));
        return 0;
    }
    const CornerListReading reading = ReadCornerList(text);
    Require(reading.list.has_value());
    const auto& corners = reading.list->corners;
    const std::size_t n = corners.size();
    Require(n >= 3 && made.rows.size() == n);
    for (std::size_t j = 0; j < n; ++j) {
        const ConstraintEntry entry = CheckConstraintEntry(made.rows[j], 1);
        Require(entry.accepted && entry.rows.size() == 1 && entry.rows[0].text == made.rows[j] &&
                entry.rows[0].exact);
        const ExactInequality& row = *entry.rows[0].exact;
        const bool below = row.relation == Relation::LessEqual || row.relation == Relation::Less;
        for (std::size_t i = 0; i < n; ++i) {
            const int side = sgn(row.A * corners[i].x + row.B * corners[i].y - row.C);
            const bool onEdge = i == j || i == (j + 1) % n;
            Require(onEdge ? side == 0 : side == (below ? -1 : 1));
        }
    }
    return 0;
}
