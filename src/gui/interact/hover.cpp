/*
 * Turns a pointer position over the plot into the window's tooltip. Intersection points are tried
 * first, then lines, and the pointer's own coordinates are the fallback. For lines, a table of the
 * heights at which they cross the pointer's pixel column is rebuilt in the workspace and searched
 * straight afterwards, so building must come before the search. Hits are tested in client pixels,
 * whose y grows downwards, while equations and coordinate texts use world units.
 */
#include "interact/hover.h"

#include "window/main_window.h"
#include "window/shape_widget.h"
#include "window/workspace.h"
#include "interact/interact_limits.h"
#include "model/inequality_parser.h"
#include "model/intersections.h"
#include "model/number_format.h"
#include "model/text_replace.h"

#include <QCursor>
#include <QGroupBox>
#include <QToolTip>

#include <cmath>
#include <cstdlib>
#include <optional>

namespace {
constexpr double kHundredths = 100;

std::optional<ObjectiveLine> ShownObjective(const Workspace& ws) {
    if (!ws.ObjectiveLineShown) return std::nullopt;
    return ObjectiveLine{ws.ObjectiveText, ws.ObjectiveLevel, ws.ObjectiveOffset};
}

/// Tooltip colour and display time are application-wide and stay as last set; the display
/// time reaches every widget through app/tooltip_time.h.
void SetTooltipLook(Workspace& ws, const QColor& base, int displayMs) {
    QPalette palette = QToolTip::palette();
    // Hovering comes through here on pointer moves, so the application-wide palette is set only
    // when the colour differs.
    if (palette.color(QPalette::ToolTipBase) != base) {
        palette.setColor(QPalette::ToolTipBase, base);
        palette.setColor(QPalette::ToolTipText, Qt::black);
        QToolTip::setPalette(palette);
    }
    ws.TooltipDisplayMs = displayMs;
}

void ShowHoverText(Workspace& ws, const std::string& text, const QColor& base, int displayMs) {
    MainWindow& form = *ws.Window;
    const QString tip = QString::fromStdString(text);
    SetTooltipLook(ws, base, displayMs);
    if (form.toolTip() == tip) return;
    form.setToolTip(tip);
    // A tooltip already up keeps its old text unless it is shown again.
    if (QToolTip::isVisible()) QToolTip::showText(QCursor::pos(), tip, &form, {}, displayMs);
}

// Entries beyond the capacity are dropped, so equations early in the list take precedence.
void AddEntry(LineHoverTable& table, std::int64_t pixelY, const std::string& text) {
    if (table.entries.size() < static_cast<std::size_t>(kLineHoverCapacity))
        table.entries.push_back({pixelY, text});
}
} // namespace

// The hit area is a square around the point, its edge excluded. Where several overlap, the first
// in the list wins; -1 means no hit.
int HitPoint(const Workspace& ws, int X, int Y) {
    const auto& points = ws.Intersections.points;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (std::abs(X - points[i].pixelX) < kPointHitReach &&
            std::abs(Y - points[i].pixelY) < kPointHitReach)
            return static_cast<int>(i);
    }
    return -1;
}

std::string PointHoverText(const Workspace& ws, int k) {
    // `at` throws for an index out of range, so HitPoint's -1 must be filtered out first.
    return ws.Intersections.points.at(static_cast<std::size_t>(k)).label;
}

void BuildLineHoverTable(Workspace& ws, int X) {
    std::vector<std::string_view> rows;
    rows.reserve(ProblemOf(ws).rows.size());
    for (const ProblemRow& row : ProblemOf(ws).rows) rows.push_back(row.text);
    const std::optional<ObjectiveLine> objective = ShownObjective(ws);
    std::vector<std::string>& equations = ws.Intersections.boundaryEquations;
    equations = BoundaryEquationsOf(rows, objective);

    LineHoverTable& table = ws.LineHover;
    table.column = X;
    table.entries.clear();
    if (equations.empty()) return;

    const double P = ws.Transform.pixelsPerUnit;
    const int height = ws.Window->Height();
    InequalityParse parse;
    for (const std::string& s : equations) {
        ws.ParseCache.Parse(s, PrecisionFactorOf(ws), parse);
        const double A = parse.A, B = parse.B, C = parse.C / PrecisionFactorOf(ws);
        if (A != 0 && B != 0) {
            // Solves A*x + B*y = C for y at this column and converts it to a pixel row. For x + 2y
            // = 6 with P = 50, origin (200, 300) and X = 300, x is 2, y is 2 and the row is 300 -
            // 4 * 50 / 2 = 200.
            AddEntry(table, RoundToInt64(ws.Transform.originY - (C - A * (X - ws.Transform.originX) / P) * P / B), s);
        } else if (A != 0) { // vertical: x = C / A, listed down the whole window height
            // A vertical line has no single height, so it gets a ladder of entries that HitLine
            // can find by its usual y test. A step above 2 * kLineHitReach - 1 would leave gaps
            // between them.
            if (std::abs(X - P * C / A - ws.Transform.originX) <= kVerticalLineReach)
                for (int y = 0; y <= height; y += kVerticalLineStep) AddEntry(table, y, s);
        } else if (B != 0) {
            // A horizontal line has the same row in each column. An equation with A and B both
            // zero adds no entry.
            AddEntry(table, RoundToInt64(ws.Transform.originY - C * P / B), s);
        }
    }
}

int HitLine(const Workspace& ws, int X, int Y) {
    const LineHoverTable& table = ws.LineHover;
    // The heights hold only near the column they were computed for; further away a sloping line
    // would be reported at the wrong place.
    if (table.entries.empty() || std::abs(X - table.column) > kLineColumnReach) return -1;
    for (std::size_t j = 0; j < table.entries.size(); ++j)
        if (std::llabs(Y - table.entries[j].pixelY) < kLineHitReach) return static_cast<int>(j);
    return -1;
}

std::string LineHoverText(const Workspace& ws, int j) {
    std::string text = ws.LineHover.entries.at(static_cast<std::size_t>(j)).text;
    // The tooltip names the boundary, so a row such as 2*x+y<6 reads 2x+y=6.
    for (const char* sign : {"\u2264", "\u2265", "<", ">"}) ReplaceAllInPlace(text, sign, "=");
    ReplaceAllInPlace(text, "*", "");
    return text;
}

std::string CoordinateHoverText(const Workspace& ws, int X, int Y) {
    // d × 100 / P in this order: d / P first would put halves such as 1007.5 a rounding
    // error away from the half and round them the wrong way.
    const auto hundredths = [&ws](int pixels) {
        // With 403 pixels at 40 per unit, 403 * 100 / 40 is exactly 1007.5, which rounds to the
        // even 1008 and gives 10.08.
        return FormatGeneral(RoundHalfEven(pixels * kHundredths / ws.Transform.pixelsPerUnit) / kHundredths);
    };
    return "(" + hundredths(X - ws.Transform.originX) + "," + hundredths(ws.Transform.originY - Y) + ")";
}

void OnPlotMouseMove(Workspace& ws, int X, int Y) {
    // Both the line table and the coordinate text divide by the scale, so a zero scale shows
    // nothing new.
    if (ws.Transform.pixelsPerUnit != 0) {
        const int k = HitPoint(ws, X, Y);
        if (k != -1) {
            ShowHoverText(ws, PointHoverText(ws, k), Qt::yellow, kPointTooltipMs);
        } else {
            BuildLineHoverTable(ws, X);
            const int j = HitLine(ws, X, Y);
            ShowHoverText(ws, j == -1 ? CoordinateHoverText(ws, X, Y) : LineHoverText(ws, j),
                          Qt::white, kLineTooltipMs);
        }
    }
    // The pointer is over the plot, so no handle or panel stays armed; this also happens when the
    // scale is zero.
    ws.DragArmed = {};
}
