#pragma once
// Scenes the renderer's tests draw: every kind of thing the plot shows, each row in a colour
// of its own so that a row's strokes can be told apart from the others and from the dots.

#include "plot_scene.h"

#include <QFont>

#include <string>
#include <vector>

struct SampleRow {
    const char* text;
    const char* colour; ///< "#rrggbb"
};

inline PlotScene SampleScene(const std::vector<SampleRow>& rows, bool grid = false,
                             QSize size = {640, 480}) {
    PlotScene scene;
    for (const SampleRow& row : rows) scene.problem.rows.push_back({row.text, row.colour});
    scene.problem.grid = grid;
    scene.view.transform = {size.width() / 2 - 100, size.height() / 2 + 80, 50};
    scene.view.area = size;
    scene.view.visible = QRect(QPoint(0, 0), size);
    scene.overlay.noteFont = QFont(QStringLiteral("宋体"), 12);
    scene.overlay.noteColour = Qt::black;
    scene.size = size;
    return scene;
}

/// The rows of a classroom problem: a bounded region with five corners.
inline const std::vector<SampleRow> kTextbookRows = {
    {"x+2y≤8", "#b00000"}, {"3x+2y≤11", "#00a000"}, {"x≥0", "#a000a0"},
    {"y≥0", "#c08000"},    {"x-y≤2", "#008080"}};

/// The textbook problem with grid, a note and the objective line x + y = 4.75.
inline PlotScene TextbookScene() {
    PlotScene scene = SampleScene(kTextbookRows, true);
    scene.overlay.notes.push_back({1.2, 4.2, "可行域", 1});
    scene.overlay.objective = ObjectiveLineOverlay{1, 1, Relation::Equal, 4.75, 255};
    return scene;
}
