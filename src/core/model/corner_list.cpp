/*
 * Reads a typed polygon into exact rational corners and one flag per edge, or gives a reason for
 * refusing it. ReadCornerList cleans the text once, then walks it by byte position: ReadCorner
 * consumes a bracketed pair and moves the position past it, and MarkAt recognises the separator
 * that follows. The first fault ends the reading, and no partial list is returned.
 * CornerListMessage wraps a reason for display.
 */
#include "model/corner_list.h"

#include "model/affine_form.h"
#include "model/parse_normalisation.h"
#include "model/utf8.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// Between corners and between the two numbers of a corner: the commas the row shorthand reads.
constexpr std::array<std::string_view, 3> kCommas{",", "\uFF0C", "\u3001"}; // , ， 、
// In place of the comma between corners: the edge between them is left out of the region.
constexpr std::array<std::string_view, 3> kOpenEdgeMarks{"~", "\uFF5E", "\u301C"}; // ~ ～ 〜

// Returns the byte length of the mark found at `at`, or 0 for none, so the result serves both as a
// test and as the distance to advance: 1 for ",", 3 for "，". `at` must not exceed the text's size,
// or substr throws.
template <std::size_t N>
std::size_t MarkAt(std::string_view text, std::size_t at,
                   const std::array<std::string_view, N>& marks) {
    for (std::string_view mark : marks)
        if (text.substr(at, mark.size()) == mark)
            return mark.size();
    return 0;
}

std::string Quoted(std::string_view text) {
    std::string out = "“";
    out += text;
    out += "”";
    return out;
}

std::string CornerName(std::size_t number) {
    return "第" + std::to_string(number) + "个顶点";
}

// ParseAffineForm accepts variables, so without this test "x+1" would pass as the coordinate 1,
// its constant term.
bool HasVariable(std::string_view text) {
    return text.find_first_of("xyXY") != std::string_view::npos;
}

/// One coordinate, or the reason it is not a number.
std::pair<std::optional<mpq_class>, std::string> ReadCoordinate(std::string_view text,
                                                                std::size_t number) {
    if (text.empty())
        return {std::nullopt, CornerName(number) + "缺少坐标"};
    // Without x or y the reader gives a constant: the coordinate.
    if (!HasVariable(text)) {
        AffineParse parse = ParseAffineForm(text);
        if (parse.code == kEvalOk)
            return {std::move(parse.form.c), {}};
        // Only a value out of range gets its own wording; every other fault is reported as not a
        // number.
        if (parse.fault == ExpressionFault::OutOfRange)
            return {std::nullopt, CornerName(number) + "的坐标" + Quoted(text) + "超出范围"};
    }
    return {std::nullopt, CornerName(number) + "的坐标" + Quoted(text) + "不是数"};
}

/// The corner whose "(" is at `at`; `end` is set past its ")".
std::pair<std::optional<TypedCorner>, std::string>
ReadCorner(std::string_view text, std::size_t at, std::size_t number, std::size_t& end) {
    if (at >= text.size() || text[at] != '(')
        return {std::nullopt, CornerName(number) + "应以“(”开头"};
    const std::size_t close = text.find(')', at + 1);
    if (close == std::string_view::npos)
        return {std::nullopt, CornerName(number) + "缺少“)”"};
    // The corner ends at the first ")", so coordinates cannot hold brackets of their own. In
    // "(0,0,(4,0)" the inside is "0,0,(4,0"; the stray "(" shows that the first corner was never
    // closed, and testing for it before counting commas gives that reason.
    const std::string_view inside = text.substr(at + 1, close - at - 1);
    if (inside.find('(') != std::string_view::npos)
        return {std::nullopt, CornerName(number) + "缺少“)”"};
    std::size_t comma = std::string_view::npos, commaSize = 0;
    for (std::size_t i = 0; i < inside.size(); ++i)
        if (const std::size_t size = MarkAt(inside, i, kCommas)) {
            // A second comma is refused at once, so "(1,2,3)" is never read as a pair with a
            // remainder.
            if (comma != std::string_view::npos)
                return {std::nullopt, CornerName(number) + "应是两个用逗号分开的坐标"};
            comma = i;
            commaSize = size;
        }
    if (comma == std::string_view::npos)
        return {std::nullopt, CornerName(number) + "应是两个用逗号分开的坐标"};
    auto [x, xReason] = ReadCoordinate(inside.substr(0, comma), number);
    if (!x)
        return {std::nullopt, std::move(xReason)};
    auto [y, yReason] = ReadCoordinate(inside.substr(comma + commaSize), number);
    if (!y)
        return {std::nullopt, std::move(yReason)};
    // Set only on success; the caller stops on a refusal and does not use it then.
    end = close + 1;
    return {TypedCorner{std::move(*x), std::move(*y)}, {}};
}

CornerListReading Refused(std::string reason) {
    CornerListReading reading;
    reading.reason = std::move(reason);
    return reading;
}

} // namespace

CornerListReading ReadCornerList(std::string_view typed) {
    if (!IsWellFormedUtf8(typed))
        return Refused("含有不是文字的字节");
    // The row reader's clean-up: blanks gone, full-width brackets, digits and signs in ASCII.
    const std::string text = NormaliseForParse(typed);
    // Tested after the clean-up, so an entry of nothing but blanks counts as empty too.
    if (text.empty())
        return Refused("没有顶点");
    CornerList list;
    std::size_t at = 0;
    while (true) {
        // Corners are numbered from 1 in messages. The limit is tested before the next corner is
        // read, so 100 corners pass and a 101st is refused whatever its text.
        const std::size_t number = list.corners.size() + 1;
        if (number > kMaxPolygonCorners)
            return Refused("顶点多于" + std::to_string(kMaxPolygonCorners) + "个");
        std::size_t end = at;
        auto [corner, reason] = ReadCorner(text, at, number, end);
        if (!corner)
            return Refused(std::move(reason));
        list.corners.push_back(std::move(*corner));
        // Each corner gets its flag at once, which keeps the two vectors the same length. The edge
        // belongs until a "~" says otherwise: "(0,0),(4,0)~(0,3)" gives true, false, true.
        list.edgeBelongs.push_back(true);
        at = end;
        if (at == text.size())
            break;
        if (const std::size_t mark = MarkAt(text, at, kOpenEdgeMarks)) {
            list.edgeBelongs.back() = false;
            at += mark;
            if (at == text.size()) // "~" after the last corner: the closing edge
                break;
        } else if (const std::size_t comma = MarkAt(text, at, kCommas)) {
            // Unlike "~", a comma promises another corner, so it may not end the list.
            at += comma;
            if (at == text.size())
                return Refused("最后的逗号后缺少顶点");
        } else {
            return Refused(CornerName(number) + "后应是逗号或“~”");
        }
    }
    CornerListReading reading;
    reading.list = std::move(list);
    return reading;
}

std::string CornerListMessage(std::string_view typed, std::string_view reason) {
    constexpr std::string_view kBlanks = " \t\r\n";
    std::string_view shown = typed;
    // For text of blanks alone the search gives npos, which min cuts to the full size, leaving
    // `shown` empty. On the next line npos + 1 then wraps to 0 and nothing more is removed.
    shown.remove_prefix(std::min(shown.find_first_not_of(kBlanks), shown.size()));
    shown.remove_suffix(shown.size() - (shown.find_last_not_of(kBlanks) + 1));
    std::string message = "顶点列表";
    message += shown;
    message += "错误!";
    message += reason;
    message += "。";
    return message;
}
