#pragma once
// JPEG encoding through libjpeg itself, so that the file is exactly what the program
// promises: baseline (not progressive), three colour components, quality 90.

#include "image_encoding.h"

class QImage;

/// libjpeg quality setting of every saved JPEG (0..100).
inline constexpr int JpegQuality = 90;

/// Encodes `image` as a baseline colour JPEG. Any pixel format is accepted; alpha is dropped.
/// libjpeg errors (an empty or oversized image, an allocation failure) come back as
/// text in EncodedImage::error; the process is never ended by them.
EncodedImage EncodeJpeg(const QImage& image);
