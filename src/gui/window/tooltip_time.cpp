#include "window/tooltip_time.h"

#include "window/main_window.h"
#include "window/workspace.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

TooltipTime::TooltipTime(Workspace& ws, QObject* parent) : QObject(parent), ws_(ws) {
    QCoreApplication::instance()->installEventFilter(this);
}

bool TooltipTime::eventFilter(QObject* watched, QEvent* event) {
    // A widget without a tooltip passes the request on to its parent, which comes here next.
    // The read-outs' own times are for the plot's read-outs; every control's hint stays the
    // hint time, whatever the pointer read on the plot before.
    if (event->type() == QEvent::ToolTip && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        widget->setToolTipDuration(widget == ws_.Window ? ws_.TooltipDisplayMs : kHintDisplayMs);
    }
    return false;
}
