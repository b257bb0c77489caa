#include "interact/floating_panel.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QVBoxLayout>

FloatingPanelWindow::FloatingPanelWindow(QGroupBox* panel, QWidget* owner, const QRect& screenRect)
    : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint), panel_(panel) {
    setWindowTitle(panel->title());
    const bool shown = !panel->isHidden();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(panel); // reparents, which hides the panel
    setGeometry(screenRect);
    panel->installEventFilter(this);
    if (shown) panel->show(); // shows this window through the filter
}

void FloatingPanelWindow::closeEvent(QCloseEvent* event) {
    panel_->hide();
    event->accept();
}

bool FloatingPanelWindow::eventFilter(QObject* watched, QEvent* event) {
    // The panel's own visibility flag leads: showing it (menu, constraintPanelButton) shows the window,
    // hiding it hides the window.
    if (watched == panel_) {
        if (event->type() == QEvent::ShowToParent && isHidden())
            show();
        else if (event->type() == QEvent::HideToParent && !isHidden())
            hide();
    }
    return QWidget::eventFilter(watched, event);
}
