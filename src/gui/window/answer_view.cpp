/*
 * Writes each part of an answer twice, first into `ws.Answer` and then into the widget that shows
 * it, so the session copy holds whatever was last put on screen. ShowAnswerDisplay replays a whole
 * stored state through these same functions, which keeps both copies in step on that path too. Two
 * parts involve more than a copy: the point caption also resizes the widgets around it, and the
 * point list corrects its index before showing it.
 */
#include "window/answer_view.h"

#include "window/caption_colour.h"
#include "window/main_window.h"
#include "window/shape_widget.h"
#include "window/workspace.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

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

namespace {
/// The point caption wraps, one sentence a line; the objective area and the constraint panel
/// around it grow and shrink with it, so that every sentence of the answer stays in view.
void FitPointCaption(MainWindow& f) {
    QLabel& label = *f.resultLabel;
    // The height the wrapped text needs at the label's present width, never below one line. For
    // example, if the text needs 66 pixels and the label is 22 high, `grow` is 44; going back to
    // one line gives -44, and the surroundings shrink again.
    const int needed = std::max(kPointCaptionHeight, label.heightForWidth(label.width()));
    const int grow = needed - label.height();
    if (grow == 0)
        return;
    // `grow` was measured against the old height, so it has to be computed before this resize. The
    // containers receive the same difference rather than a fixed height, which preserves the room
    // their other contents take.
    label.resize(label.width(), needed);
    for (QWidget* around : {static_cast<QWidget*>(f.objectiveArea), static_cast<QWidget*>(f.constraintPanel)})
        if (around)
            around->resize(around->width(), around->height() + grow);
    // Dragged out of the window, the panel fills a window of its own, which grows instead.
    if (f.constraintPanel) {
        // While the panel lies on the main window its parent is `f`, which is left at its size.
        QWidget* holder = f.constraintPanel->parentWidget();
        if (holder && holder != &f && holder->isWindow())
            holder->resize(holder->width(), holder->height() + grow);
    }
}
} // namespace

void ShowPointCaption(Workspace& ws, const QString& text) {
    ws.Answer.pointCaption = text;
    ws.Window->resultLabel->setText(text);
    // The text must already be in the label, because the height is measured from it.
    FitPointCaption(*ws.Window);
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
    // The items are stored before ChoosePoint runs, since it checks the index against the stored
    // list and not against the combo box.
    ws.Answer.pointItems = items;
    ws.Answer.pointListHint = hint;
    QComboBox& list = *ws.Window->optimumPointsCombo;
    // Without the clear, addItems would append to the previous answer's points.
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
    // An index outside the list falls back to the first point, and an empty list gives -1, which
    // Qt takes as no selection. With three items, 5 becomes 0 and 2 stays 2.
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
