/*
 * Moves the objective handle to an optimum already held in MinPoints or MaxPoints and writes its
 * value and points into the labels and the list. Both commands run through ShowOptimum, which
 * places a non-linear objective at once but sweeps a linear one across the plot.
 * WriteOptimumReport then takes the captions from LastSolve and records in ResultShown which
 * optimum is on screen; ComboBox1Change reads that to choose its points. A solve must therefore
 * have filled the points and LastSolve first.
 */
#include "optimise/panel/min_max_commands.h"

#include "app/dialogs.h"
#include "app/form2.h"
#include "app/shape_widget.h"
#include "app/workspace.h"
#include "model/evaluate_expression.h"
#include "model/number_format.h"
#include "optimise/optimum_report.h"
#include "optimise/panel/control_helpers.h"
#include "optimise/panel/objective_curve.h"
#include "optimise/panel/objective_line.h"
#include "optimise/panel/objective_sweep.h"
#include "optimise/panel/panel_constants.h"
#include "optimise/solve_problem.h"
#include "plot/redraw.h"

#include <QComboBox>
#include <QLabel>


namespace {
void ShowOptimum(Workspace& ws, OptimumKind kind) {
    const std::vector<SearchPoint>& points =
        kind == OptimumKind::Minimum ? ws.MinPoints : ws.MaxPoints;
    if (points.empty() || ws.SweepRunning || !ws.Form2)
        return;
    TForm2& f = *ws.Form2;
    // Points are held in search coordinates: with PrecisionFactor 10, an X of 25 is 2.5 in world
    // units.
    const double wx = points[0].X / ws.PrecisionFactor;
    const double wy = points[0].Y / ws.PrecisionFactor;
    if (CurveObjectiveSolved(ws)) {
        // The level curve is put through the optimum at once, with the report.
        MoveCurveHandle(ws, wx, wy);
        // An empty list has current index -1, so WriteOptimumReport restores no former choice and
        // point 1 stays selected.
        f.ComboBox1->clear();
        const OptimumReport report = WriteOptimumReport(ws, kind);
        if (report.showFaceMessage)
            ws.dialogs->Message(ToQ(report.handleHint), QStringLiteral("提示"),
                                MessageIcon::Information);
        f.ComboBox1->setVisible(report.showPointList);
        RedrawPlot(ws);
        return;
    }

    // The sweep starts from the handle's present centre, so this must be read before the handle is
    // moved below.
    const int startX = f.Shape1->x() + kObjectiveHandleRadius;
    const int startY = f.Shape1->y() + kObjectiveHandleRadius;
    const double endX = wx * ws.PixelsPerUnit + ws.OriginX;
    const double endY = ws.OriginY - wy * ws.PixelsPerUnit;
    const int left = RoundToInt(endX - kObjectiveHandleRadius);
    const int top = RoundToInt(endY - kObjectiveHandleRadius);
    f.Shape1->move(left, top);
    ws.ObjectiveHandleX = wx;
    ws.ObjectiveHandleY = wy;
    int error = kEvalOk;
    const double z = EvaluateExpression(ws.ObjectiveExpression, error, wx, wy);

    // A false return skips storing the level and writing the report.
    if (!SweepObjectiveLine(ws, startX, startY, RoundToInt(endX), RoundToInt(endY)))
        return;

    ws.ObjectiveLevel = z;
    ws.ObjectiveHandleLastX = left;
    ws.ObjectiveHandleLastY = top;

    // The search state is left as it is: the commands can be repeated. The list starts again
    // at point 1, where the handle went.
    f.ComboBox1->clear();
    const OptimumReport report = WriteOptimumReport(ws, kind);
    if (report.showFaceMessage)
        ws.dialogs->Message(ToQ(report.handleHint), QStringLiteral("提示"),
                            MessageIcon::Information);
    f.ComboBox1->setVisible(report.showPointList);
    f.Shape1->show();
    RedrawPlot(ws);
}
} // namespace

OptimumReport WriteOptimumReport(Workspace& ws, OptimumKind kind) {
    TForm2& f = *ws.Form2;
    const bool minimum = kind == OptimumKind::Minimum;
    // The core's report of the solve the window keeps, at the decimal places chosen now.
    const std::optional<OptimumReport> shown =
        ReportOptimum(kind, ws.LastSolve, ws.ObjectiveText,
                      {ws.DecimalFactor, ws.PrecisionFactor, ws.FractionsShown});
    // When ReportOptimum gives nothing for this kind, the caller gets an empty report and the
    // labels and ResultShown stay untouched.
    if (!shown)
        return {};
    const OptimumReport& report = *shown;
    f.Labelcx->setText(ToQ(report.valueCaption));
    f.Label3->setText(ToQ(report.pointCaption));
    f.Shape1->setToolTip(ToQ(report.handleHint));
    f.Labelcx->setToolTip(f.Labelcx->text());
    f.Label3->setEnabled(f.Labelcx->isEnabled());

    // The choice is read before the list is cleared, so rewriting the report keeps it: index 2
    // survives in a list of three items but falls back to 0 in a list of two.
    const int current = f.ComboBox1->currentIndex();
    f.ComboBox1->clear();
    f.ComboBox1->setToolTip({});
    for (const std::string& item : report.pointItems)
        f.ComboBox1->addItem(ToQ(item));
    f.ComboBox1->setCurrentIndex(0);
    if (current > 0 && current < f.ComboBox1->count())
        f.ComboBox1->setCurrentIndex(current);
    if (!report.faceText.empty())
        f.ComboBox1->setToolTip(ToQ(report.faceText));

    ws.ResultShown = minimum ? ShownResult::Minimum : ShownResult::Maximum;
    // RewriteShownResult compares this with the label's text to tell whether the report is still
    // on screen.
    ws.ResultCaptionShown = report.valueCaption;
    // A restored choice beyond the first point needs its own caption and handle position.
    // ComboBox1Change reads ResultShown, so that must be set before this call.
    if (f.ComboBox1->currentIndex() > 0)
        ComboBox1Change(ws);
    return report;
}

void ComboBox1Change(Workspace& ws) {
    if (!ws.Form2 || ws.SweepRunning)
        return;
    TForm2& f = *ws.Form2;
    const bool minimum = ws.ResultShown == ShownResult::Minimum;
    if (!minimum && ws.ResultShown != ShownResult::Maximum)
        return;
    const std::vector<SearchPoint>& points = minimum ? ws.MinPoints : ws.MaxPoints;
    const int index = f.ComboBox1->currentIndex();
    // Index -1 means no selection; the upper check keeps the index inside the vector of points.
    if (index < 0 || static_cast<std::size_t>(index) >= points.size())
        return;
    // Every listed point lies on the optimal line: only the handle and the point move.
    const double wx = points[static_cast<std::size_t>(index)].X / ws.PrecisionFactor;
    const double wy = points[static_cast<std::size_t>(index)].Y / ws.PrecisionFactor;
    PlaceObjectiveHandle(ws, wx, wy);
    ws.ObjectiveHandleX = wx;
    ws.ObjectiveHandleY = wy;
    ws.ObjectiveHandleLastX = f.Shape1->x();
    ws.ObjectiveHandleLastY = f.Shape1->y();
    const QString oldCaption = f.Label3->text();
    const QString caption = QStringLiteral("通过点:") + f.ComboBox1->currentText();
    f.Label3->setText(caption);
    // Swaps only the point part of the hint. An empty search string would match between all
    // characters, hence the check.
    if (!oldCaption.isEmpty())
        f.Shape1->setToolTip(f.Shape1->toolTip().replace(oldCaption, caption));
}

void Button6Click(Workspace& ws) {
    ShowOptimum(ws, OptimumKind::Minimum);
}

void Button8Click(Workspace& ws) {
    ShowOptimum(ws, OptimumKind::Maximum);
}
