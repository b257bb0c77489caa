/*
 * Draws the problem in layers whose order matters. Axes, boundary lines and notes go first,
 * because the shading then reads a coverage picture to find pixels still white and the recorded
 * text cells to keep its dots off labels. Each row is parsed once for its line and again for the
 * shading, through one shared cache. The objective comes last and does not influence the shading,
 * so it can also be painted alone over a finished picture.
 */
#include "plot_renderer.h"

#include "model/inequality_parser.h"
#include "model/parsed_row_cache.h"
#include "model/membership.h"
#include "model/row_kind.h"
#include "axes.h"
#include "boundary_line.h"
#include "canvas.h"
#include "colour.h"
#include "shading.h"
#include "strokes.h"
#include "text_painter.h"
#include "whole_points.h"

#include <QImage>

namespace {
InequalityParse ParseRow(const std::string& text, int precisionFactor, ParsedRowCache& cache) {
    InequalityParse parse;
    cache.Parse(text, precisionFactor, parse);
    return parse;
}

/// Row constants are in search coordinates (world units times the accuracy factor).
double WorldConstant(double c, int precisionFactor) {
    // With a factor of 10, a stored constant of 30 is the world value 3; the coefficients need no
    // such scaling.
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
    // Notes are placed in grid steps, not world units: at axis unit 10 and 4 pixels per unit a
    // step is 40 pixels, so a note at x = 1.5 lies 60 pixels right of the origin.
    const double step = axisUnit * canvas.view.pixelsPerUnit; // pixels per grid step
    for (const PlotNote& note : overlay.notes) {
        if (note.unit != axisUnit) continue;
        const PixelPoint at = OffsetToPixel(
            canvas.view, {RoundToInt(note.x * step), RoundToInt(note.y * step)});
        DrawCanvasText(canvas, at.x, at.y, overlay.noteFont, overlay.noteColour,
                       QString::fromStdString(note.text));
    }
}

// Collects the constraints of all rows except membership rows before shading, since the region
// depends on them together.
void Shade(Canvas& canvas, const ProblemFile& problem, ParsedRowCache& cache) {
    std::vector<ParsedConstraint> parsed;
    for (const ProblemRow& row : problem.rows) {
        if (IsMembershipText(row.text)) continue;
        parsed.push_back(ToParsedConstraint(ParseRow(row.text, problem.precisionFactor, cache)));
    }
    ShadeFeasibleRegion(canvas, parsed, problem.precisionFactor);
}

// Leaves coverage and clearCells null; a caller that goes on to shade must set coverage itself.
Canvas CanvasFor(QPainter& painter, const PlotView& view) {
    Canvas canvas{painter, view.transform, view.area, view.visible};
    canvas.emphasis = view.emphasis;
    return canvas;
}

/// Everything the shading must leave white: axes, grid, boundary lines and notes.
void DrawUnderShading(Canvas& canvas, const ProblemFile& problem, const PlotView& view,
                      const PlotOverlay& overlay, ParsedRowCache& cache) {
    if (view.axesShown) DrawAxes(canvas, view.axisUnit, problem.grid);
    DrawRows(canvas, problem, cache);
    DrawNotes(canvas, overlay, view.axisUnit);
}

void DrawObjectiveLine(QPainter& painter, const PlotView& view, const ObjectiveLineOverlay& line,
                       int precisionFactor) {
    Canvas canvas = CanvasFor(painter, view);
    // Through search coordinates and back, exactly as a row's constant goes.
    const double c = WorldConstant(line.level * precisionFactor, precisionFactor);
    DrawBoundaryLine(canvas, line.a, line.b, c, line.relation, line.colour);
}

// Converts device pixels to the logical pixels the plot is measured in: a width of 1600 at ratio 2
// gives 800. Fractions are cut off.
QSize LogicalSize(const QPaintDevice& device) {
    const double ratio = device.devicePixelRatioF();
    return {static_cast<int>(device.width() / ratio), static_cast<int>(device.height() / ratio)};
}
} // namespace

// Reorders the channels, red ending in the low byte: "#0000ff" becomes 0xFF0000 and "#ff0000"
// becomes 255.
int ColourValueOf(const std::string& colourText) {
    return ValueFromColour(QColor(QString::fromStdString(colourText)));
}

void DrawObjectiveOverlay(QPainter& painter, const PlotView& view, const PlotOverlay& overlay,
                          int precisionFactor) {
    if (const auto& line = overlay.objective) {
        DrawObjectiveLine(painter, view, *line, precisionFactor);
        if (line->level != 0) {
            // The copy keeps the coefficients, relation and colour, so the reference line is
            // parallel and in the same style: 2x + 3y = 12 is joined by 2x + 3y = 0.
            ObjectiveLineOverlay throughOrigin = *line;
            throughOrigin.level = 0;
            DrawObjectiveLine(painter, view, throughOrigin, precisionFactor);
        }
    }
    if (overlay.curve)
        DrawObjectiveCurves(painter, view, *overlay.curve);
}

QImage PlotCoverageImage(QSize pictureSize) {
    QImage image(pictureSize, QImage::Format_RGB32);
    // Fonts sized in points take their pixel size from the device's resolution, so this picture
    // must have the plot's own for its text to cover the expected pixels.
    image.setDotsPerMeterX(kPlotDotsPerMeter);
    image.setDotsPerMeterY(kPlotDotsPerMeter);
    image.fill(Qt::white);
    return image;
}

void RenderPlot(QPainter& painter, QSize pictureSize, const ProblemFile& problem,
                const PlotView& view, const PlotOverlay& overlay, ParsedRowCache* cache) {
    ParsedRowCache ownCache;
    // Without a caller's cache, a local one still lets the coverage pass, the drawing pass and the
    // shading share parses within this call.
    ParsedRowCache& parses = cache ? *cache : ownCache;
    painter.fillRect(QRect(QPoint(0, 0), pictureSize), Qt::white);
    // The dots go on pixels left white. A raster at ratio 1 shows that itself; any other
    // device is drawn once more into a picture of its own at ratio 1, so that every device
    // gets the same dots.
    QImage ownCoverage;
    const QImage* coverage = nullptr;
    if (PaintsPixelForPixel(painter)) {
        // The cast relies on PaintsPixelForPixel having established that the device is a raster
        // image. The pointer refers to the live image, so it shows whatever has been drawn by the
        // time the shading reads it.
        coverage = static_cast<const QImage*>(painter.device());
    } else {
        ownCoverage = PlotCoverageImage(pictureSize);
        QPainter coveragePainter(&ownCoverage);
        // This canvas has no clearCells list, so text cells are recorded only by the pass onto the
        // real device and not twice.
        Canvas plain = CanvasFor(coveragePainter, view);
        DrawUnderShading(plain, problem, view, overlay, parses);
        coverage = &ownCoverage;
    }
    Canvas canvas = CanvasFor(painter, view);
    canvas.coverage = coverage;
    std::vector<QRect> textCells;
    // Must be set before DrawUnderShading, which fills the list as it draws text, and the list
    // must outlive the shading that reads it.
    canvas.clearCells = &textCells;
    DrawUnderShading(canvas, problem, view, overlay, parses);
    Shade(canvas, problem, parses);
    if (overlay.wholePoints)
        DrawWholePoints(canvas, problem);
    DrawObjectiveOverlay(painter, view, overlay, problem.precisionFactor);
}

void RenderPlot(QPaintDevice& device, const ProblemFile& problem, const PlotView& view,
                const PlotOverlay& overlay, ParsedRowCache* cache) {
    QPainter painter(&device);
    RenderPlot(painter, LogicalSize(device), problem, view, overlay, cache);
}
