#include "objective_panel/objective_curve.h"

#include "window/answer_view.h"
#include "window/main_window.h"
#include "window/shape_widget.h"
#include "window/workspace.h"
#include "model/number_format.h"
#include "plot/objective_line.h"
#include "optimise/result_text.h"
#include "plot/redraw.h"

#include <QLabel>

#include <cmath>

namespace {
QString Coordinate(double v) { return QString::fromStdString(FormatGeneral(v)); }
} // namespace

void MoveCurveHandle(Workspace& ws, double x, double y) {
    PlaceObjectiveHandle(ws, x, y);
    ws.ObjectiveHandleX = x;
    ws.ObjectiveHandleY = y;
    ws.ObjectiveHandleLastX = ws.ObjectiveHandleAt.x();
    ws.ObjectiveHandleLastY = ws.ObjectiveHandleAt.y();
    const std::optional<double> z = ws.LastSolve.parsed.ValueAt(x, y);
    const QString value =
        z ? QString::fromStdString(RoundedText(*z, ws.DecimalFactor)) : QStringLiteral("无意义");
    const QString point = QStringLiteral("通过点:(") + Coordinate(x) + QStringLiteral(",") +
                          Coordinate(y) + QStringLiteral(")");
    const QString caption =
        QStringLiteral("z=") + QString::fromStdString(ws.ObjectiveText) + QStringLiteral("= ") + value;
    ShowValueCaption(ws, caption);
    ShowValueHint(ws, caption);
    ShowPointCaption(ws, point);
    ShowHandleHint(ws, QStringLiteral("拖动目标函数") + caption + point);
    ShowObjectiveHandle(ws, true);
    RedrawPlot(ws);
}
