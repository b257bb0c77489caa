/*
 * Turns a typed list of corners into inequality texts, one per edge of the polygon. The corners
 * are read, checked for convexity, and made into exact rows, each oriented by the corner that
 * follows its edge. Each row is then written out and read back, and the whole list is refused if
 * one does not return unchanged.
 */
#include "optimise/polygon_rows.h"

#include "model/constraint_entry.h"
#include "optimise/convex_polygon.h"
#include "optimise/equation_text.h"

#include <cstddef>

namespace {

/// The row a·x + b·y (≤ or ≥) c of the line through p and q that keeps `inside`, scaled to
/// whole coefficients without a common factor and the first of a, b positive.
ExactInequality EdgeRow(const ExactPoint& p, const ExactPoint& q, const ExactPoint& inside,
                        bool belongs) {
    // (a, b) is perpendicular to the edge, and c is its value at p, hence also at q. For p = (4,
    // 0), q = (0, 3): a = 3, b = 4, c = 12.
    mpq_class a = q.y - p.y;
    mpq_class b = p.x - q.x;
    mpq_class c = a * p.x + b * p.y;
    mpz_class denominators;
    mpz_lcm(denominators.get_mpz_t(), a.get_den_mpz_t(), b.get_den_mpz_t());
    mpz_lcm(denominators.get_mpz_t(), denominators.get_mpz_t(), c.get_den_mpz_t());
    a *= denominators;
    b *= denominators;
    c *= denominators;
    mpz_class common;
    mpz_gcd(common.get_mpz_t(), a.get_num_mpz_t(), b.get_num_mpz_t());
    mpz_gcd(common.get_mpz_t(), common.get_mpz_t(), c.get_num_mpz_t());
    // A negative divisor flips all three signs at once: walking from (0, 3) to (4, 0) gives -3,
    // -4, -12, which become 3, 4, 12. Distinct ends keep a or b nonzero, so the divisor is not 0.
    if (sgn(a) < 0 || (sgn(a) == 0 && sgn(b) < 0))
        common = -common;
    a /= common;
    b /= common;
    c /= common;
    // Test the side after the sign change, which would otherwise reverse it. `inside` must lie off
    // the line, as equality would be taken for "≥".
    const bool insideBelow = a * inside.x + b * inside.y < c;
    Relation relation = insideBelow ? (belongs ? Relation::LessEqual : Relation::Less)
                                    : (belongs ? Relation::GreaterEqual : Relation::Greater);
    return ExactInequality{std::move(a), std::move(b), std::move(c), relation};
}

bool SameRow(const ExactInequality& r, const ExactInequality& s) {
    return r.A == s.A && r.B == s.B && r.C == s.C && r.relation == s.relation;
}

} // namespace

std::vector<ExactInequality> PolygonInequalities(std::span<const ExactPoint> corners,
                                                 const std::vector<bool>& edgeBelongs) {
    const std::size_t n = corners.size();
    std::vector<ExactInequality> rows;
    rows.reserve(n);
    // The polygon is strictly convex, so the corner after the edge lies strictly inside it.
    for (std::size_t i = 0; i < n; ++i)
        rows.push_back(
            EdgeRow(corners[i], corners[(i + 1) % n], corners[(i + 2) % n], edgeBelongs[i]));
    return rows;
}

std::string PolygonRowText(const ExactInequality& row) {
    std::string text = LinearText({{row.A, "x"}, {row.B, "y"}});
    text += RelationText(row.relation);
    text += Exact(row.C);
    return text;
}

PolygonRows RowsOfPolygon(std::string_view typed) {
    PolygonRows result;
    const CornerListReading reading = ReadCornerList(typed);
    if (!reading.list) {
        result.error = CornerListMessage(typed, reading.reason);
        return result;
    }
    std::vector<ExactPoint> corners;
    corners.reserve(reading.list->corners.size());
    for (const TypedCorner& corner : reading.list->corners)
        corners.push_back(ExactPoint{corner.x, corner.y});
    // This check must precede PolygonInequalities, which relies on distinct corners and on a third
    // corner off each edge.
    if (const std::optional<std::string> fault = ConvexPolygonFault(corners)) {
        result.error = CornerListMessage(typed, *fault);
        return result;
    }
    std::vector<std::string> texts;
    for (const ExactInequality& row : PolygonInequalities(corners, reading.list->edgeBelongs)) {
        std::string text = PolygonRowText(row);
        // Corners of very long numbers make coefficients beyond what a row may hold.
        const EnteredConstraint back = EnterConstraintByRule(text);
        // The reader must give exactly one exact row, equal in coefficients and relation, and
        // store the very same text.
        if (back.error || back.rows.size() != 1 || !back.rows[0].row ||
            !SameRow(*back.rows[0].row, row) || back.rows[0].stored != text) {
            result.error = CornerListMessage(typed, "顶点坐标的数太长，写出的不等式超出范围");
            return result;
        }
        texts.push_back(std::move(text));
    }
    // Rows are handed over after the last one passes, so a refused list carries an error and no
    // rows.
    result.rows = std::move(texts);
    return result;
}
