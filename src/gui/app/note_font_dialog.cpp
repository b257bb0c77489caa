/*
 * Edits a note font and colour with a live sample below the controls. The constructor fills each
 * control from the given font, connects them, and then shows the first sample through SetColour.
 * After that each change of a control leads to ShowSample, which asks SelectedFont for the font
 * the controls describe, so the sample and the result read by the caller are built by the same
 * code. The colour lives in colour_ and changes through SetColour alone.
 */
#include "app/note_font_dialog.h"

#include "constraint_panel/note_sample_label.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QFontInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
// The size box holds its value within these limits, also at opening: a 200 pixel font shows as
// 144, and SelectedFont then returns 144 even if nothing was touched.
constexpr int kSmallestPixels = 6;
constexpr int kLargestPixels = 144;
constexpr int kSwatchWidth = 48;
constexpr int kSwatchHeight = 20;
constexpr int kSampleHeight = 80;
} // namespace

NoteFontDialog::NoteFontDialog(const QFont& font, const QColor& colour, QWidget* parent)
    : QDialog(parent), base_(font) {
    setWindowTitle(QStringLiteral("文字颜色"));

    family_ = new QFontComboBox(this);
    // The face actually drawn: a name such as 宋体 stands for an installed substitute.
    family_->setCurrentFont(QFont(QFontInfo(font).family()));
    size_ = new QSpinBox(this);
    size_->setRange(kSmallestPixels, kLargestPixels);
    size_->setSuffix(QStringLiteral(" 像素"));
    // QFontInfo gives a pixel size even for a font set in points, where QFont::pixelSize() would
    // be -1.
    size_->setValue(QFontInfo(font).pixelSize());
    bold_ = new QCheckBox(QStringLiteral("粗体"), this);
    bold_->setChecked(font.bold());
    italic_ = new QCheckBox(QStringLiteral("斜体"), this);
    italic_->setChecked(font.italic());
    underline_ = new QCheckBox(QStringLiteral("下划线"), this);
    underline_->setChecked(font.underline());
    strikeOut_ = new QCheckBox(QStringLiteral("删除线"), this);
    strikeOut_->setChecked(font.strikeOut());
    colourButton_ = new QPushButton(this);
    colourButton_->setFixedSize(kSwatchWidth, kSwatchHeight);
    // Written as a note is written on the plot.
    sample_ = new NoteSampleLabel(QStringLiteral("[样字] 2x+3y=1"), this);
    sample_->setMinimumHeight(kSampleHeight);
    sample_->setAutoFillBackground(true);

    auto* styles = new QHBoxLayout;
    for (QCheckBox* box : {bold_, italic_, underline_, strikeOut_})
        styles->addWidget(box);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("字体："), family_);
    form->addRow(QStringLiteral("大小："), size_);
    form->addRow(QStringLiteral("字形："), styles);
    form->addRow(QStringLiteral("文字颜色："), colourButton_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(sample_);
    layout->addWidget(buttons);

    // Connected after the controls have their starting values, so that filling them does not run
    // ShowSample on a half-built dialog.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(colourButton_, &QPushButton::clicked, this, &NoteFontDialog::PickColour);
    connect(family_, &QFontComboBox::currentFontChanged, this, &NoteFontDialog::ShowSample);
    connect(size_, &QSpinBox::valueChanged, this, &NoteFontDialog::ShowSample);
    for (QCheckBox* box : {bold_, italic_, underline_, strikeOut_})
        connect(box, &QCheckBox::toggled, this, &NoteFontDialog::ShowSample);
    // Comes last because it ends in ShowSample, which reads the controls and needs sample_.
    SetColour(colour);
}

QFont NoteFontDialog::SelectedFont() const {
    // Starting from a copy keeps attributes that have no control here, such as letter spacing.
    QFont font = base_;
    // Unchanged, the face keeps the name it came with (a substitute name stays valid).
    if (family_->currentFont().family() != QFontInfo(base_).family())
        font.setFamily(family_->currentFont().family());
    font.setPixelSize(size_->value());
    font.setBold(bold_->isChecked());
    font.setItalic(italic_->isChecked());
    font.setUnderline(underline_->isChecked());
    font.setStrikeOut(strikeOut_->isChecked());
    return font;
}

void NoteFontDialog::SetColour(const QColor& colour) {
    colour_ = colour;
    colourButton_->setStyleSheet(QStringLiteral("background-color: %1;").arg(colour.name()));
    ShowSample();
}

void NoteFontDialog::ShowSample() {
    sample_->setFont(SelectedFont());
    QPalette palette = sample_->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, colour_);
    sample_->setPalette(palette);
}

void NoteFontDialog::PickColour() {
    // A cancelled colour dialog returns an invalid colour, and colour_ then stays as it was.
    const QColor chosen = QColorDialog::getColor(colour_, this);
    if (chosen.isValid())
        SetColour(chosen);
}
