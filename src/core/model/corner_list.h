#pragma once
// The corners of a polygon as a student types them: "(0,0),(4,0),(0,3)". Each corner is a
// bracketed pair of numbers ("1/2", "0.5", "-3", "1e-3"), written as the row reader reads
// numbers, through the same clean-up, so full-width brackets, digits, commas and minus signs
// are read too. Corners follow one another with a comma ("，" and "、" as well); a "~" ("～",
// "〜") in place of that comma marks the edge between the two corners as not belonging to the
// region (drawn dashed), and a "~" after the last corner marks the closing edge, back to the
// first corner: "(0,0),(4,0)~(0,3)" leaves out the edge from (4,0) to (0,3).
//
// Only the text is read here; whether the corners make a convex polygon is decided by
// optimise/convex_polygon.h.

#include <gmpxx.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Most corners a list may hold: far more than any drawn polygon, and few enough that the
/// checks, which compare every edge with every other, stay instant.
inline constexpr std::size_t kMaxPolygonCorners = 100;

struct TypedCorner {
    mpq_class x; ///< world units
    mpq_class y;
};

struct CornerList {
    std::vector<TypedCorner> corners; ///< in the order typed
    /// One flag per corner i: whether the edge from corner i to corner i+1 (the last one:
    /// back to the first) belongs to the region.
    std::vector<bool> edgeBelongs;
};

struct CornerListReading {
    std::optional<CornerList> list; ///< set when the text is a list of corners
    std::string reason;             ///< otherwise why not, in words, without a full stop
};

CornerListReading ReadCornerList(std::string_view typed);

/// The refusal of a typed list: "顶点列表" + the text without outer blanks + "错误!" + the
/// reason + "。", in the form of the row reader's messages.
std::string CornerListMessage(std::string_view typed, std::string_view reason);
