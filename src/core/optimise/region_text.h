#pragma once
// The region's numbers as the reports write them ("区域信息"): a sentence on what the region
// is, with its corners and area, and one on its whole-number points, every number exact.
// The tool's text and JSON and the window's "区域信息" all write these.

#include "optimise/region_numbers.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

/// The region's numbers in the texts the reports write.
struct RegionAnswer {
    /// "empty", "point", "segment", "triangle", "quadrilateral", "polygon" (five corners or
    /// more), "ray", "line", "strip", "half-plane", "plane" or "unbounded".
    std::string shape;
    std::string name; ///< as a textbook names it: "三角形", "五边形", "射线", "空集", …
    std::vector<std::array<std::string, 2>> corners; ///< exact, the corner table's order
    std::optional<std::string> area;                 ///< exact; unset: infinite
    bool bounded = true;
    std::optional<std::string> count; ///< decimal digits; unset: infinitely many
    std::vector<std::array<std::string, 2>> points;
    bool truncated = false;
    bool naturals = false;
    std::vector<std::string> lines; ///< the sentences, one a line

    friend bool operator==(const RegionAnswer&, const RegionAnswer&) = default;
};

RegionAnswer AnswerRegion(const RegionNumbers& region);

/// "三角形", "四边形", "五边形", …, "十二边形", "100边形": the polygon of n ≥ 3 corners.
std::string PolygonName(std::size_t corners);

/// The shape as the JSON names it: "empty", "point", "segment", "triangle", "quadrilateral",
/// "polygon", "ray", "line", "strip", "half-plane", "plane" or "unbounded".
std::string ShapeKey(RegionShape shape, std::size_t corners);

/// The shape as a textbook names it: "空集", "三角形", "射线", …
std::string ShapeName(RegionShape shape, std::size_t corners);
