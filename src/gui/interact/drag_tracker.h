#pragma once
// Drag and drop of the handles and panels, built from the mouse events of the dragged item.
//
// A press on a handle (left button) or on a panel's own surface (any button) starts a drag
// at once. While the button is held the item keeps the mouse, and each pointer move that
// lies over the bare plot surface (no child control under it, not even the dragged item)
// is reported to OnPlotDragOver; moves over child controls report nothing. The release ends
// the drag. The constraint group box instead starts a docking drag: an outline follows the
// pointer and the release floats the box in a tool window there.
//
// Pointer moves over an item without a button arm it for dragging (the DragArmed flags).

#include <QObject>
#include <QPoint>
#include <QPointer>

class FloatingPanelWindow;
class QMouseEvent;
class QRubberBand;
class QWidget;
struct Workspace;

class DragTracker : public QObject {
    Q_OBJECT
public:
    /// Watches the handles, the panels and constraintPanelButton of ws.Window, which owns the tracker.
    explicit DragTracker(Workspace& ws);
    ~DragTracker() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Arm(QWidget* item);
    bool Press(QWidget* item, QMouseEvent* event);
    void ReportMove(QMouseEvent* event);
    void EndDrag();
    void MoveOutline(QPoint globalPos);
    void Float();

    Workspace& ws_;
    QPointer<QWidget> dragged_;        ///< the item being dragged, if any
    bool docking_ = false;             ///< the drag is the group box's docking drag
    QPoint grabOffset_;                ///< pointer within the dragged item at the press
    QRubberBand* outline_ = nullptr;   ///< docking outline, a top-level window
    QPointer<FloatingPanelWindow> floating_;
};
