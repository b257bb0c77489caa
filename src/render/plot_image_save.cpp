/*
 * Chooses a format from the file name, cuts the picture to the client area, and encodes it
 * completely in memory before any file is written.
 */
#include "plot_image_save.h"

#include "vector_picture.h"

#include <QPainter>

// The suffix tests come first, so "plot.bmp.png" is a PNG although it contains ".BMP".
ImageFormat SaveFormatForName(const QString& fileName) {
    if (fileName.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
        return ImageFormat::Png;
    if (fileName.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive))
        return ImageFormat::Svg;
    if (fileName.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        return ImageFormat::Pdf;
    return fileName.toUpper().contains(QLatin1String(".BMP")) ? ImageFormat::Bmp
                                                              : ImageFormat::Jpeg;
}

QImage PlotImageForSave(const QImage& plotBitmap, QSize clientSize) {
    if (clientSize.isEmpty())
        return {};
    // An opaque format: the BMP comes out at 24 bits and the JPEG has nothing to drop.
    QImage image(clientSize, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, and the copy below may not reach all of them: a
    // 700-pixel-wide bitmap in an 800-pixel client area leaves 100 columns showing this white.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(0, 0), plotBitmap, QRect(QPoint(0, 0), clientSize));
    return image;
}

FileSaveResult SavePlotPicture(const PlotScene& scene, const QImage& raster,
                               const QString& fileName, ImageFormat format) {
    const EncodedImage encoded =
        IsVectorFormat(format) ? DrawVectorPicture(scene, format) : EncodeImage(raster, format);
    // Returning here keeps a failed encoding away from WriteFileSafely, so an existing file is
    // left alone.
    if (!encoded.ok())
        return {SaveErrorText(fileName, encoded.error)};
    return WriteFileSafely(fileName, encoded.bytes);
}

