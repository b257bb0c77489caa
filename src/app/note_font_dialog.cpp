#include "app/note_font_dialog.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {
// The plot is written at 96 dots per inch (PlotBitmap's resolution), where a point is 4/3
// pixels; the font dialog lists sizes in points.
constexpr double kPixelsPerPoint = 96.0 / 72.0;
constexpr int kSwatchWidth = 48;
constexpr int kSwatchHeight = 20;

/// The font dialog's own sample line: the one line edit that sits in a group box.
QLineEdit* SampleOf(QFontDialog* fonts) {
    for (QLineEdit* edit : fonts->findChildren<QLineEdit*>())
        if (qobject_cast<QGroupBox*>(edit->parentWidget()))
            return edit;
    return nullptr;
}
} // namespace

QFont PointSizedFont(const QFont& font) {
    if (font.pixelSize() <= 0)
        return font;
    QFont out = font;
    out.setPointSizeF(font.pixelSize() / kPixelsPerPoint);
    return out;
}

QFont PixelSizedFont(const QFont& font) {
    if (font.pointSizeF() <= 0)
        return font;
    QFont out = font;
    out.setPixelSize(
        std::max(1, static_cast<int>(std::lround(font.pointSizeF() * kPixelsPerPoint))));
    return out;
}

NoteFontDialog::NoteFontDialog(const QFont& font, const QColor& colour, QWidget* parent)
    : QDialog(parent) {
    // Qt's own title, so that its translation applies.
    setWindowTitle(QCoreApplication::translate("QFontDialog", "Select Font"));

    fonts_ = new QFontDialog(PointSizedFont(font), this);
    fonts_->setWindowFlags(Qt::Widget);
    fonts_->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);

    auto* colourRow = new QHBoxLayout;
    colourRow->addWidget(new QLabel(QStringLiteral("文字颜色："), this));
    colourButton_ = new QPushButton(this);
    colourButton_->setFixedSize(kSwatchWidth, kSwatchHeight);
    colourRow->addWidget(colourButton_);
    colourRow->addStretch();
    connect(colourButton_, &QPushButton::clicked, this, &NoteFontDialog::PickColour);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fonts_);
    layout->addLayout(colourRow);
    layout->addWidget(buttons);
    fonts_->show();
    SetColour(colour);
}

QFont NoteFontDialog::SelectedFont() const {
    return PixelSizedFont(fonts_->currentFont());
}

void NoteFontDialog::SetColour(const QColor& colour) {
    colour_ = colour;
    colourButton_->setStyleSheet(QStringLiteral("background-color: %1;").arg(colour.name()));
    // The font dialog's sample shows the text in the chosen colour too.
    if (QLineEdit* sample = SampleOf(fonts_)) {
        QPalette palette = sample->palette();
        palette.setColor(QPalette::Text, colour);
        sample->setPalette(palette);
    }
}

void NoteFontDialog::PickColour() {
    const QColor chosen = QColorDialog::getColor(colour_, this);
    if (chosen.isValid())
        SetColour(chosen);
}
