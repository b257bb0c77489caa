#pragma once
// The small pictures on the picture buttons, drawn rather than loaded so the program
// needs no image files.

#include <QIcon>

enum class ButtonGlyph {
    ZoomOut,
    Restore,
    ZoomIn,
    Reset,
    SaveImage,
    OpenProblem,
    SaveProblem,
    Text,
    List,
    Help,
    Decimals,
    CornerTable,
    Steps
};

QIcon MakeButtonGlyph(ButtonGlyph glyph);

/// The desktop icon theme's icon for the file and help buttons (a picture for saving the
/// plot, a disk for saving the problem), the drawn glyph for the others and where the theme
/// has none.
QIcon MakeThemedButtonIcon(ButtonGlyph glyph);

/// The axis-unit pictures: index 0..4 for the units 1, 10, 100, 1000, 10000.
QIcon MakeUnitGlyph(int index);
