#pragma once
// One printed page of a problem: a heading, the plot as large as the page allows, and beneath
// it the constraints, the objective and the answer shown. Laid out on any paint device with a
// resolution (a printer, a PDF writer, an image): sizes are in millimetres and points, the
// plot keeps the shape of the window's plot and is drawn at the device's own resolution.

#include "optimise/optimum_report.h"
#include "plot_scene.h"

#include <QFont>
#include <QRectF>

#include <string>
#include <vector>

class QPainter;
class QPaintDevice;

struct PrintPage {
    PlotScene plot;
    std::vector<std::string> constraints; ///< the constraint list, in order
    std::string objective;                ///< "x+y"; empty without an objective
    std::vector<std::string> answer;      ///< the answer shown, a line each; empty: none shown
};

/// Where each part of the page goes, in the device's units.
struct PrintPageLayout {
    QRectF heading;
    QRectF plot;                ///< the plot's picture, scaled evenly
    std::vector<QRectF> lines;  ///< one per text line beneath the plot, top to bottom
    std::vector<QString> texts; ///< the text of each line
};

/// The font of printed pages at a size in points: a Song face that holds the Chinese texts
/// (fonts.h maps the name onto an installed one).
QFont PageFont(int points, bool bold);

/// The answer lines for a shown optimum: value, point and, for many points, the sentence
/// naming them all.
std::vector<std::string> AnswerLinesOf(const OptimumReport& report);

/// Lays the page out in `area` (the printable part of the page, device units) of `device`.
PrintPageLayout LayOutPrintPage(QPaintDevice& device, const QRectF& area, const PrintPage& page);

/// Draws the page through `painter` into `area`.
void DrawPrintPage(QPainter& painter, const QRectF& area, const PrintPage& page);

/// A one-page A4 PDF of the page, portrait, with margins of 15 mm; fonts embedded.
QByteArray PrintPagePdf(const PrintPage& page);
