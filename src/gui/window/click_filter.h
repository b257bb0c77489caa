#pragma once
// Click handling for controls that have no clicked signal (labels used as buttons), and
// presses on the empty part of an item view, which the view reports by no signal.

#include <QAbstractItemView>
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

class PressBesideItemsFilter : public QObject {
  public:
    PressBesideItemsFilter(QAbstractItemView* view, std::function<void()> onPress)
        : QObject(view), view_(view), onPress_(std::move(onPress)) {
        view->viewport()->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress &&
            !view_->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint()).isValid())
            onPress_();
        return QObject::eventFilter(watched, event);
    }

  private:
    QAbstractItemView* view_;
    std::function<void()> onPress_;
};

/// Runs onPress when any mouse button is pressed on the view where no item is.
inline void OnPressBesideItems(QAbstractItemView* view, std::function<void()> onPress) {
    new PressBesideItemsFilter(view, std::move(onPress));
}
