/*
 * Trims text at both ends and switches controls that may be null.
 */
#include "objective_panel/control_helpers.h"

#include <QWidget>

// Inner blanks stay; text of blanks alone becomes empty.
QString TrimmedOfControls(const QString& text) {
    qsizetype first = 0, last = text.size();
    while (first < last && text[first].unicode() <= u' ') ++first;
    while (last > first && text[last - 1].unicode() <= u' ') --last;
    return text.mid(first, last - first);
}

void SetEnabledIfPresent(QWidget* control, bool enabled) {
    if (control) control->setEnabled(enabled);
}
