#include "export/export_buttons.h"

#include "window/form2.h"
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
            BitBtn2MouseMove(ws_);
        return QObject::eventFilter(watched, event);
    }

private:
    Workspace& ws_;
};
} // namespace

void SetupExportButtons(Workspace& ws) {
    TForm2& form = *ws.Form2;
    if (form.BitBtn3)
        QObject::connect(form.BitBtn3, &QPushButton::clicked, &form, [&ws] { BitBtn3Click(ws); });
    if (form.BitBtn2) {
        QObject::connect(form.BitBtn2, &QPushButton::clicked, &form, [&ws] { BitBtn2Click(ws); });
        form.BitBtn2->setMouseTracking(true);
        form.BitBtn2->installEventFilter(new HelpHoverFilter(ws, form.BitBtn2));
    }
}
