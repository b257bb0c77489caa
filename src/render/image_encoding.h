#pragma once
// Turning a picture into the bytes of an image file, without touching the disk.
//
// Every save of a picture goes the same way: encode into memory first (EncodeImage), then
// hand the bytes to WriteFileSafely (safe_file_write.h). An encoder failure therefore never
// reaches an existing file, and a write failure never leaves half a file behind.

#include <QByteArray>
#include <QString>

class QImage;

enum class ImageFormat {
    Bmp,  ///< Windows bitmap, written by Qt; 24 bits per pixel for an opaque picture.
    Jpeg, ///< baseline colour JPEG, written by libjpeg (jpeg_encoder.h).
    Png,  ///< written by Qt; offered after BMP and JPEG by the save dialog.
    Svg,  ///< a vector picture, drawn afresh (vector_picture.h), never encoded from a raster.
    Pdf,  ///< as Svg: a one-page PDF.
};

/// The bytes of one image file, or the reason there are none.
struct EncodedImage {
    QByteArray bytes;
    QString error; ///< empty on success; otherwise the encoder's own words.

    bool ok() const { return error.isEmpty(); }
};

/// Encodes `image` in `format` (BMP, JPEG or PNG; the vector formats are an error here).
/// A null image is an error, never an empty file.
EncodedImage EncodeImage(const QImage& image, ImageFormat format);
