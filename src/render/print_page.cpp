/*
 * Lays a problem out as one printed page and draws it, directly or into the bytes of a PDF. Layout
 * comes first and paints nothing: it measures the fonts on the target device and stacks heading,
 * plot and text lines downwards, each placed from the one before. Drawing repeats that layout for
 * the painter's own device, fills the rectangles with text and hands the plot to RenderPlot under
 * a scaled coordinate system. The PDF route goes through the same drawing.
 */
#include "print_page.h"

#include "plot_renderer.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace {
const QString kHeading = QStringLiteral("线性规划");
const QString kConstraintsTitle = QStringLiteral("约束条件：");
const QString kObjectivePrefix = QStringLiteral("目标函数：z=");
const QString kAnswerTitle = QStringLiteral("答案：");
constexpr int kHeadingPoints = 16;
constexpr int kTextPoints = 11;
constexpr double kGapMillimetres = 6;       // between heading, plot and text
constexpr double kIndentMillimetres = 6;    // rows and answer lines under their titles
constexpr double kPlotShareOfHeight = 0.6;  // the plot takes at most this much of the area
constexpr double kPageMarginMillimetres = 15;
constexpr int kPdfDotsPerInch = 1200;
constexpr double kMillimetresPerInch = 25.4;

// The vertical resolution serves horizontal distances too. At 1200 dots per inch, 6 mm become 6 *
// 1200 / 25.4, about 283 units.
double Millimetres(const QPaintDevice& device, double mm) {
    return mm * device.logicalDpiY() / kMillimetresPerInch;
}

struct TextLine {
    QString text;
    bool indented;
};

// The constraints title is there even with no rows, while the objective and the answer vanish when
// empty. Two constraints, an objective and three answer lines give 1 + 2 + 1 + 1 + 3 = 8 entries.
std::vector<TextLine> TextLines(const PrintPage& page) {
    std::vector<TextLine> lines;
    lines.push_back({kConstraintsTitle, false});
    for (const std::string& row : page.constraints)
        lines.push_back({QString::fromStdString(row), true});
    if (!page.objective.empty())
        lines.push_back({kObjectivePrefix + QString::fromStdString(page.objective), false});
    if (!page.answer.empty()) {
        lines.push_back({kAnswerTitle, false});
        for (const std::string& line : page.answer)
            lines.push_back({QString::fromStdString(line), true});
    }
    return lines;
}
} // namespace

QFont PageFont(int points, bool bold) {
    QFont font(QStringLiteral("宋体"));
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

std::vector<std::string> AnswerLinesOf(const OptimumReport& report) {
    std::vector<std::string> lines = {report.valueCaption, report.pointCaption};
    if (!report.faceSentence.empty()) lines.push_back(report.faceSentence);
    return lines;
}

PrintPageLayout LayOutPrintPage(QPaintDevice& device, const QRectF& area, const PrintPage& page) {
    PrintPageLayout layout;
    const double gap = Millimetres(device, kGapMillimetres);
    const QFontMetricsF headingMetrics(PageFont(kHeadingPoints, true), &device);
    layout.heading = QRectF(area.left(), area.top(), area.width(), headingMetrics.height());

    // The plot as wide as the page, unless that makes it taller than its share.
    const QSizeF plotSize(page.plot.size);
    const double top = layout.heading.bottom() + gap;
    double width = area.width();
    // Both sides of the plot's size serve as divisors in this method, so neither may be zero.
    double height = width * plotSize.height() / plotSize.width();
    const double tallest = area.height() * kPlotShareOfHeight;
    // On an area of 180 by 267 mm the limit is 160.2 mm. A plot of 800 by 600 pixels takes 180 by
    // 135 mm and stays; one of 600 by 800 would be 240 mm high, so it shrinks to 120.15 by 160.2
    // mm.
    if (height > tallest) {
        height = tallest;
        width = height * plotSize.width() / plotSize.height();
    }
    layout.plot = QRectF(area.left() + (area.width() - width) / 2, top, width, height);

    const QFontMetricsF textMetrics(PageFont(kTextPoints, false), &device);
    const double indent = Millimetres(device, kIndentMillimetres);
    double y = layout.plot.bottom() + gap;
    for (const TextLine& line : TextLines(page)) {
        const double left = area.left() + (line.indented ? indent : 0);
        layout.lines.emplace_back(left, y, area.right() - left, textMetrics.height());
        layout.texts.push_back(line.text);
        y += textMetrics.lineSpacing();
    }
    return layout;
}

void DrawPrintPage(QPainter& painter, const QRectF& area, const PrintPage& page) {
    QPaintDevice& device = *painter.device();
    // The device is taken from the painter, which must therefore be active already.
    const PrintPageLayout layout = LayOutPrintPage(device, area, page);
    painter.save();
    painter.setPen(Qt::black);
    painter.setFont(PageFont(kHeadingPoints, true));
    painter.drawText(layout.heading, Qt::AlignHCenter | Qt::AlignTop, kHeading);
    painter.setFont(PageFont(kTextPoints, false));
    for (std::size_t i = 0; i < layout.lines.size(); ++i)
        painter.drawText(layout.lines[i], Qt::AlignLeft | Qt::AlignTop, layout.texts[i]);
    painter.restore();

    // The plot in its own pixels, scaled evenly into its place and framed.
    painter.save();
    painter.translate(layout.plot.topLeft());
    const double scale = layout.plot.width() / page.plot.size.width();
    painter.scale(scale, scale);
    const QRect picture(QPoint(0, 0), page.plot.size);
    // Set after the scaling, so the clip counts in picture pixels.
    painter.setClipRect(picture);
    RenderPlot(painter, page.plot.size, page.plot.problem, page.plot.view, page.plot.overlay);
    // The frame runs along the edge of the clip and would be partly cut off with clipping on.
    painter.setClipping(false);
    // Width 0 makes a cosmetic pen, one device pixel wide whatever the scale.
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(picture);
    painter.restore();
}

QByteArray PrintPagePdf(const PrintPage& page) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setResolution(kPdfDotsPerInch);
    pdf.setTitle(kHeading);
    pdf.setCreator(QStringLiteral("Lumeqa"));
    const double margin = kPageMarginMillimetres;
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                  QMarginsF(margin, margin, margin, margin),
                                  QPageLayout::Millimeter));
    QPainter painter;
    if (!painter.begin(&pdf)) return {};
    // The writer's width and height cover the area inside the margins, and the painter's origin is
    // that area's top-left corner.
    DrawPrintPage(painter, QRectF(0, 0, pdf.width(), pdf.height()), page);
    // Completes the document in the buffer; the bytes are not a whole PDF before this.
    painter.end();
    return bytes;
}
