#include "interact/drag_handles.h"

#include "app/form2.h"
#include "app/shape_widget.h"
#include "optimise/panel/objective_curve.h"
#include "app/workspace.h"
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
/// follows it, erased at its old level and drawn at the new one (both in not-xor mode).
void MoveObjectiveHandle(Workspace& ws, int X, int Y) {
    TForm2& form = *ws.Form2;
    const WorldPoint at = ObjectiveHandlePosition(ws, X, Y);
    if (CurveObjectiveSolved(ws)) { // the level curve follows the handle
        MoveCurveHandle(ws, at.x, at.y);
        return;
    }
    form.Shape1->move(X, Y);
    ws.ObjectiveHandleX = at.x;
    ws.ObjectiveHandleY = at.y;
    int error = kEvalOk;
    const double z = EvaluateExpression(ws.ObjectiveExpression, error, at.x, at.y);
    if (ws.ObjectiveLevel != 0) DrawObjectiveLineAt(ws, ws.ObjectiveLevel);
    if (z != 0) DrawObjectiveLineAt(ws, z);
    ws.ObjectiveLevel = z;
    ws.ObjectiveHandleLastX = X;
    ws.ObjectiveHandleLastY = Y;

    const QString throughPoint = ThroughPointText(ws);
    form.Shape1->setToolTip(ObjectiveHandleHint(ws, z));
    if (form.Label3) form.Label3->setText(throughPoint);
    if (form.Labelcx) {
        const QString equation = LineEquationText(ws, z);
        form.Labelcx->setText(equation);
        form.Labelcx->setToolTip(equation);
        if (form.Label3) form.Label3->setEnabled(form.Labelcx->isEnabled());
    }
    form.update();
}
} // namespace

WorldPoint ObjectiveHandlePosition(const Workspace& ws, int X, int Y) {
    const View view{ws.OriginX, ws.OriginY, ws.PixelsPerUnit};
    return {SnappedHundredths(PixelToWorldX(view, X)), SnappedHundredths(PixelToWorldY(view, Y))};
}

bool FormDragOver(Workspace& ws, const QObject* source, int X, int Y) {
    TForm2& form = *ws.Form2;
    const bool accept =
        qobject_cast<const ShapeWidget*>(source) || qobject_cast<const QGroupBox*>(source);

    if (ws.DragArmed.Shape1 && !form.Shape1->isHidden() && X != ws.ObjectiveHandleLastX &&
        Y != ws.ObjectiveHandleLastY)
        MoveObjectiveHandle(ws, X, Y);

    // The plot keeps its origin until the drop; RedrawPlot then derives it from the handle.
    if (ws.DragArmed.Shape5) form.Shape5->move(X, Y);

    // A floating group box lives in its own window, where client pixels mean nothing.
    if (ws.DragArmed.GroupBox1 && form.GroupBox1->parentWidget() == &form)
        form.GroupBox1->move(X, Y);
    if (ws.DragArmed.Panel3) form.Panel3->move(X, Y);
    if (ws.DragArmed.Panel4) form.Panel4->move(X, Y);
    if (ws.DragArmed.Panel5) form.Panel5->move(X, Y);
    return accept;
}

void Shape1MouseMove(Workspace& ws) { ws.DragArmed.Shape1 = true; }

void Shape5MouseMove(Workspace& ws) {
    ws.DragArmed.Shape5 = true;
    // The handle has no hint of its own; the window's shows over it.
    ws.Form2->setToolTip(QStringLiteral("移动坐标系"));
}

void Shape1EndDrag(Workspace& ws) {
    ws.DragArmed.Shape1 = false;
    RedrawPlot(ws);
}

void Shape5EndDrag(Workspace& ws) {
    ws.DragArmed.Shape5 = false;
    RedrawPlot(ws);
}
