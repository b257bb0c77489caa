#include "app/problem_state.h"

#include "window/answer_view.h"
#include "window/main_window.h"
#include "window/shape_widget.h"
#include "window/workspace.h"
#include "interact/view_controls.h"
#include "constraint_panel/constraint_panel.h"
#include "optimise/decimal_settings.h"
#include "objective_panel/corner_table_window.h"
#include "objective_panel/decimal_places.h"
#include "objective_panel/kept_answer.h"
#include "objective_panel/objective_entry.h"
#include "objective_panel/result_numbers.h"
#include "plot/constraint_lines.h"
#include "colour.h"
#include "plot/intersections.h"
#include "plot/redraw.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QAction>
#include <QSignalBlocker>

#include <array>

namespace {
/// Places and accuracy set as stored, without the handlers that move one with the other.
void ApplyDecimalsAndAccuracy(Workspace& ws, int places, int precisionFactor) {
    MainWindow& f = *ws.Window;
    ws.DecimalFactor = DecimalFactorForPlaces(places);
    ws.PrecisionFactor = precisionFactor;
    ws.AccuracyChoice = precisionFactor == PrecisionFactorFor(Accuracy::Hundredths)
                            ? Accuracy::Hundredths
                            : Accuracy::Tenths;
    ShowDecimalsAndAccuracy(ws);
    // Results found under other settings no longer hold; the integer search has no lattice.
    EnableOptimumCommands(ws, false, false);
    if (precisionFactor != 1)
        f.solveIntegerButton->setEnabled(false);
}

void ApplyObjective(Workspace& ws, const ProblemFile& problem, bool hasRows) {
    MainWindow& f = *ws.Window;
    {
        const QSignalBlocker blockText(f.objectiveEdit), blockCheck(f.objectiveCheck);
        f.objectiveEdit->setText(QString::fromStdString(problem.objectiveText));
        f.objectiveCheck->setChecked(problem.objectiveOn && hasRows);
        ws.ObjectiveEntry = problem.objectiveText;
        ws.ObjectiveEnabled = problem.objectiveOn && hasRows;
        // The accuracy is set afterwards; meanwhile the handler must not redraw for it.
        ws.PrecisionFactor = 1;
    }
    // The objective area follows the check box as a click on it would make it follow.
    OnObjectiveCheckClicked(ws);
}

void ApplyListCommands(Workspace& ws, bool hasRows) {
    MainWindow& f = *ws.Window;
    f.deleteButton->setEnabled(hasRows);
    f.clearButton->setEnabled(hasRows);
    f.modifyButton->setEnabled(hasRows);
    f.objectiveCheck->setEnabled(hasRows);
    f.constraintList->clearSelection();
}

void ApplyNotes(Workspace& ws, const std::vector<ProblemNote>& notes) {
    ws.TextNotes.clear();
    for (const ProblemNote& note : notes)
        ws.TextNotes.push_back({note.x, note.y, note.text, note.unit});
    if (notes.empty())
        return;
    // The window writes every note in one font and colour: the first note's.
    QFont font = ws.NoteFont;
    if (!notes.front().font.empty() && !font.fromString(QString::fromStdString(notes.front().font)))
        font = ws.NoteFont;
    SetNoteAppearance(ws, font, QColor(QString::fromStdString(notes.front().colour)));
}

void ApplyView(Workspace& ws, const ProblemView& view) {
    MainWindow& f = *ws.Window;
    SetAxisUnit(ws, view.unit);
    ws.Transform.pixelsPerUnit = view.pixelsPerUnit.value_or(ws.RestorePixelsPerUnit / ws.AxisUnit);
    ws.Transform.originX = view.originX.value_or(f.Width() / 2);
    ws.Transform.originY = view.originY.value_or(f.Height() / 2);
    PlaceOriginHandle(ws);
}
} // namespace

ProblemFile CaptureProblem(const Workspace& ws) {
    ProblemFile problem = CaptureUndoableProblem(ws);
    problem.view.unit = ws.AxisUnit;
    problem.view.pixelsPerUnit = ws.Transform.pixelsPerUnit;
    problem.view.originX = ws.Transform.originX;
    problem.view.originY = ws.Transform.originY;
    return problem;
}

ProblemFile CaptureUndoableProblem(const Workspace& ws) {
    ProblemFile problem;
    for (const ConstraintRow& row : ws.ConstraintList)
        problem.rows.push_back({row.text, ColourFromValue(row.colour).name().toStdString()});
    problem.objectiveText = ws.ObjectiveEntry;
    problem.objectiveOn = ws.ObjectiveEnabled;
    problem.precisionFactor = ws.PrecisionFactor;
    problem.decimals = DecimalPlacesOf(ws.DecimalFactor);
    problem.grid = ws.GridVisible;
    problem.view.largePrint = ws.LargePrint; // undoable like the grid
    problem.view.wholePoints = ws.WholePointsShown;
    problem.fractions = ws.FractionsShown;
    const std::string font = ws.NoteFont.toString().toStdString();
    const std::string colour = ws.NoteColour.name().toStdString();
    for (const TextNote& note : ws.TextNotes)
        problem.notes.push_back({note.Text, note.X, note.Y, note.Unit, font, colour});
    return problem;
}

void ApplyProblem(Workspace& ws, const ProblemFile& problem, bool withView) {
    MainWindow& f = *ws.Window;
    const KeptAnswer answerShown = KeptAnswer::Capture(ws);
    // The rows go in first, as one batch, so that the handlers run below see the problem's
    // list; the redraw at the end draws every row again and fills in its segment ends.
    ws.ConstraintList.clear();
    ClearIntersections(ws);
    ws.ConstraintList.reserve(problem.rows.size());
    for (const ProblemRow& row : problem.rows)
        ws.ConstraintList.push_back(
            {row.text, ValueFromColour(QColor(QString::fromStdString(row.colour)))});
    UnifyRepeatedRowColours(ws);
    const bool hasRows = !problem.rows.empty();
    ApplyListCommands(ws, hasRows);
    ws.GridVisible = problem.grid;
    {
        const QSignalBlocker block(f.gridCheck);
        f.gridCheck->setChecked(problem.grid);
    }
    ws.LargePrint = problem.view.largePrint;
    if (f.largePrintAction) f.largePrintAction->setChecked(ws.LargePrint);
    ws.WholePointsShown = problem.view.wholePoints;
    if (f.wholePointsAction) f.wholePointsAction->setChecked(ws.WholePointsShown);
    ApplyNotes(ws, problem.notes);
    if (withView)
        ApplyView(ws, problem.view);
    ApplyObjective(ws, problem, hasRows);
    ApplyDecimalsAndAccuracy(ws, problem.decimals, problem.precisionFactor);
    if (ws.FractionsShown != problem.fractions)
        SetFractionsShown(ws, problem.fractions); // the result shown is written again

    // Setting the controls above cleared the answer; it is shown again when the problem put
    // back is the one it answers, and retired otherwise.
    if (AnswerIsCurrent(ws)) {
        answerShown.Restore(ws);
        UpdateCornerTableCommand(ws);
    } else {
        RetireAnswerIfStaleWithoutRedraw(ws);
    }
    RedrawPlot(ws);
}
