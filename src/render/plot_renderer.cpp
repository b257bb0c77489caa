#include "render/plot_renderer.h"

#include "model/inequality_parser.h"
#include "model/parsed_row_cache.h"
#include "model/membership.h"
#include "model/row_kind.h"
#include "render/axes.h"
#include "render/boundary_line.h"
#include "render/canvas.h"
#include "render/colour.h"
#include "render/shading.h"
#include "render/text_painter.h"

#include <QImage>

namespace {
InequalityParse ParseRow(const std::string& text, int precisionFactor, ParsedRowCache& cache) {
    InequalityParse parse;
    cache.Parse(text, precisionFactor, parse);
    return parse;
}

/// Row constants are in search coordinates (world units times the accuracy factor).
double WorldConstant(double c, int precisionFactor) {
    return precisionFactor != 1 ? c / precisionFactor : c;
}

void DrawRows(Canvas& canvas, const ProblemFile& problem, ParsedRowCache& cache) {
    for (const ProblemRow& row : problem.rows) {
        if (IsMembershipText(row.text) || IsBlank(row.text)) continue;
        const InequalityParse parse = ParseRow(row.text, problem.precisionFactor, cache);
        DrawBoundaryLine(canvas, parse.A, parse.B, WorldConstant(parse.C, problem.precisionFactor),
                         parse.relation, ColourValueOf(row.colour));
    }
}

void DrawNotes(Canvas& canvas, const PlotOverlay& overlay, int axisUnit) {
    const double step = axisUnit * canvas.view.pixelsPerUnit; // pixels per grid step
    for (const PlotNote& note : overlay.notes) {
        if (note.unit != axisUnit) continue;
        const PixelPoint at = OffsetToPixel(
            canvas.view, {RoundToInt(note.x * step), RoundToInt(note.y * step)});
        DrawOpaqueText(canvas.image, at.x, at.y, overlay.noteFont, overlay.noteColour,
                       QString::fromStdString(note.text));
    }
}

void Shade(Canvas& canvas, const ProblemFile& problem, ParsedRowCache& cache) {
    std::vector<ParsedConstraint> parsed;
    for (const ProblemRow& row : problem.rows) {
        if (IsMembershipText(row.text)) continue;
        parsed.push_back(ToParsedConstraint(ParseRow(row.text, problem.precisionFactor, cache)));
    }
    ShadeFeasibleRegion(canvas, parsed, problem.precisionFactor);
}

Canvas CanvasFor(QImage& image, const PlotView& view) {
    return {image, view.transform, view.area, view.visible};
}
} // namespace

int ColourValueOf(const std::string& colourText) {
    return ValueFromColour(QColor(QString::fromStdString(colourText)));
}

void DrawObjectiveLine(QImage& image, const PlotView& view, const ObjectiveLineOverlay& line,
                       int precisionFactor) {
    Canvas canvas = CanvasFor(image, view);
    canvas.invert = true;
    // Through search coordinates and back, exactly as a row's constant goes.
    const double c = WorldConstant(line.level * precisionFactor, precisionFactor);
    DrawBoundaryLine(canvas, line.a, line.b, c, line.relation, line.colour);
}

void RenderPlot(QImage& image, const ProblemFile& problem, const PlotView& view,
                const PlotOverlay& overlay, ParsedRowCache* cache) {
    ParsedRowCache ownCache;
    ParsedRowCache& parses = cache ? *cache : ownCache;
    image.fill(Qt::white);
    Canvas canvas = CanvasFor(image, view);
    if (view.axesShown) DrawAxes(canvas, view.axisUnit, problem.grid);
    DrawRows(canvas, problem, parses);
    DrawNotes(canvas, overlay, view.axisUnit);
    Shade(canvas, problem, parses);
    if (const auto& line = overlay.objective) {
        DrawObjectiveLine(image, view, *line, problem.precisionFactor);
        // Two strokes on the same pixels would cancel in the inverting mode.
        if (line->level != 0) {
            ObjectiveLineOverlay throughOrigin = *line;
            throughOrigin.level = 0;
            DrawObjectiveLine(image, view, throughOrigin, problem.precisionFactor);
        }
    }
    if (overlay.curve)
        DrawObjectiveCurves(image, view, *overlay.curve);
}
