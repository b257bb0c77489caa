/*
 * Keeps the objective's handle, labels and level curve in step on the plot. The workspace holds
 * whether the handle is shown and where it is, and the widget is set to match. A level curve
 * exists only once a solve has accepted an objective that is not linear, and it is drawn through
 * the handle's world point.
 */
#include "plot/objective_line.h"

#include "window/answer_view.h"
#include "window/main_window.h"
#include "window/shape_widget.h"
#include "window/workspace.h"
#include "model/number_format.h"
#include "optimise/optimum_report.h"

#include <QLabel>

bool CurveObjectiveSolved(const Workspace& ws) {
    return ws.LastSolve.objectiveAccepted && ws.LastSolve.parsed.kind != ObjectiveKind::Linear;
}

std::optional<ObjectiveCurveOverlay> ObjectiveCurveOf(const Workspace& ws) {
    if (!CurveObjectiveSolved(ws))
        return std::nullopt;
    return CurveThrough(ws.LastSolve.parsed, ws.ObjectiveHandleX, ws.ObjectiveHandleY,
                        ObjectiveHandleShown(ws));
}

bool ObjectiveHandleShown(const Workspace& ws) { return ws.ObjectiveLineShown; }

void ShowObjectiveHandle(Workspace& ws, bool shown) {
    // Whoever needs the crossing points to gain or lose the objective line must recompute them;
    // this only sets the flag they read.
    ws.ObjectiveLineShown = shown;
    ws.Window->objectiveHandle->setVisible(shown);
}

void MoveObjectiveHandleTo(Workspace& ws, QPoint topLeft) {
    ws.ObjectiveHandleAt = topLeft;
    ws.Window->objectiveHandle->move(topLeft);
}

// With a radius of 5, say, a centre at 100.5 puts the edge at 95.5, which rounds to 96; rounding
// the centre first would give 100 and an edge at 95.
void PlaceObjectiveHandle(Workspace& ws, double x, double y) {
    // The edge is rounded, not the centre: with halves going to the even integer the two
    // can differ by a pixel.
    MoveObjectiveHandleTo(
        ws, {RoundToInt(x * ws.Transform.pixelsPerUnit + ws.Transform.originX - kObjectiveHandleRadius),
             RoundToInt(ws.Transform.originY - y * ws.Transform.pixelsPerUnit - kObjectiveHandleRadius)});
}

void ShowObjectiveLineTexts(Workspace& ws, double level) {
    MainWindow& f = *ws.Window;
    // The offset comes off for the wording only. ObjectiveLevel is not stored here, so a caller
    // that moves the line sets it separately.
    const ObjectiveLineTexts texts =
        ObjectiveLineTextsFor(ws.ObjectiveText, level - ws.ObjectiveOffset, DecimalFactorOf(ws));
    ShowHandleHint(ws, QString::fromStdString(texts.handleHint));
    ShowValueCaption(ws, QString::fromStdString(texts.caption));
    ShowValueHint(ws, QString::fromStdString(texts.caption));
    ShowObjectiveHandle(ws, true);
    f.update();
}
