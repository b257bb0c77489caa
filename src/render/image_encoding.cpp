/*
 * Picks an encoder by format and returns its bytes in memory: BMP and PNG share one Qt path, JPEG
 * goes to libjpeg, and the vector formats end in an error result.
 */
#include "image_encoding.h"

#include "jpeg_encoder.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

namespace {

EncodedImage EncodeWithQt(const QImage& image, const char* qtFormat) {
    EncodedImage result;
    QBuffer buffer(&result.bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, qtFormat);
    if (!writer.write(image)) {
        // The writer may have produced some bytes before failing, so they are dropped and a failed
        // result carries only its error.
        result.bytes.clear();
        result.error = writer.errorString();
    }
    return result;
}

} // namespace

EncodedImage EncodeImage(const QImage& image, ImageFormat format) {
    switch (format) {
    case ImageFormat::Bmp:
        return EncodeWithQt(image, "BMP");
    case ImageFormat::Png:
        return EncodeWithQt(image, "PNG");
    case ImageFormat::Jpeg:
        return EncodeJpeg(image);
    case ImageFormat::Svg:
    case ImageFormat::Pdf:
        break;
    }
    return {{}, QStringLiteral("not a raster image format")};
}
