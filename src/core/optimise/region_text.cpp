/*
 * Turns the exact numbers of a region into the strings of a RegionAnswer. AnswerRegion copies
 * corners, area, count and points as exact text, takes the key and the name from the shape and its
 * number of corners, and adds two sentences, one on the shape and one on the whole-number points.
 * An unset area or count means infinite and stays unset in the answer, while the sentences put it
 * into words. The sentences rely on what the computed numbers guarantee for each shape, such as
 * boundary lines being present for a line, strip or half-plane.
 */
#include "optimise/region_text.h"

#include "optimise/equation_text.h"
#include "optimise/result_text.h"
#include "optimise/solution_steps.h"

namespace {

std::string PairText(const mpq_class& x, const mpq_class& y) {
    return JoinTexts({"(", Exact(x), ",", Exact(y), ")"});
}

/// A number below a hundred in Chinese numerals, as the names of polygons write it.
std::string ChineseNumber(std::size_t n) {
    // The entry for 0 is empty so that round tens end after 十: 20 gives 二十, not a numeral with a
    // zero behind it.
    static constexpr const char* kDigits[] = {"",   "一", "二", "三", "四",
                                              "五", "六", "七", "八", "九"};
    if (n < 10)
        return kDigits[n];
    // From 10 to 19 the leading 一 is dropped: 12 gives 十二, while 23 gives 二十三. From 100 on, n / 10
    // would index past the table, so PolygonName has to keep such numbers away.
    std::string text = n / 10 == 1 ? "" : kDigits[n / 10];
    text += "十";
    text += kDigits[n % 10];
    return text;
}

/// "A(1,0)，B(4,0)，C(1,3)".
std::string NamedCorners(const std::vector<ExactPoint>& corners) {
    // The separator goes before every corner but the first, so an empty list gives an empty text.
    // The letters follow the list's order, which is the corner table's.
    std::string text;
    for (std::size_t i = 0; i < corners.size(); ++i)
        text += JoinTexts({i ? "，" : "", CornerName(i), PairText(corners[i].x, corners[i].y)});
    return text;
}

// c can be a fraction here, as in x + 2y = 3/2, because the boundary was divided by the gcd of a
// and b alone; the line therefore passes through IntegerLineOf before it is written.
std::string LineText(const ExactLine& line) {
    return LineEquationText(IntegerLineOf(line.a, line.b, line.c));
}

std::string DirectionText(const ExactPoint& d) {
    return JoinTexts({"(", Exact(d.x), ",", Exact(d.y), ")"});
}

// Every shape has its own case and there is no default, so a compiler that warns about unhandled
// enumerators can point here when a shape is added.
std::string ShapeSentence(const RegionNumbers& r) {
    // Empty for an infinite area; only the polygon's sentence uses it, and a polygon always has
    // its area set.
    const std::string area = r.area ? Exact(*r.area) : std::string();
    switch (r.shape) {
    case RegionShape::Empty:
        return "这些不等式没有公共解，可行域是空集。";
    case RegionShape::Point:
        return JoinTexts({"可行域只有一个点 ", NamedCorners(r.corners), "，面积为 0。"});
    case RegionShape::Segment:
        return JoinTexts({"可行域是线段，端点 ", NamedCorners(r.corners), "，面积为 0。"});
    case RegionShape::Polygon:
        return JoinTexts({"可行域是", PolygonName(r.corners.size()), "，顶点 ",
                          NamedCorners(r.corners), "，面积为 ", area, "。"});
    case RegionShape::Ray:
        return JoinTexts({"可行域是射线，端点 ", NamedCorners(r.corners), "，沿方向 ",
                          DirectionText(r.direction), " 无限延伸，面积为 0。"});
    case RegionShape::Line:
        // front() needs at least one boundary, here and in the two cases below; a RegionNumbers
        // filled by hand must supply it.
        return JoinTexts({"可行域是直线 ", LineText(r.boundaries.front()), "，无界，面积为 0。"});
    case RegionShape::Strip:
        // The boundaries are sorted by c, so front and back are the two different sides of the
        // strip.
        return JoinTexts({"可行域是直线 ", LineText(r.boundaries.front()), " 与直线 ",
                          LineText(r.boundaries.back()), " 之间的带形区域，无界，面积为无穷大。"});
    case RegionShape::HalfPlane:
        return JoinTexts({"可行域是直线 ", LineText(r.boundaries.front()),
                          " 一侧的半平面，无界，面积为无穷大。"});
    case RegionShape::Plane:
        return "可行域是整个平面，无界，面积为无穷大。";
    case RegionShape::Unbounded:
        return JoinTexts({"可行域无界，顶点 ", NamedCorners(r.corners), "，面积为无穷大。"});
    }
    return {};
}

std::string LatticeSentence(const RegionNumbers& r) {
    const RegionLattice& lattice = r.lattice;
    const std::string_view which = r.naturals ? "满足 x,y∈N 的整点" : "整点";
    // The unset count has to be ruled out first, since the lines below dereference it.
    if (!lattice.count)
        return JoinTexts({"可行域内有无穷多个", which, "。"});
    if (*lattice.count == 0)
        return JoinTexts({"可行域内没有", which, "。"});
    std::string points;
    for (std::size_t i = 0; i < lattice.points.size(); ++i)
        points += JoinTexts({i ? "，" : "", "(", lattice.points[i].x.get_str(), ",",
                             lattice.points[i].y.get_str(), ")"});
    const std::string count = lattice.count->get_str();
    const std::string counted = r.naturals
                                    ? JoinTexts({"可行域内满足 x,y∈N 的整点共有 ", count, " 个"})
                                    : JoinTexts({"可行域内共有 ", count, " 个整点"});
    // The count is the full one even when the list is cut: 1331 points with a limit of 1000 read
    // as 1331 in all, the first 1000 listed.
    if (lattice.truncated)
        return JoinTexts({counted, "，按 x 从小到大（x 相同时按 y 从小到大）列出前 ",
                          std::to_string(lattice.points.size()), " 个：", points, "。"});
    return JoinTexts({counted, "：", points, "。"});
}

} // namespace

std::string PolygonName(std::size_t corners) {
    if (corners == 3)
        return "三角形";
    // Keeps ChineseNumber within its table; from 100 corners on the number is written in digits.
    if (corners < 100)
        return ChineseNumber(corners) + "边形";
    return std::to_string(corners) + "边形";
}

RegionAnswer AnswerRegion(const RegionNumbers& region) {
    RegionAnswer answer;
    // Key and name get the same corner count, so they cannot disagree about which polygon this is.
    answer.shape = ShapeKey(region.shape, region.corners.size());
    answer.name = ShapeName(region.shape, region.corners.size());
    for (const ExactPoint& p : region.corners)
        answer.corners.push_back({Exact(p.x), Exact(p.y)});
    if (region.area)
        answer.area = Exact(*region.area);
    answer.bounded = region.bounded;
    // Kept as decimal text because the count is of arbitrary size and may not fit a machine
    // integer.
    if (region.lattice.count)
        answer.count = region.lattice.count->get_str();
    for (const WholePoint& p : region.lattice.points)
        answer.points.push_back({p.x.get_str(), p.y.get_str()});
    answer.truncated = region.lattice.truncated;
    answer.naturals = region.naturals;
    // The shape's sentence comes first, the lattice's second.
    answer.lines = {ShapeSentence(region), LatticeSentence(region)};
    return answer;
}

// Only a polygon looks at `corners`; for other shapes any count will do. Five corners or more
// share one key, while ShapeName still tells them apart: five give "polygon" here and 五边形 there.
std::string ShapeKey(RegionShape shape, std::size_t corners) {
    switch (shape) {
    case RegionShape::Empty:
        return "empty";
    case RegionShape::Point:
        return "point";
    case RegionShape::Segment:
        return "segment";
    case RegionShape::Polygon:
        return corners == 3   ? "triangle"
               : corners == 4 ? "quadrilateral"
                                       : "polygon";
    case RegionShape::Ray:
        return "ray";
    case RegionShape::Line:
        return "line";
    case RegionShape::Strip:
        return "strip";
    case RegionShape::HalfPlane:
        return "half-plane";
    case RegionShape::Plane:
        return "plane";
    case RegionShape::Unbounded:
        return "unbounded";
    }
    return "unbounded";
}

std::string ShapeName(RegionShape shape, std::size_t corners) {
    switch (shape) {
    case RegionShape::Empty:
        return "空集";
    case RegionShape::Point:
        return "点";
    case RegionShape::Segment:
        return "线段";
    case RegionShape::Polygon:
        return PolygonName(corners);
    case RegionShape::Ray:
        return "射线";
    case RegionShape::Line:
        return "直线";
    case RegionShape::Strip:
        return "带形区域";
    case RegionShape::HalfPlane:
        return "半平面";
    case RegionShape::Plane:
        return "整个平面";
    case RegionShape::Unbounded:
        return "无界区域";
    }
    return "无界区域";
}
