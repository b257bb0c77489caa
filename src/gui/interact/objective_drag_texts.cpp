/*
 * Formats the objective line's value and the handle's position for display; every number goes
 * through the workspace overload of RoundedText, so the texts share one decimal setting.
 */
#include "interact/objective_drag_texts.h"

#include "window/workspace.h"
#include "optimise/result_text.h"

QString RoundedText(const Workspace& ws, double v) {
    return QString::fromStdString(RoundedText(v, DecimalFactorOf(ws)));
}

QString ThroughPointText(const Workspace& ws) {
    return QStringLiteral("通过点:(") + RoundedText(ws, ws.ObjectiveHandleX) + ',' +
           RoundedText(ws, ws.ObjectiveHandleY) + ')';
}

// The constant term is taken off first: z = 12 with an ObjectiveOffset of 2 reads "= 10".
QString LineEquationText(const Workspace& ws, double z) {
    return QStringLiteral("直线: ") + QString::fromStdString(ws.ObjectiveText) +
           QStringLiteral("= ") + RoundedText(ws, z - ws.ObjectiveOffset);
}

QString ObjectiveHandleHint(const Workspace& ws, double z) {
    return QStringLiteral("拖动目标函数") + QString::fromStdString(ws.ObjectiveText) + '=' +
           RoundedText(ws, z - ws.ObjectiveOffset) + ThroughPointText(ws);
}
