/*
 * Shows the corner points of the last solve in a tool window and turns a click on a point's row
 * into a move of the objective line. The table is built anew by CurrentTable for each fill and
 * each copy, so both take the solve and number settings as they stand. Fill writes the grid and,
 * in the same pass, rowPoints, which CornerTableCellClick later indexes by grid row.
 * ExactResultCurrent gates opening, refilling and copying, and UpdateCornerTableCommand hides the
 * window once that flag is false. The form is kept in the main window's CornerForm, so hiding it
 * does not lose it.
 */
#include "objective_panel/corner_table_window.h"

#include "window/answer_view.h"
#include "window/main_window.h"
#include "window/shape_widget.h"
#include "window/tool_window.h"
#include "window/workspace.h"
#include "model/evaluate_expression.h"
#include "optimise/corner_table.h"
#include "optimise/exact_adapter.h"
#include "optimise/solve_problem.h"
#include "objective_panel/control_helpers.h"
#include "objective_panel/objective_curve.h"
#include "plot/objective_line.h"
#include "optimise/steps_for_rows.h"
#include "plot/redraw.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <optional>
#include <vector>

namespace {
constexpr int kWindowWidth = 380;
constexpr int kWindowHeight = 340;
constexpr int kWindowMargin = 10; ///< pixels

/// The window. It keeps which grid row holds which point, so that a click finds it.
class CornerTableForm : public ToolWindow {
  public:
    CornerTableForm(Workspace& ws, QWidget* parent)
        : ToolWindow(QStringLiteral("角点表"), parent) {
        resize(kWindowWidth, kWindowHeight);
        parts.grid = new QTableWidget(this);
        parts.grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        parts.grid->setSelectionBehavior(QAbstractItemView::SelectRows);
        parts.grid->setSelectionMode(QAbstractItemView::SingleSelection);
        parts.grid->verticalHeader()->hide();
        parts.grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        parts.grid->setToolTip(QStringLiteral("单击一行，目标函数的直线就经过该点"));
        parts.notes = new QLabel(this);
        parts.notes->setWordWrap(true);
        parts.notes->setTextInteractionFlags(Qt::TextSelectableByMouse);
        parts.copy = new QPushButton(QStringLiteral("复制"), this);
        parts.copy->setToolTip(QStringLiteral("把角点表复制到剪贴板，可粘贴到电子表格"));

        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        buttons->addWidget(parts.copy);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(parts.grid, 1);
        layout->addWidget(parts.notes);
        layout->addLayout(buttons);

        // Both handlers copy this pointer and run long after the constructor has returned, so the
        // workspace must outlive the form.
        Workspace* w = &ws;
        // The column is dropped: a click in any cell counts for its whole row.
        connect(parts.grid, &QTableWidget::cellClicked, this,
                [w](int row, int) { CornerTableCellClick(*w, row); });
        connect(parts.copy, &QPushButton::clicked, this, [w] { CopyCornerTable(*w); });
    }

    CornerTableParts parts;
    std::vector<std::optional<ExactPoint>> rowPoints; ///< per grid row; none for a title
};

// The cast gives null both when no form has been made yet and when there is no main window to ask,
// so callers test one result for either case.
CornerTableForm* CornerTableWindowOf(const Workspace& ws) {
    return ws.Window ? dynamic_cast<CornerTableForm*>(ws.Window->CornerForm) : nullptr;
}

// The points come from the kept solve, while the decimal factor, the fractions switch and the
// constraint rows are read at the time of the call. A change of decimals therefore needs only
// another Fill, not another solve.
CornerTable CurrentTable(const Workspace& ws) {
    const StoredLines lines = LinesOf(StoredRowTexts(ws));
    return CornerTableOf(ws.LastSolve, ws.ObjectiveText, {DecimalFactorOf(ws), ProblemOf(ws).fractions},
                         lines.rows);
}

QTableWidgetItem* Cell(const std::string& text) {
    auto* item = new QTableWidgetItem(ToQ(text));
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

void Fill(CornerTableForm& form, const CornerTable& table) {
    QTableWidget& grid = *form.parts.grid;
    // Clearing the items does not undo merged cells; a title row of the previous fill would
    // otherwise stay spread over what is now a point's row.
    grid.clearSpans();
    grid.clear();
    grid.setColumnCount(4);
    // clear() has removed the headings too, and the third one comes from the table itself, so they
    // are set on each fill.
    grid.setHorizontalHeaderLabels(
        {QStringLiteral("x"), QStringLiteral("y"), ToQ(table.zHeading), QStringLiteral("最值")});
    form.rowPoints.clear();
    // One row for each title and one for each point: sections of 3 and 2 points need (1 + 3) + (1
    // + 2) = 7 rows. The grid must have its rows before items are set, since an item outside it is
    // not placed.
    int rows = 0;
    for (const CornerSection& section : table.sections)
        rows += 1 + int(section.rows.size());
    grid.setRowCount(rows);

    QFont bold = grid.font();
    bold.setBold(true);
    int at = 0;
    for (const CornerSection& section : table.sections) {
        auto* title = new QTableWidgetItem(ToQ(section.title));
        title->setFont(bold);
        // Enabled but not selectable, so a title is not highlighted as a row of data would be.
        title->setFlags(Qt::ItemIsEnabled);
        grid.setItem(at, 0, title);
        grid.setSpan(at, 0, 1, 4);
        // An empty entry keeps rowPoints in step with the grid. With a first section of 3 points,
        // entry 0 is empty, 1 to 3 hold points and 4 is the next title's empty one; without it
        // each click would find the point of a later row.
        form.rowPoints.emplace_back();
        ++at;
        for (const CornerRow& row : section.rows) {
            grid.setItem(at, 0, Cell(row.x));
            grid.setItem(at, 1, Cell(row.y));
            grid.setItem(at, 2, Cell(row.zText));
            QTableWidgetItem* mark = Cell(row.mark);
            mark->setFont(bold);
            // The maximum mark is searched for within the text, so a mark that holds it beside
            // other text is red too; any other mark is blue.
            mark->setForeground(row.mark.find(kMaximumMark) != std::string::npos ? Qt::red
                                                                                 : Qt::blue);
            grid.setItem(at, 3, mark);
            form.rowPoints.emplace_back(row.point);
            ++at;
        }
    }
    QStringList notes;
    for (const std::string& note : table.notes)
        notes << ToQ(note);
    form.parts.notes->setText(notes.join(u'\n'));
    // A hidden label takes no room in the layout, which leaves its space to the grid.
    form.parts.notes->setVisible(!notes.isEmpty());
}
} // namespace

bool CornerTableAvailable(const Workspace& ws) {
    return ws.ExactResultCurrent;
}

void UpdateCornerTableCommand(Workspace& ws) {
    const bool available = CornerTableAvailable(ws);
    SetEnabledIfPresent(ws.Window->cornerTableButton, available);
    // The action is tested here because it is no QWidget and cannot go through
    // SetEnabledIfPresent.
    if (ws.Window->cornerTableAction)
        ws.Window->cornerTableAction->setEnabled(available);
    // Hidden, not deleted: the next opening finds the same form and fills it again.
    if (CornerTableForm* form = CornerTableWindowOf(ws); form && !available)
        form->hide();
}

void OnCornerTableClicked(Workspace& ws) {
    if (!CornerTableAvailable(ws))
        return;
    MainWindow& f = *ws.Window;
    // Made once, with the main window as parent, which then owns it.
    if (!f.CornerForm)
        f.CornerForm = new CornerTableForm(ws, &f);
    // Filled before it is shown, so that a form hidden since an earlier solve does not come up
    // with the old rows.
    RefreshCornerTable(ws);
    f.CornerForm->show();
    f.CornerForm->raise();
}

void RefreshCornerTable(Workspace& ws) {
    CornerTableForm* form = CornerTableWindowOf(ws);
    // The test is that the form exists, not that it is visible, so a hidden one is refilled as
    // well.
    if (form && CornerTableAvailable(ws))
        Fill(*form, CurrentTable(ws));
}

void CornerTableCellClick(Workspace& ws, int row) {
    const CornerTableForm* form = CornerTableWindowOf(ws);
    // The range is checked while row is still signed; converted first, a negative row would become
    // a huge index.
    if (!form || row < 0 || row >= int(form->rowPoints.size()))
        return;
    // The condition tests whether the entry holds a point, which is how a title's row is passed
    // over.
    if (const std::optional<ExactPoint>& point = form->rowPoints[std::size_t(row)])
        PutObjectiveLineThrough(ws, *point);
}

void CopyCornerTable(Workspace& ws) {
    if (!CornerTableAvailable(ws))
        return;
    // Built from the workspace and not read from the grid, so copying does not depend on the
    // window having been opened.
    QGuiApplication::clipboard()->setText(ToQ(CornerTableTsv(CurrentTable(ws))));
}

void WriteCornerLineTexts(Workspace& ws, const ExactPoint& corner) {
    // The value is worked out at the exact corner, not at the handle's coordinates: for x = 1/3
    // the handle holds only the nearest double, while these texts start from the fraction.
    const CornerLineTexts texts =
        CornerLineTextsFor(ws.ObjectiveText, corner, ws.LastSolve.objective.Value(corner),
                           {DecimalFactorOf(ws), ProblemOf(ws).fractions});
    ShowValueCaption(ws, ToQ(texts.caption));
    ShowValueHint(ws, ToQ(texts.caption));
    ShowPointCaption(ws, ToQ(texts.pointCaption));
    EnablePointCaption(ws, ws.Answer.valueCaptionEnabled);
    ShowHandleHint(ws, ToQ(texts.handleHint));
    // These three record what the labels now say, and for which corner, so they must change
    // together with the captions.
    ws.ResultShown = ShownResult::Corner;
    ws.ResultCaptionShown = texts.caption;
    ws.CornerShown = corner;
}

void PutObjectiveLineThrough(Workspace& ws, const ExactPoint& corner) {
    // The line exists only while its handle is shown; a sweep owns the line while it runs.
    if (!ObjectiveHandleShown(ws) || ws.SweepRunning)
        return;
    if (CurveObjectiveSolved(ws)) { // the level curve through the corner, with its value there
        // MoveCurveHandle also writes the texts and redraws, so nothing below may run for a curve
        // objective.
        MoveCurveHandle(ws, NearestDoubleOf(corner.x), NearestDoubleOf(corner.y));
        return;
    }
    ws.ObjectiveHandleX = NearestDoubleOf(corner.x);
    ws.ObjectiveHandleY = NearestDoubleOf(corner.y);
    // Comes before ObjectiveHandleAt is read below, which must already be the new pixel position.
    PlaceObjectiveHandle(ws, ws.ObjectiveHandleX, ws.ObjectiveHandleY);
    int error = kEvalOk;
    // The level leaves out the objective's constant, because SetUpObjective builds the expression
    // from the two coefficients alone: for 2x+y+3 through (1,2) it is 4, not 7.
    ws.ObjectiveLevel =
        EvaluateExpression(ws.ObjectiveExpression, error, ws.ObjectiveHandleX, ws.ObjectiveHandleY);
    // A drag ignores a position that shares a coordinate with the last one; this is it now.
    ws.ObjectiveHandleLastX = ws.ObjectiveHandleAt.x();
    ws.ObjectiveHandleLastY = ws.ObjectiveHandleAt.y();
    WriteCornerLineTexts(ws, corner);
    RedrawPlot(ws);
}

// Before the first opening all the pointers are null, so callers must test them. The widgets stay
// owned by the form; only the pointers are copied.
CornerTableParts CornerTablePartsOf(const Workspace& ws) {
    const CornerTableForm* form = CornerTableWindowOf(ws);
    return form ? form->parts : CornerTableParts{};
}
