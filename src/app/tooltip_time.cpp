#include "app/tooltip_time.h"

#include "app/workspace.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

TooltipTime::TooltipTime(Workspace& ws, QObject* parent) : QObject(parent), ws_(ws) {
    QCoreApplication::instance()->installEventFilter(this);
}

bool TooltipTime::eventFilter(QObject* watched, QEvent* event) {
    // A widget without a tooltip passes the request on to its parent, which comes here next.
    if (event->type() == QEvent::ToolTip && watched->isWidgetType())
        static_cast<QWidget*>(watched)->setToolTipDuration(ws_.TooltipDisplayMs);
    return false;
}
