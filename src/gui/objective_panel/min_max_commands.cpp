#include "objective_panel/min_max_commands.h"

#include "window/answer_view.h"
#include "window/dialogs.h"
#include "window/main_window.h"
#include "window/shape_widget.h"
#include "window/workspace.h"
#include "model/evaluate_expression.h"
#include "model/number_format.h"
#include "model/view.h"
#include "optimise/optimum_report.h"
#include "objective_panel/control_helpers.h"
#include "objective_panel/objective_curve.h"
#include "plot/objective_line.h"
#include "objective_panel/objective_sweep.h"
#include "optimise/solve_problem.h"
#include "plot/redraw.h"

#include <QComboBox>
#include <QLabel>


namespace {
/// The optimum's labels, the handle's hint and the list of its points, which starts again at
/// point 1, where the handle went; and the message a face of optima asks for. The search state
/// is left as it is: the commands can be repeated.
void ReportOptimumReached(Workspace& ws, OptimumKind kind) {
    ShowPointList(ws, {}, -1, ws.Answer.pointListHint);
    const OptimumReport report = WriteOptimumReport(ws, kind);
    if (report.showFaceMessage)
        ws.dialogs->Message(ToQ(report.handleHint), QStringLiteral("提示"),
                            MessageIcon::Information);
    RevealPointList(ws, report.showPointList);
}

void ShowOptimum(Workspace& ws, OptimumKind kind) {
    const std::vector<SearchPoint>& points =
        kind == OptimumKind::Minimum ? ws.LastSolve.result.MinPoints : ws.LastSolve.result.MaxPoints;
    if (points.empty() || ws.SweepRunning || !ws.Window)
        return;
    const double wx = points[0].X / PrecisionFactorOf(ws);
    const double wy = points[0].Y / PrecisionFactorOf(ws);
    if (CurveObjectiveSolved(ws)) {
        // The level curve slides to the optimum from where the handle is (from the origin
        // the first time, as the line does), then the report.
        const bool shown = ObjectiveHandleShown(ws);
        const int startX = shown ? ws.ObjectiveHandleAt.x() + kObjectiveHandleRadius : ws.Transform.originX;
        const int startY = shown ? ws.ObjectiveHandleAt.y() + kObjectiveHandleRadius : ws.Transform.originY;
        const PixelPoint end = WorldToNearestPixel(ws.Transform, wx, wy);
        if (!SweepObjectiveCurve(ws, startX, startY, end.x, end.y))
            return;
        MoveCurveHandle(ws, wx, wy);
        ReportOptimumReached(ws, kind);
        RedrawPlot(ws);
        return;
    }

    const int startX = ws.ObjectiveHandleAt.x() + kObjectiveHandleRadius;
    const int startY = ws.ObjectiveHandleAt.y() + kObjectiveHandleRadius;
    const PixelPoint end = WorldToNearestPixel(ws.Transform, wx, wy);
    PlaceObjectiveHandle(ws, wx, wy);
    ws.ObjectiveHandleX = wx;
    ws.ObjectiveHandleY = wy;
    int error = kEvalOk;
    const double z = EvaluateExpression(ws.ObjectiveExpression, error, wx, wy);

    if (!SweepObjectiveLine(ws, startX, startY, end.x, end.y))
        return;

    ws.ObjectiveLevel = z;
    ws.ObjectiveHandleLastX = ws.ObjectiveHandleAt.x();
    ws.ObjectiveHandleLastY = ws.ObjectiveHandleAt.y();
    ReportOptimumReached(ws, kind);
    ShowObjectiveHandle(ws, true);
    RedrawPlot(ws);
}
} // namespace

OptimumReport WriteOptimumReport(Workspace& ws, OptimumKind kind) {
    const bool minimum = kind == OptimumKind::Minimum;
    // The core's report of the solve the window keeps, at the decimal places chosen now.
    const std::optional<OptimumReport> shown =
        ReportOptimum(kind, ws.LastSolve, ws.ObjectiveText,
                      {DecimalFactorOf(ws), PrecisionFactorOf(ws), ProblemOf(ws).fractions});
    if (!shown)
        return {};
    const OptimumReport& report = *shown;
    ShowValueCaption(ws, ToQ(report.valueCaption));
    ShowPointCaption(ws, ToQ(report.pointCaption));
    ShowHandleHint(ws, ToQ(report.handleHint));
    ShowValueHint(ws, ToQ(report.valueCaption));
    EnablePointCaption(ws, ws.Answer.valueCaptionEnabled);

    // The point chosen stays chosen when the list is written again in other numbers.
    const int current = ws.Answer.pointIndex;
    QStringList items;
    for (const std::string& item : report.pointItems)
        items << ToQ(item);
    ShowPointList(ws, items, current > 0 ? current : 0,
                  report.faceText.empty() ? QString() : ToQ(report.faceText));

    ws.ResultShown = minimum ? ShownResult::Minimum : ShownResult::Maximum;
    ws.ResultCaptionShown = report.valueCaption;
    if (ws.Answer.pointIndex > 0)
        OnOptimumPointChosen(ws);
    return report;
}

void OnOptimumPointChosen(Workspace& ws) {
    if (!ws.Window || ws.SweepRunning)
        return;
    const bool minimum = ws.ResultShown == ShownResult::Minimum;
    if (!minimum && ws.ResultShown != ShownResult::Maximum)
        return;
    const std::vector<SearchPoint>& points = minimum ? ws.LastSolve.result.MinPoints : ws.LastSolve.result.MaxPoints;
    const int index = ws.Answer.pointIndex;
    if (index < 0 || static_cast<std::size_t>(index) >= points.size())
        return;
    // Every listed point lies on the optimal line: only the handle and the point move.
    const double wx = points[static_cast<std::size_t>(index)].X / PrecisionFactorOf(ws);
    const double wy = points[static_cast<std::size_t>(index)].Y / PrecisionFactorOf(ws);
    PlaceObjectiveHandle(ws, wx, wy);
    ws.ObjectiveHandleX = wx;
    ws.ObjectiveHandleY = wy;
    ws.ObjectiveHandleLastX = ws.ObjectiveHandleAt.x();
    ws.ObjectiveHandleLastY = ws.ObjectiveHandleAt.y();
    const QString oldCaption = ws.Answer.pointCaption;
    const QString caption =
        QStringLiteral("通过点:") + ws.Answer.pointItems.value(ws.Answer.pointIndex);
    ShowPointCaption(ws, caption);
    if (!oldCaption.isEmpty())
        ShowHandleHint(ws, QString(ws.Answer.handleHint).replace(oldCaption, caption));
}

void OnMinimumClicked(Workspace& ws) {
    ShowOptimum(ws, OptimumKind::Minimum);
}

void OnMaximumClicked(Workspace& ws) {
    ShowOptimum(ws, OptimumKind::Maximum);
}
