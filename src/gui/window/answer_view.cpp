#include "window/answer_view.h"

#include "window/caption_colour.h"
#include "window/main_window.h"
#include "window/shape_widget.h"
#include "window/workspace.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

void ShowValueCaption(Workspace& ws, const QString& text) {
    ws.Answer.valueCaption = text;
    ws.Window->objectiveLineLabel->setText(text);
}

void ShowValueHint(Workspace& ws, const QString& hint) {
    ws.Answer.valueHint = hint;
    ws.Window->objectiveLineLabel->setToolTip(hint);
}

void EnableValueCaption(Workspace& ws, bool enabled) {
    ws.Answer.valueCaptionEnabled = enabled;
    ws.Window->objectiveLineLabel->setEnabled(enabled);
}

void RevealValueCaption(Workspace& ws, bool shown) {
    ws.Answer.valueCaptionShown = shown;
    ws.Window->objectiveLineLabel->setVisible(shown);
}

void ShowPointCaption(Workspace& ws, const QString& text) {
    ws.Answer.pointCaption = text;
    ws.Window->resultLabel->setText(text);
}

void ShowPointHint(Workspace& ws, const QString& hint) {
    ws.Answer.pointHint = hint;
    ws.Window->resultLabel->setToolTip(hint);
}

void EnablePointCaption(Workspace& ws, bool enabled) {
    ws.Answer.pointCaptionEnabled = enabled;
    ws.Window->resultLabel->setEnabled(enabled);
}

void ShowPointList(Workspace& ws, const QStringList& items, int index, const QString& hint) {
    ws.Answer.pointItems = items;
    ws.Answer.pointListHint = hint;
    QComboBox& list = *ws.Window->optimumPointsCombo;
    list.clear();
    list.addItems(items);
    list.setToolTip(hint);
    ChoosePoint(ws, index);
}

void RevealPointList(Workspace& ws, bool shown) {
    ws.Answer.pointListShown = shown;
    ws.Window->optimumPointsCombo->setVisible(shown);
}

void ChoosePoint(Workspace& ws, int index) {
    const int count = static_cast<int>(ws.Answer.pointItems.size());
    ws.Answer.pointIndex = index >= 0 && index < count ? index : (count > 0 ? 0 : -1);
    ws.Window->optimumPointsCombo->setCurrentIndex(ws.Answer.pointIndex);
}

void EnableOptimumCommands(Workspace& ws, bool minimum, bool maximum) {
    ws.Answer.minimumEnabled = minimum;
    ws.Answer.maximumEnabled = maximum;
    ws.Window->minimumButton->setEnabled(minimum);
    ws.Window->maximumButton->setEnabled(maximum);
}

void MarkSolveCommands(Workspace& ws, const QColor& real, const QColor& whole) {
    ws.Answer.realCaption = real;
    ws.Answer.wholeCaption = whole;
    SetEnabledCaptionColour(ws.Window->solveRealButton, real);
    SetEnabledCaptionColour(ws.Window->solveIntegerButton, whole);
}

void ShowHandleHint(Workspace& ws, const QString& hint) {
    ws.Answer.handleHint = hint;
    ws.Window->objectiveHandle->setToolTip(hint);
}

void ShowAnswerDisplay(Workspace& ws, const AnswerDisplay& shown) {
    ShowValueCaption(ws, shown.valueCaption);
    ShowValueHint(ws, shown.valueHint);
    EnableValueCaption(ws, shown.valueCaptionEnabled);
    RevealValueCaption(ws, shown.valueCaptionShown);
    ShowPointCaption(ws, shown.pointCaption);
    ShowPointHint(ws, shown.pointHint);
    EnablePointCaption(ws, shown.pointCaptionEnabled);
    ShowPointList(ws, shown.pointItems, shown.pointIndex, shown.pointListHint);
    RevealPointList(ws, shown.pointListShown);
    EnableOptimumCommands(ws, shown.minimumEnabled, shown.maximumEnabled);
    MarkSolveCommands(ws, shown.realCaption, shown.wholeCaption);
    ShowHandleHint(ws, shown.handleHint);
}
