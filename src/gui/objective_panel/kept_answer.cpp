#include "objective_panel/kept_answer.h"

#include "window/main_window.h"
#include "window/shape_widget.h"
#include "window/workspace.h"
#include "objective_panel/exact_result.h"
#include "objective_panel/objective_entry.h"
#include "plot/objective_line.h"
#include "plot/redraw.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

SolvedProblem CurrentSolvedProblem(const Workspace& ws) {
    SolvedProblem problem;
    problem.rows.reserve(ws.ConstraintList.size());
    for (const ConstraintRow& row : ws.ConstraintList)
        problem.rows.push_back(row.text);
    problem.objectiveText = ws.ObjectiveEntry;
    problem.objectiveOn = ws.ObjectiveEnabled;
    problem.precisionFactor = ws.PrecisionFactor;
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
    if (!ws.AnswerSolvedFor || AnswerIsCurrent(ws))
        return false;
    ws.AnswerSolvedFor.reset();
    ws.LastSolve = {};
    ForgetExactResult(ws);

    MainWindow& f = *ws.Window;
    f.minimumButton->setEnabled(false);
    f.maximumButton->setEnabled(false);
    f.objectiveLineLabel->setText(ObjectiveLineCaption(QString::fromStdString(ws.ObjectiveEntry)));
    f.objectiveLineLabel->setToolTip({});
    f.resultLabel->clear();
    f.optimumPointsCombo->clear();
    f.optimumPointsCombo->setToolTip({});
    f.optimumPointsCombo->hide();
    // The objective line goes with its handle at the next redraw.
    const bool lineShown = ObjectiveHandleShown(ws);
    ShowObjectiveHandle(ws, false);
    f.objectiveHandle->setToolTip({});
    return lineShown;
}

AnswerDisplay AnswerDisplay::Capture(const Workspace& ws) {
    const MainWindow& f = *ws.Window;
    AnswerDisplay shown;
    shown.valueCaption = f.objectiveLineLabel->text();
    shown.valueHint = f.objectiveLineLabel->toolTip();
    shown.pointCaption = f.resultLabel->text();
    shown.pointCaptionEnabled = f.resultLabel->isEnabled();
    for (int i = 0; i < f.optimumPointsCombo->count(); ++i)
        shown.pointItems << f.optimumPointsCombo->itemText(i);
    shown.pointIndex = f.optimumPointsCombo->currentIndex();
    shown.pointListHint = f.optimumPointsCombo->toolTip();
    shown.pointListShown = !f.optimumPointsCombo->isHidden();
    shown.minimumEnabled = f.minimumButton->isEnabled();
    shown.maximumEnabled = f.maximumButton->isEnabled();
    shown.realCaption = f.solveRealButton->palette();
    shown.wholeCaption = f.solveIntegerButton->palette();
    shown.handleShown = ObjectiveHandleShown(ws);
    shown.handleHint = f.objectiveHandle->toolTip();
    shown.exactResultCurrent = ws.ExactResultCurrent;
    shown.resultShown = ws.ResultShown;
    return shown;
}

void AnswerDisplay::Restore(Workspace& ws) const {
    MainWindow& f = *ws.Window;
    f.objectiveLineLabel->setText(valueCaption);
    f.objectiveLineLabel->setToolTip(valueHint);
    f.resultLabel->setText(pointCaption);
    f.resultLabel->setEnabled(pointCaptionEnabled);
    f.optimumPointsCombo->clear();
    f.optimumPointsCombo->addItems(pointItems);
    f.optimumPointsCombo->setCurrentIndex(pointIndex);
    f.optimumPointsCombo->setToolTip(pointListHint);
    f.optimumPointsCombo->setVisible(pointListShown);
    f.minimumButton->setEnabled(minimumEnabled);
    f.maximumButton->setEnabled(maximumEnabled);
    f.solveRealButton->setPalette(realCaption);
    f.solveIntegerButton->setPalette(wholeCaption);
    ShowObjectiveHandle(ws, handleShown);
    f.objectiveHandle->setToolTip(handleHint);
    ws.ExactResultCurrent = exactResultCurrent;
    ws.ResultShown = resultShown;
}
