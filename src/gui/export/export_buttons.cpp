/*
 * Routes the clicks of two buttons, and pointer movement over one of them, to free functions
 * taking the workspace. The connections and the filter keep a reference to it, so it must outlive
 * the window's buttons.
 */
#include "export/export_buttons.h"

#include "window/main_window.h"
#include "window/workspace.h"
#include "export/help_button.h"
#include "export/save_button.h"

#include <QEvent>
#include <QPushButton>

namespace {
/// Runs the help button's pointer-move handler as the pointer enters or moves over it.
class HelpHoverFilter : public QObject {
public:
    HelpHoverFilter(Workspace& ws, QObject* parent) : QObject(parent), ws_(ws) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove ||
            event->type() == QEvent::HoverMove)
            OnHelpButtonHover(ws_);
        // The base class returns false, so the button still handles the event itself.
        return QObject::eventFilter(watched, event);
    }

private:
    Workspace& ws_;
};
} // namespace

void SetupExportButtons(Workspace& ws) {
    MainWindow& form = *ws.Window;
    if (form.savePictureButton)
        QObject::connect(form.savePictureButton, &QPushButton::clicked, &form, [&ws] { OnSavePictureClicked(ws); });
    if (form.helpButton) {
        QObject::connect(form.helpButton, &QPushButton::clicked, &form, [&ws] { OnHelpClicked(ws); });
        // Without tracking, Qt sends MouseMove only while a mouse button is held.
        form.helpButton->setMouseTracking(true);
        form.helpButton->installEventFilter(new HelpHoverFilter(ws, form.helpButton));
    }
}
