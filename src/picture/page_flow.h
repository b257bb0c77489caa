#pragma once
// Blocks laid out down A4 pages of a PDF, one after another: a block that does not fit in
// what is left of a page starts the next one. Sizes in millimetres and points; drawn at the
// writer's resolution.

#include <QFont>
#include <QPainter>
#include <QPdfWriter>
#include <QRectF>
#include <QString>

class PageFlow {
  public:
    /// Begins the first page of `pdf` (A4 portrait, margins of 15 mm), with `title` as the
    /// document's title.
    PageFlow(QPdfWriter& pdf, const QString& title);
    bool ok() const { return painter_.isActive(); }
    void Finish() { painter_.end(); }

    QPainter& painter() { return painter_; }
    double Millimetres(double mm) const;
    double Width() const { return area_.width(); }
    double Left() const { return area_.left(); }
    double Top() const { return y_; }

    /// Makes room for `height` device units: a new page when this one has less left (and is
    /// not still empty).
    void Need(double height);
    void Advance(double height) { y_ += height; }

    /// The height of `text` wrapped to `width` in `font`.
    double TextHeight(const QString& text, const QFont& font, double width);
    /// Writes `text` wrapped to the width at `indent`, after making room for it, and moves on.
    void Paragraph(const QString& text, const QFont& font, double indent = 0,
                   Qt::Alignment align = Qt::AlignLeft);

  private:
    QPdfWriter& pdf_;
    QPainter painter_;
    QRectF area_;
    double y_ = 0;
};
