#include "interact/drag_tracker.h"

#include "window/main_window.h"
#include "window/shape_widget.h"
#include "window/workspace.h"
#include "interact/drag_handles.h"
#include "interact/floating_panel.h"
#include "interact/panels.h"

#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QRubberBand>

DragTracker::DragTracker(Workspace& ws) : QObject(ws.Window), ws_(ws) {
    MainWindow& form = *ws.Window;
    for (QWidget* w : {static_cast<QWidget*>(form.objectiveHandle), static_cast<QWidget*>(form.originHandle),
                       static_cast<QWidget*>(form.scalePanel), static_cast<QWidget*>(form.zoomPanel),
                       static_cast<QWidget*>(form.operationPanel), static_cast<QWidget*>(form.constraintPanel)}) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
    form.constraintPanelButton->installEventFilter(this);
}

DragTracker::~DragTracker() {
    if (dragged_ && !docking_) QGuiApplication::restoreOverrideCursor();
    delete outline_;
}

bool DragTracker::eventFilter(QObject* watched, QEvent* event) {
    if (!ws_.Window) return false; // the window is being destroyed
    MainWindow& form = *ws_.Window;
    if (watched == form.constraintPanelButton) {
        if (event->type() == QEvent::MouseMove) OnConstraintPanelButtonHover(ws_);
        return false;
    }
    auto* item = static_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (dragged_) {
            if (watched == dragged_) ReportMove(mouse);
            return watched == dragged_;
        }
        // Qt hands a child's unwanted moves on to its parent; only the item's own
        // surface arms it.
        if (!item->childAt(mouse->position().toPoint())) Arm(item);
        return false;
    }
    case QEvent::MouseButtonPress:
        return Press(item, static_cast<QMouseEvent*>(event));
    case QEvent::MouseButtonRelease:
        if (dragged_ && watched == dragged_) {
            // The drop lands where the button goes up, also when no move was reported there.
            ReportMove(static_cast<QMouseEvent*>(event));
            EndDrag();
            return true;
        }
        return false;
    default:
        return false;
    }
}

void DragTracker::Arm(QWidget* item) {
    MainWindow& form = *ws_.Window;
    if (item == form.objectiveHandle)
        OnObjectiveHandleMouseMove(ws_);
    else if (item == form.originHandle)
        OnOriginHandleMouseMove(ws_);
    else
        PanelMouseMove(ws_, item);
}

bool DragTracker::Press(QWidget* item, QMouseEvent* event) {
    MainWindow& form = *ws_.Window;
    if (dragged_ || item->childAt(event->position().toPoint())) return false;
    const bool handle = item == form.objectiveHandle || item == form.originHandle;
    // A handle drags with the left button only; the panels with any button.
    if (handle && event->button() != Qt::LeftButton) return false;
    dragged_ = item;
    docking_ = item == form.constraintPanel;
    // Where inside the item the pointer holds it: the item moves by the pointer's movement.
    grabOffset_ = event->position().toPoint();
    if (docking_) {
        if (!outline_) outline_ = new QRubberBand(QRubberBand::Rectangle);
        outline_->resize(item->size());
        MoveOutline(event->globalPosition().toPoint());
        outline_->show();
    } else {
        QGuiApplication::setOverrideCursor(Qt::ForbiddenCursor);
    }
    return true;
}

namespace {
/// The child control of the window at client pixel p, looking through `ignored`: the dragged
/// item sits under the pointer after every step, and must not hide the plot beneath it.
QWidget* ChildAtIgnoring(QWidget& form, QPoint p, const QWidget* ignored) {
    const QObjectList& children = form.children();
    for (auto it = children.crbegin(); it != children.crend(); ++it) { // topmost first
        auto* child = qobject_cast<QWidget*>(*it);
        if (!child || child == ignored || child->isWindow() || child->isHidden())
            continue;
        if (child->geometry().contains(p))
            return child;
    }
    return nullptr;
}
} // namespace

void DragTracker::ReportMove(QMouseEvent* event) {
    MainWindow& form = *ws_.Window;
    const QPoint global = event->globalPosition().toPoint();
    if (docking_) {
        MoveOutline(global);
        return;
    }
    const QPoint p = form.mapFromGlobal(global);
    bool accepted = false;
    if (form.rect().contains(p) && !ChildAtIgnoring(form, p, dragged_)) {
        // The origin's grab area keeps the point it was taken by under the pointer, so the
        // origin lands exactly as far from where it was as the pointer went.
        const QPoint to = dragged_ == form.originHandle ? p - grabOffset_ : p;
        accepted = OnPlotDragOver(ws_, dragged_, to.x(), to.y());
    }
    Qt::CursorShape shape = Qt::ForbiddenCursor;
    if (accepted)
        shape = dragged_ == form.originHandle ? Qt::SizeAllCursor
                : dragged_ == form.objectiveHandle ? Qt::CrossCursor
                                          : Qt::DragMoveCursor;
    QGuiApplication::changeOverrideCursor(shape);
}

void DragTracker::EndDrag() {
    MainWindow& form = *ws_.Window;
    QWidget* item = dragged_;
    dragged_ = nullptr;
    if (docking_) {
        outline_->hide();
        Float();
        docking_ = false;
    } else {
        QGuiApplication::restoreOverrideCursor();
    }
    if (item == form.objectiveHandle)
        OnObjectiveHandleEndDrag(ws_);
    else if (item == form.originHandle)
        OnOriginHandleEndDrag(ws_);
    else
        PanelEndDrag(ws_, item);
}

void DragTracker::MoveOutline(QPoint globalPos) { outline_->move(globalPos - grabOffset_); }

void DragTracker::Float() {
    MainWindow& form = *ws_.Window;
    const QRect where = outline_->geometry();
    if (floating_) {
        floating_->move(where.topLeft());
        return;
    }
    floating_ = new FloatingPanelWindow(form.constraintPanel, &form, where);
}
