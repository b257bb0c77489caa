#pragma once
// The text-note style dialog: face, size, style and text colour of the notes in one step.
// A dialog of its own rather than Qt's font dialog, which lists only the styles a font file
// has (no bold for a face that is emboldened when drawn, as the default 宋体 is) and knows
// no colour.

#include <QColor>
#include <QDialog>
#include <QFont>

class QCheckBox;
class QFontComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

class NoteFontDialog : public QDialog {
    Q_OBJECT
  public:
    /// Opens at the given font (pixel-sized, as the plot uses it) and colour.
    NoteFontDialog(const QFont& font, const QColor& colour, QWidget* parent = nullptr);

    /// The chosen font, pixel-sized.
    QFont SelectedFont() const;
    QColor SelectedColour() const { return colour_; }
    /// Sets the colour as the colour button would.
    void SetColour(const QColor& colour);

    QFontComboBox* FamilyBox() const { return family_; }
    QSpinBox* SizeBox() const { return size_; }
    QCheckBox* BoldBox() const { return bold_; }
    QCheckBox* ItalicBox() const { return italic_; }

  private:
    void PickColour();
    void ShowSample();

    QFont base_; ///< the font it opened at: what the controls do not change stays as it was
    QFontComboBox* family_;
    QSpinBox* size_;
    QCheckBox* bold_;
    QCheckBox* italic_;
    QCheckBox* underline_;
    QCheckBox* strikeOut_;
    QPushButton* colourButton_;
    QLabel* sample_;
    QColor colour_;
};
