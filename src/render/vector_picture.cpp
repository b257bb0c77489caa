/*
 * Draws a plot scene into memory as an SVG or PDF document. The format picks one of two routines,
 * each of which sets up a paint device over a buffer and sends the scene through the same clipped
 * drawing. Failures come back as empty bytes with a reason.
 */
#include "vector_picture.h"

#include "text_painter.h"

#include <QBuffer>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

namespace {
const QString kPictureTitle = QStringLiteral("函数图像");
const QString kCreator = QStringLiteral("Lumeqa");
constexpr double kPointsPerInch = 72.0;

void Draw(QPainter& painter, const PlotScene& scene) {
    // Only the picture's part of the plot is drawn; strokes running past it are cut here
    // rather than left to the viewer.
    painter.setClipRect(QRect(QPoint(0, 0), scene.size));
    RenderPlot(painter, scene.size, scene.problem, scene.view, scene.overlay);
}

EncodedImage DrawSvg(const PlotScene& scene) {
    EncodedImage result;
    QBuffer buffer(&result.bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    // With 96 units per inch and a view box equal to the size, one SVG unit is one picture pixel.
    svg.setResolution(kPlotDotsPerInch);
    svg.setSize(scene.size);
    svg.setViewBox(QRect(QPoint(0, 0), scene.size));
    svg.setTitle(kPictureTitle);
    QPainter painter;
    if (!painter.begin(&svg)) return {{}, QStringLiteral("cannot start the SVG picture")};
    Draw(painter, scene);
    painter.end();
    return result;
}

EncodedImage DrawPdf(const PlotScene& scene) {
    EncodedImage result;
    QBuffer buffer(&result.bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setResolution(kPlotDotsPerInch);
    pdf.setTitle(kPictureTitle);
    pdf.setCreator(kCreator);
    // A picture of 800 by 600 pixels gives a page of 600 by 450 points, since 72 / 96 is 0.75.
    const QSizeF points = QSizeF(scene.size) * (kPointsPerInch / kPlotDotsPerInch);
    // ExactMatch keeps the page from snapping to a standard size that is merely close. Portrait
    // leaves width and height as given, even for a wide picture; Landscape would swap them.
    pdf.setPageLayout(QPageLayout(QPageSize(points, QPageSize::Point, kPictureTitle,
                                            QPageSize::ExactMatch),
                                  QPageLayout::Portrait, QMarginsF()));
    QPainter painter;
    if (!painter.begin(&pdf)) return {{}, QStringLiteral("cannot start the PDF picture")};
    Draw(painter, scene);
    // Ending the painter completes the document, so it must come before the result is returned.
    painter.end();
    return result;
}
} // namespace

bool IsVectorFormat(ImageFormat format) {
    return format == ImageFormat::Svg || format == ImageFormat::Pdf;
}

EncodedImage DrawVectorPicture(const PlotScene& scene, ImageFormat format) {
    // Checked before any device is set up, because a page or view box needs a positive width and
    // height.
    if (scene.size.isEmpty()) return {{}, QStringLiteral("the picture has no pixels")};
    switch (format) {
    case ImageFormat::Svg:
        return DrawSvg(scene);
    case ImageFormat::Pdf:
        return DrawPdf(scene);
    default:
        break;
    }
    return {{}, QStringLiteral("not a vector format")};
}
