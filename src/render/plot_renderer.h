#pragma once
// The renderer: the whole picture of a problem, drawn from plain values. The window's buffer,
// its save button and the pictures of lumeqa-cli --export are all drawn here, so they agree
// pixel for pixel. Drawing reads the problem and changes nothing.

#include "model/problem_file.h"
#include "model/relation.h"
#include "model/view.h"
#include "objective_curves.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QSize>

#include <optional>
#include <string>
#include <vector>

class QPainter;
class QPaintDevice;
class ParsedRowCache;

/// Where and how large the plot is shown.
struct PlotView {
    View transform;        ///< the one world <-> pixel mapping
    int axisUnit = 1;      ///< 1, 10, 100, 1000 or 10000
    QSize area;            ///< pixels the plot's rules measure (the window's outer size)
    QRect visible;         ///< pixels the viewer sees: the client area
    bool axesShown = true; ///< false only before the window's first layout
    /// Line widths and label sizes are multiplied by this: 1, or kLargePrintScale in the
    /// "大字" view for a projector.
    double emphasis = 1;
};

/// How much larger lines and labels are drawn in the "大字" view.
inline constexpr double kLargePrintScale = 1.5;

/// A note written with the text tool.
struct PlotNote {
    double x = 0; ///< grid steps right of the origin
    double y = 0; ///< grid steps above the origin
    std::string text;
    int unit = 1; ///< shown only under this axis unit
};

/// The objective line's colour (0x00BBGGRR): red, in the window and in every picture.
inline constexpr int kObjectiveLineColour = 255;

/// The objective line a·x + b·y = level (world units), drawn over everything else in its own
/// colour.
struct ObjectiveLineOverlay {
    double a = 0, b = 0;
    Relation relation = Relation::Equal;
    double level = 0;
    int colour = 0; ///< 0x00BBGGRR
    bool operator==(const ObjectiveLineOverlay&) const = default;
};

/// What is drawn over the problem: notes, and the objective line while it is shown.
struct PlotOverlay {
    std::vector<PlotNote> notes;
    QFont noteFont;
    QColor noteColour;
    /// The line at its level and, when that is not 0, the reference line through the origin.
    std::optional<ObjectiveLineOverlay> objective;
    /// A slope, distance or absolute-value objective: its level curve and fixed point.
    std::optional<ObjectiveCurveOverlay> curve;
    /// "显示整点": the region's whole-number points marked with dots (whole_points.h).
    bool wholePoints = false;
};

/// Draws the picture through `painter`, which shows `pictureSize` pixels of the plot (one per
/// logical pixel of its device): white, the axes and grid, every row's boundary line, the notes
/// of the current unit, the dotted feasible region, its whole-number points where the overlay
/// asks for them, and on top the objective (DrawObjectiveOverlay). On a raster image at ratio 1
/// the pixels are those the window has always shown; at other ratios and on vector devices the
/// same strokes, texts and dots are drawn at the device's resolution. `cache`, when given,
/// keeps the rows' parses between pictures.
void RenderPlot(QPainter& painter, QSize pictureSize, const ProblemFile& problem,
                const PlotView& view, const PlotOverlay& overlay,
                ParsedRowCache* cache = nullptr);

/// RenderPlot onto the whole of `device` (an image at any pixel ratio, an SVG or PDF file):
/// the picture is the device's logical size.
void RenderPlot(QPaintDevice& device, const ProblemFile& problem, const PlotView& view,
                const PlotOverlay& overlay, ParsedRowCache* cache = nullptr);

/// The objective over a finished picture: its line at the level and, when the level is not 0,
/// the reference line through the origin, or its level curve and fixed point, in the
/// objective's colour on whatever lies below. The window paints this over its kept picture at
/// every paint, so that moving the line never redraws the plot; RenderPlot ends with it.
void DrawObjectiveOverlay(QPainter& painter, const PlotView& view, const PlotOverlay& overlay,
                          int precisionFactor);

/// A white RGB32 picture of `pictureSize` at the plot's resolution (96 dots per inch).
QImage PlotCoverageImage(QSize pictureSize);

/// The constraint rows' colour in the pictures, from "#rrggbb".
int ColourValueOf(const std::string& colourText);
