#pragma once
// A shape control: an ellipse filled with a brush, or an invisible grab area.

#include <QColor>
#include <QWidget>

class ShapeWidget : public QWidget {
    Q_OBJECT
public:
    /// colour invalid: draws nothing (the origin handle's no-operation pen).
    ShapeWidget(QWidget* parent, QColor colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_;
};
