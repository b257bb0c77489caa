#pragma once
// Colour values as the constraint list stores them: 0x00BBGGRR (255 is red).

#include <QColor>

inline QColor ColourFromValue(int value) {
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

inline int ValueFromColour(const QColor& colour) {
    return colour.red() | (colour.green() << 8) | (colour.blue() << 16);
}

inline constexpr int kRedColourValue = 255;
