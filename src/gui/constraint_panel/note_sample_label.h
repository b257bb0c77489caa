#pragma once
// The text-note sample "[样字]" of the constraint panel. It writes its text the way the plot
// writes a note (into an off-screen picture, plot/text_painter.h), so that it shows exactly
// the face, size, style and colour the notes get. Painted as a window label it could differ:
// the window emboldens a face that has no bold file, the off-screen picture does not.

#include <QLabel>

class NoteSampleLabel : public QLabel {
  public:
    using QLabel::QLabel;

  protected:
    void paintEvent(QPaintEvent* event) override;
};
