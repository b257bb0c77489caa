#include "interact/drag_handles.h"

#include "window/answer_view.h"
#include "window/main_window.h"
#include "window/shape_widget.h"
#include "objective_panel/objective_curve.h"
#include "plot/objective_line.h"
#include "window/workspace.h"
#include "interact/interact_limits.h"
#include "interact/objective_drag_texts.h"
#include "interact/snap_to_ten.h"
#include "model/evaluate_expression.h"
#include "model/number_format.h"
#include "model/view.h"
#include "plot/plot_inputs.h"
#include "plot/redraw.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>

namespace {
constexpr double kHundredths = 100;

double SnappedHundredths(double units) {
    return SnapToTen(RoundToInt(units * kHundredths), kSnapReachHundredths) / kHundredths;
}

/// One step of the objective handle drag: the handle goes to the pointer and the line
/// follows it.
void MoveObjectiveHandle(Workspace& ws, int X, int Y) {
    MainWindow& form = *ws.Window;
    const WorldPoint at = ObjectiveHandlePosition(ws, X, Y);
    if (CurveObjectiveSolved(ws)) { // the level curve follows the handle
        MoveCurveHandle(ws, at.x, at.y);
        return;
    }
    MoveObjectiveHandleTo(ws, {X, Y});
    ws.ObjectiveHandleX = at.x;
    ws.ObjectiveHandleY = at.y;
    int error = kEvalOk;
    const double z = EvaluateExpression(ws.ObjectiveExpression, error, at.x, at.y);
    SetObjectiveLevel(ws, z);
    ws.ObjectiveHandleLastX = X;
    ws.ObjectiveHandleLastY = Y;

    const QString throughPoint = ThroughPointText(ws);
    ShowHandleHint(ws, ObjectiveHandleHint(ws, z));
    ShowPointCaption(ws, throughPoint);
    if (form.objectiveLineLabel) {
        const QString equation = LineEquationText(ws, z);
        ShowValueCaption(ws, equation);
        ShowValueHint(ws, equation);
        EnablePointCaption(ws, ws.Answer.valueCaptionEnabled);
    }
    form.update();
}
} // namespace

WorldPoint ObjectiveHandlePosition(const Workspace& ws, int X, int Y) {
    const View& view = ws.Transform;
    return {SnappedHundredths(PixelToWorldX(view, X)), SnappedHundredths(PixelToWorldY(view, Y))};
}

bool OnPlotDragOver(Workspace& ws, const QObject* source, int X, int Y) {
    MainWindow& form = *ws.Window;
    const bool accept =
        qobject_cast<const ShapeWidget*>(source) || qobject_cast<const QGroupBox*>(source);

    if (ws.DragArmed.objectiveHandle && ws.ObjectiveLineShown && X != ws.ObjectiveHandleLastX &&
        Y != ws.ObjectiveHandleLastY)
        MoveObjectiveHandle(ws, X, Y);

    // The plot keeps its origin until the drop; RedrawPlot then derives it from the handle.
    if (ws.DragArmed.originHandle) MoveOriginHandle(ws, {X, Y});

    // A floating group box lives in its own window, where client pixels mean nothing.
    if (ws.DragArmed.constraintPanel && form.constraintPanel->parentWidget() == &form)
        form.constraintPanel->move(X, Y);
    if (ws.DragArmed.scalePanel) form.scalePanel->move(X, Y);
    if (ws.DragArmed.zoomPanel) form.zoomPanel->move(X, Y);
    if (ws.DragArmed.operationPanel) form.operationPanel->move(X, Y);
    return accept;
}

void OnObjectiveHandleMouseMove(Workspace& ws) { ws.DragArmed.objectiveHandle = true; }

void OnOriginHandleMouseMove(Workspace& ws) {
    ws.DragArmed.originHandle = true;
    // The handle has no hint of its own; the window's shows over it.
    ws.Window->setToolTip(QStringLiteral("移动坐标系"));
}

void OnObjectiveHandleEndDrag(Workspace& ws) {
    ws.DragArmed.objectiveHandle = false;
    RedrawPlot(ws);
}

void OnOriginHandleEndDrag(Workspace& ws) {
    ws.DragArmed.originHandle = false;
    RedrawPlot(ws);
}
