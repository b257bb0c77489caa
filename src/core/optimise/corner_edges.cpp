/*
 * Works out exactly how a point stands to the rows: whether it satisfies them, whether it lies on
 * a boundary line, and which two rows bound the region at it. EdgesAt picks the rows through the
 * point with OnBoundary, turns them into outward normals with AddNormals and compares directions
 * by Cross. The normals are not scaled to unit length, since only signs matter.
 */
#include "optimise/corner_edges.h"

#include <vector>

namespace {
struct Normal {
    std::size_t row;
    ExactPoint n;
};

/// Outward normals of the row's closed half-plane: one, or two for "=".
void AddNormals(const ExactInequality& row, std::size_t index, std::vector<Normal>& out) {
    const ExactPoint up{row.A, row.B};
    const ExactPoint down{-row.A, -row.B};
    switch (row.relation) {
    case Relation::Less:
    case Relation::LessEqual:
        out.push_back({index, up});
        break;
    case Relation::Greater:
    case Relation::GreaterEqual:
        out.push_back({index, down});
        break;
    case Relation::Equal:
        out.push_back({index, up});
        out.push_back({index, down});
        break;
    }
}
} // namespace

mpq_class Cross(const ExactPoint& a, const ExactPoint& b) {
    return a.x * b.y - a.y * b.x;
}

bool OnBoundary(const ExactInequality& row, const ExactPoint& p) {
    // A row with A = B = 0 has no boundary line; without this test 0 = 0 would match every point
    // and add zero normals.
    return (sgn(row.A) != 0 || sgn(row.B) != 0) && row.A * p.x + row.B * p.y == row.C;
}

bool SatisfiesRows(std::span<const ExactInequality> rows, const ExactPoint& p) {
    for (const ExactInequality& row : rows) {
        const int side = sgn(mpq_class(row.A * p.x + row.B * p.y - row.C));
        bool holds = false;
        switch (row.relation) {
        case Relation::Less:
            holds = side < 0;
            break;
        case Relation::LessEqual:
            holds = side <= 0;
            break;
        case Relation::Greater:
            holds = side > 0;
            break;
        case Relation::GreaterEqual:
            holds = side >= 0;
            break;
        case Relation::Equal:
            holds = side == 0;
            break;
        }
        if (!holds)
            return false;
    }
    return true;
}

std::optional<CornerEdges> EdgesAt(std::span<const ExactInequality> rows, const ExactPoint& p) {
    std::vector<Normal> normals;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (OnBoundary(rows[i], p))
            AddNormals(rows[i], i, normals);
    for (const Normal& first : normals)
        for (const Normal& second : normals) {
            // A positive value means a counter-clockwise turn of less than a half turn, which
            // rules out parallel and opposite normals.
            if (sgn(Cross(first.n, second.n)) <= 0)
                continue;
            bool spans = true;
            // For x≤4, y≤3, x+y≤7 at (4,3) the normals are (1,0), (0,1), (1,1), and only the first
            // two enclose the third. The opposite normals of an "=" row cannot both fit between
            // such a pair, so the result is then empty.
            for (const Normal& other : normals)
                if (sgn(Cross(first.n, other.n)) < 0 || sgn(Cross(other.n, second.n)) < 0) {
                    spans = false;
                    break;
                }
            if (spans)
                return CornerEdges{first.row, second.row, first.n, second.n};
        }
    return std::nullopt;
}
