/*
 * Keeps a cursor, y_, that moves down the printable area of the page in device units. Need turns
 * the page when a block would cross the bottom, and Paragraph measures, makes room, draws and
 * moves on, in that order. Check ok() after construction, before drawing.
 */
#include "page_flow.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>

namespace {
constexpr int kPdfDotsPerInch = 1200;
constexpr double kPageMarginMillimetres = 15;
constexpr double kMillimetresPerInch = 25.4;
} // namespace

PageFlow::PageFlow(QPdfWriter& pdf, const QString& title) : pdf_(pdf) {
    pdf_.setResolution(kPdfDotsPerInch);
    pdf_.setTitle(title);
    pdf_.setCreator(QStringLiteral("Lumeqa"));
    const double margin = kPageMarginMillimetres;
    pdf_.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                   QMarginsF(margin, margin, margin, margin),
                                   QPageLayout::Millimeter));
    // Resolution and layout come first: the width and height read below depend on both.
    if (!painter_.begin(&pdf_)) return;
    area_ = QRectF(0, 0, pdf_.width(), pdf_.height());
    y_ = area_.top();
}

double PageFlow::Millimetres(double mm) const {
    // At 1200 dots per inch, 62 mm is 62 * 1200 / 25.4, about 2929 units.
    return mm * pdf_.logicalDpiY() / kMillimetresPerInch;
}

void PageFlow::Need(double height) {
    // On an empty page a block taller than the page starts at once, since a new page would give no
    // more room.
    if (y_ + height <= area_.bottom() || y_ == area_.top()) return;
    pdf_.newPage();
    y_ = area_.top();
}

double PageFlow::TextHeight(const QString& text, const QFont& font, double width) {
    painter_.setFont(font);
    return painter_.boundingRect(QRectF(0, 0, width, area_.height()), Qt::TextWordWrap, text)
        .height();
}

void PageFlow::Paragraph(const QString& text, const QFont& font, double indent,
                         Qt::Alignment align) {
    const double width = area_.width() - indent;
    const double height = TextHeight(text, font, width);
    Need(height);
    painter_.setFont(font);
    painter_.setPen(Qt::black);
    painter_.drawText(QRectF(area_.left() + indent, y_, width, height),
                      align | Qt::AlignTop | Qt::TextWordWrap, text);
    y_ += height;
}
