#include "objective_panel/kept_answer.h"

#include "window/form2.h"
#include "window/shape_widget.h"
#include "window/workspace.h"
#include "objective_panel/exact_result.h"
#include "objective_panel/objective_entry.h"
#include "objective_panel/objective_line.h"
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
    const TForm2& f = *ws.Form2;
    problem.objectiveText = f.Edit1->text().toStdString();
    problem.objectiveOn = f.CheckBox1->isChecked();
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
    ws.HasMinimum = ws.HasMaximum = false;
    ws.MinPoints.clear();
    ws.MaxPoints.clear();
    ForgetExactResult(ws);

    TForm2& f = *ws.Form2;
    f.Button6->setEnabled(false);
    f.Button8->setEnabled(false);
    f.Labelcx->setText(ObjectiveLineCaption(f.Edit1->text()));
    f.Labelcx->setToolTip({});
    f.Label3->clear();
    f.ComboBox1->clear();
    f.ComboBox1->setToolTip({});
    f.ComboBox1->hide();
    // The objective line goes with its handle at the next redraw.
    const bool lineShown = ObjectiveHandleShown(ws);
    f.Shape1->hide();
    f.Shape1->setToolTip({});
    return lineShown;
}

AnswerDisplay AnswerDisplay::Capture(const Workspace& ws) {
    const TForm2& f = *ws.Form2;
    AnswerDisplay shown;
    shown.valueCaption = f.Labelcx->text();
    shown.valueHint = f.Labelcx->toolTip();
    shown.pointCaption = f.Label3->text();
    shown.pointCaptionEnabled = f.Label3->isEnabled();
    for (int i = 0; i < f.ComboBox1->count(); ++i)
        shown.pointItems << f.ComboBox1->itemText(i);
    shown.pointIndex = f.ComboBox1->currentIndex();
    shown.pointListHint = f.ComboBox1->toolTip();
    shown.pointListShown = !f.ComboBox1->isHidden();
    shown.minimumEnabled = f.Button6->isEnabled();
    shown.maximumEnabled = f.Button8->isEnabled();
    shown.realCaption = f.BitBtn9->palette();
    shown.wholeCaption = f.BitBtn11->palette();
    shown.handleShown = ObjectiveHandleShown(ws);
    shown.handleHint = f.Shape1->toolTip();
    shown.exactResultCurrent = ws.ExactResultCurrent;
    shown.resultShown = ws.ResultShown;
    return shown;
}

void AnswerDisplay::Restore(Workspace& ws) const {
    TForm2& f = *ws.Form2;
    f.Labelcx->setText(valueCaption);
    f.Labelcx->setToolTip(valueHint);
    f.Label3->setText(pointCaption);
    f.Label3->setEnabled(pointCaptionEnabled);
    f.ComboBox1->clear();
    f.ComboBox1->addItems(pointItems);
    f.ComboBox1->setCurrentIndex(pointIndex);
    f.ComboBox1->setToolTip(pointListHint);
    f.ComboBox1->setVisible(pointListShown);
    f.Button6->setEnabled(minimumEnabled);
    f.Button8->setEnabled(maximumEnabled);
    f.BitBtn9->setPalette(realCaption);
    f.BitBtn11->setPalette(wholeCaption);
    f.Shape1->setVisible(handleShown);
    f.Shape1->setToolTip(handleHint);
    ws.ExactResultCurrent = exactResultCurrent;
    ws.ResultShown = resultShown;
}
