/*
 * Notes whether a row was current before the base handler runs, since that call may set one.
 */
#include "constraint_panel/constraint_list_box.h"

#include <QFocusEvent>

void ConstraintListBox::focusInEvent(QFocusEvent* event) {
    const bool hadCurrentRow = currentIndex().isValid();
    QListWidget::focusInEvent(event);
    if (!hadCurrentRow && event->reason() != Qt::MouseFocusReason)
        selectionModel()->clearCurrentIndex();
}
