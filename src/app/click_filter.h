#pragma once
// Click handling for controls that have no clicked signal (labels used as buttons).

#include <QEvent>
#include <QMouseEvent>
#include <QObject>

#include <functional>
#include <utility>

class ClickFilter : public QObject {
public:
    ClickFilter(QObject* target, std::function<void()> onClick)
        : QObject(target), onClick_(std::move(onClick)) {
        target->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            onClick_();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> onClick_;
};

/// Runs onClick when the control is clicked with the left button.
inline void OnClick(QObject* control, std::function<void()> onClick) {
    new ClickFilter(control, std::move(onClick));
}
