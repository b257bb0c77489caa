/*
 * Paints one borderless ellipse in the colour given at construction.
 */
#include "window/shape_widget.h"

#include <QPainter>

ShapeWidget::ShapeWidget(QWidget* parent, QColor colour) : QWidget(parent), colour_(colour) {
    // Leaves the corners outside the ellipse see-through.
    setAttribute(Qt::WA_TranslucentBackground);
}

void ShapeWidget::paintEvent(QPaintEvent*) {
    if (!colour_.isValid()) return;
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour_);
    painter.drawEllipse(rect().adjusted(0, 0, -1, -1));
}
