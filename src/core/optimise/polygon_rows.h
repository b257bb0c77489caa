#pragma once
// The rows that describe a convex polygon, one per edge, written as a textbook writes them:
// whole coefficients without a common factor, the x and y terms on the left and the constant
// on the right, the first coefficient positive ("3x+4y≤12", "x≥0", "y≤2", "x-y≥-1",
// "2y>1"). The sign of the first coefficient fixes the relation: "≤" or "≥", whichever keeps
// the polygon; an edge left out of the region gets the strict "<" or ">" (drawn dashed).
// Every row is in the row language the add command reads, and reads back as itself.

#include "model/corner_list.h"
#include "model/exact_inequality.h"
#include "optimise/exact_solver.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// The row of each edge, in edge order (edge i runs from corner i to corner i+1, the last one
/// back to the first). The corners must make a convex polygon (ConvexPolygonFault is empty);
/// `edgeBelongs` holds one flag per edge.
std::vector<ExactInequality> PolygonInequalities(std::span<const ExactPoint> corners,
                                                 const std::vector<bool>& edgeBelongs);

/// "3x+4y≤12": the text of a row with whole coefficients, the first one positive.
std::string PolygonRowText(const ExactInequality& row);

struct PolygonRows {
    std::vector<std::string> rows;    ///< accepted: one text per edge, as the list stores it
    std::optional<std::string> error; ///< refused: the message, naming the reason
};

/// The rows of a typed list of corners (model/corner_list.h), or the message that says why
/// the list is refused: not a list of corners, not a convex polygon in order, or numbers so
/// long that a row would be beyond what the row reader takes.
PolygonRows RowsOfPolygon(std::string_view typed);
