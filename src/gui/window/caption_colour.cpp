/*
 * Recolours a button's caption through its palette, one colour group at a time, leaving the
 * palette's other roles as they were.
 */
#include "window/caption_colour.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPalette>

void SetEnabledCaptionColour(QAbstractButton* button, const QColor& colour) {
    if (!button)
        return;
    QPalette palette = button->palette();
    // Active and Inactive are both set, so the colour stays when the window loses the focus.
    palette.setColor(QPalette::Active, QPalette::ButtonText, colour);
    palette.setColor(QPalette::Inactive, QPalette::ButtonText, colour);
    // Disabled: the caption the button would have with no colour of its own.
    const QPalette inherited =
        button->parentWidget() ? button->parentWidget()->palette() : QApplication::palette(button);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText,
                     inherited.color(QPalette::Disabled, QPalette::ButtonText));
    button->setPalette(palette);
}
