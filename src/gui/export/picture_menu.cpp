/*
 * Adds four actions to the panel menu and carries out what they trigger. Print and copy read the
 * current state out of the workspace, as a scene or a whole page, and hand it to the print dialog
 * or the clipboard. The two switches work the other way: they change the problem through
 * ChangeProblem, and their check marks are then set from the problem, which decides what they
 * show.
 */
#include "export/picture_menu.h"
#include "plot/redraw.h"
#include "window/problem_commands.h"

#include "window/dialogs.h"
#include "window/main_window.h"
#include "window/workspace.h"
#include "plot/objective_line.h"
#include "model/exact_inequality.h"
#include "optimise/solve_problem.h"
#include "plot/plot_inputs.h"
#include "vector_picture.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMimeData>

namespace {
const QString kSvgMimeType = QStringLiteral("image/svg+xml");

QAction* AddItemAfter(Workspace& ws, QAction* after, const QString& caption,
                      const QString& role, const QKeySequence& keys) {
    MainWindow& form = *ws.Window;
    const QList<QAction*> items = form.panelMenu->actions();
    const qsizetype at = items.indexOf(after);
    // The new action goes before the item that now follows `after`. If `after` is last, value(at +
    // 1) gives null, and insertAction with null appends; an `after` that is not in the menu ends
    // the same way.
    QAction* before = at >= 0 ? items.value(at + 1) : nullptr;
    auto* action = new QAction(caption, &form);
    action->setObjectName(role);
    action->setShortcut(keys);
    action->setShortcutVisibleInContextMenu(true);
    form.panelMenu->insertAction(before, action);
    form.addAction(action); // the shortcut works while the menu is closed
    return action;
}
} // namespace

void SetupPictureMenu(Workspace& ws) {
    MainWindow& form = *ws.Window;
    // Each call takes the action made before it as its anchor, so these calls fix the menu order:
    // print, copy, large print, whole points.
    QAction* print = AddItemAfter(ws, form.saveProblemAsAction, QStringLiteral("打印…"),
                                  QStringLiteral("printAction"), QKeySequence::Print);
    QAction* copy = AddItemAfter(ws, print, QStringLiteral("复制图形"),
                                 QStringLiteral("copyPictureAction"),
                                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    QObject::connect(print, &QAction::triggered, &form, [&ws] { OnPrintClicked(ws); });
    QObject::connect(copy, &QAction::triggered, &form, [&ws] { OnCopyPictureClicked(ws); });
    form.largePrintAction = AddItemAfter(ws, copy, QStringLiteral("大字"),
                                         QStringLiteral("largePrintAction"), QKeySequence());
    form.largePrintAction->setCheckable(true);
    // Undoable like the grid switch: it belongs to how the problem is shown on paper.
    QObject::connect(form.largePrintAction, &QAction::triggered, &form,
                     [&ws](bool on) { SetLargePrint(ws, on); });
    form.wholePointsAction = AddItemAfter(ws, form.largePrintAction, QStringLiteral("显示整点"),
                                          QStringLiteral("wholePointsAction"), QKeySequence());
    form.wholePointsAction->setCheckable(true);
    // Kept in the problem file beside "大字", and so undoable like it.
    QObject::connect(form.wholePointsAction, &QAction::triggered, &form,
                     [&ws](bool on) { SetWholePointsShown(ws, on); });
}

void SetWholePointsShown(Workspace& ws, bool on) {
    ChangeProblem(ws, QStringLiteral("显示整点"),
                  [on](ProblemFile& problem) { problem.view.wholePoints = on; });
    ShowPrintSwitches(ws); // a switch the problem had already
}

void SetLargePrint(Workspace& ws, bool on) {
    ChangeProblem(ws, QStringLiteral("大字"),
                  [on](ProblemFile& problem) { problem.view.largePrint = on; });
    ShowPrintSwitches(ws);
}

// Setting the check mark from code emits toggled but not triggered, the signal the switches are
// connected to, so this cannot start another change of the problem.
void ShowPrintSwitches(Workspace& ws) {
    if (QAction* action = ws.Window->largePrintAction)
        action->setChecked(ProblemOf(ws).view.largePrint);
    if (QAction* action = ws.Window->wholePointsAction)
        action->setChecked(ProblemOf(ws).view.wholePoints);
}

PrintPage PrintPageOf(const Workspace& ws) {
    PrintPage page;
    page.plot = PlotSceneOf(ws);
    page.constraints = StoredRowTexts(ws);
    // While the handle is hidden the page keeps its default objective.
    if (ObjectiveHandleShown(ws)) page.objective = ws.ObjectiveText;
    const bool minimum = ws.ResultShown == ShownResult::Minimum;
    if (minimum || ws.ResultShown == ShownResult::Maximum) {
        const auto report =
            ReportOptimum(minimum ? OptimumKind::Minimum : OptimumKind::Maximum, ws.LastSolve,
                          ws.ObjectiveText,
                          {DecimalFactorOf(ws), PrecisionFactorOf(ws), ProblemOf(ws).fractions});
        // With neither optimum shown, or no report for it, the answer stays as PrintPage
        // initialises it.
        if (report) page.answer = AnswerLinesOf(*report);
    }
    // An objective with a parameter is answered by its table, which the page prints whole.
    if (!ws.ParameterTable.empty()) {
        // Replaces whatever objective and answer were set above, and does so even when the
        // objective handle is hidden.
        page.objective = std::string(ObjectiveBody(ProblemOf(ws).objectiveText));
        page.answer = ws.ParameterTable;
    }
    return page;
}

void OnPrintClicked(Workspace& ws) {
    const PrintPage page = PrintPageOf(ws);
    // The callback refers to the local `page`, so it may run only until this function returns.
    // Gathering the page first makes each drawing show the same state.
    ws.dialogs->PrintPage(
        [&page](QPainter& painter, const QRectF& area) { DrawPrintPage(painter, area, page); });
}

void OnCopyPictureClicked(Workspace& ws) {
    // One scene feeds both formats, so the raster and the SVG show the same plot.
    const PlotScene scene = PlotSceneOf(ws);
    auto* data = new QMimeData;
    data->setImageData(PlotRasterForSave(ws, scene));
    const EncodedImage svg = DrawVectorPicture(scene, ImageFormat::Svg);
    // If the SVG cannot be made, the clipboard still gets the raster.
    if (svg.ok()) data->setData(kSvgMimeType, svg.bytes);
    // The clipboard takes ownership of `data`, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
}
