/*
 * Ties the answer on screen to the problem it was solved for by comparing snapshots of the
 * problem. KeepAnswerForCurrentProblem stores one in AnswerSolvedFor, and the retire functions
 * compare it with a fresh one and clear the answer when they differ. KeptAnswer saves and puts
 * back the display and its flags only; it leaves AnswerSolvedFor and LastSolve alone.
 */
#include "objective_panel/kept_answer.h"

#include "window/answer_view.h"
#include "window/main_window.h"
#include "window/shape_widget.h"
#include "window/workspace.h"
#include "objective_panel/exact_result.h"
#include "objective_panel/objective_entry.h"
#include "objective_panel/parameter_table_window.h"
#include "plot/objective_line.h"
#include "plot/redraw.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// The fields copied here decide what makes an answer stale. Decimal places and fractions are not
// among them, so changing only those keeps the answer; a change of accuracy alters precisionFactor
// and retires it.
SolvedProblem CurrentSolvedProblem(const Workspace& ws) {
    SolvedProblem problem;
    problem.rows = StoredRowTexts(ws);
    problem.objectiveText = ProblemOf(ws).objectiveText;
    problem.objectiveOn = ProblemOf(ws).objectiveOn;
    problem.precisionFactor = PrecisionFactorOf(ws);
    return problem;
}

void KeepAnswerForCurrentProblem(Workspace& ws) {
    ws.AnswerSolvedFor = CurrentSolvedProblem(ws);
}

bool AnswerIsCurrent(const Workspace& ws) {
    return ws.AnswerSolvedFor && *ws.AnswerSolvedFor == CurrentSolvedProblem(ws);
}

void RetireAnswerIfStale(Workspace& ws) {
    if (RetireAnswerIfStaleWithoutRedraw(ws))
        RedrawPlot(ws);
}

bool RetireAnswerIfStaleWithoutRedraw(Workspace& ws) {
    // Without a snapshot there is no answer to retire, so a second call in a row does nothing and
    // returns false.
    if (!ws.AnswerSolvedFor || AnswerIsCurrent(ws))
        return false;
    ws.AnswerSolvedFor.reset();
    ws.LastSolve = {};
    ForgetExactResult(ws);
    ForgetParameterTable(ws);

    EnableOptimumCommands(ws, false, false);
    ShowValueCaption(ws, ObjectiveLineCaption(QString::fromStdString(ProblemOf(ws).objectiveText)));
    ShowValueHint(ws, {});
    ShowPointCaption(ws, {});
    ShowPointList(ws, {}, -1, {});
    RevealPointList(ws, false);
    // The red mark says which command gave the answer on screen: it goes with the answer.
    MarkSolveCommands(ws, Qt::black, Qt::black);
    // The objective line goes with its handle at the next redraw.
    const bool lineShown = ObjectiveHandleShown(ws);
    // Hidden only after lineShown was read; the other way round the caller would be told that no
    // line needs redrawing.
    ShowObjectiveHandle(ws, false);
    ShowHandleHint(ws, {});
    return lineShown;
}

KeptAnswer KeptAnswer::Capture(const Workspace& ws) {
    // The values follow the order of the struct's members. Two of them are bool, so swapping those
    // would still compile.
    return {ws.Answer, ObjectiveHandleShown(ws), ws.ExactResultCurrent, ws.ResultShown};
}

void KeptAnswer::Restore(Workspace& ws) const {
    ShowAnswerDisplay(ws, shown);
    ShowObjectiveHandle(ws, handleShown);
    ws.ExactResultCurrent = exactResultCurrent;
    ws.ResultShown = resultShown;
}
