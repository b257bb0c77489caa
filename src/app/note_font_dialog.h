#pragma once
// The text-note style dialog: Qt's font dialog with a text colour beside it, so that face,
// size, style and colour of the notes are chosen in one step.

#include <QColor>
#include <QDialog>
#include <QFont>

class QFontDialog;
class QPushButton;

class NoteFontDialog : public QDialog {
    Q_OBJECT
  public:
    /// Opens at the given font (pixel-sized, as the plot uses it) and colour.
    NoteFontDialog(const QFont& font, const QColor& colour, QWidget* parent = nullptr);

    /// The chosen font, pixel-sized at the plot's 96 dots per inch.
    QFont SelectedFont() const;
    QColor SelectedColour() const { return colour_; }
    /// Sets the colour as the colour button would.
    void SetColour(const QColor& colour);

    QPushButton* ColourButton() const { return colourButton_; }

  private:
    void PickColour();

    QFontDialog* fonts_;
    QPushButton* colourButton_;
    QColor colour_;
};

/// A pixel-sized font as the font dialog shows it: in points at 96 dots per inch. A font
/// already in points is returned unchanged; PixelSizedFont is the inverse.
QFont PointSizedFont(const QFont& font);
QFont PixelSizedFont(const QFont& font);
