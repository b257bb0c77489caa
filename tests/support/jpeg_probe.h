#pragma once
// A second, independent look at a JPEG: decoded by libjpeg itself, not by Qt's plugin.

#include <QByteArray>
#include <QColor>
#include <QString>

struct JpegProbe {
    QString error; ///< libjpeg's message when the data did not decode
    int width = 0;
    int height = 0;
    int components = 0;
    bool progressive = false;
    QColor centre; ///< decoded colour of the middle pixel
};

/// Decodes all of `bytes`; a decoding error is reported in JpegProbe::error.
JpegProbe ProbeJpeg(const QByteArray& bytes);
