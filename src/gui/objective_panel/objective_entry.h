#pragma once
// The objective function: switching it on, editing its text and setting it up for a solve.

#include <QString>

struct Workspace;

/// The caption under the objective before a solve: "直线" + the objective without its "z=" +
/// "= 0"; empty for a text that is no objective.
QString ObjectiveLineCaption(const QString& typed);

/// The objective text changed: the solve buttons follow whether a solve is possible, the
/// result display is reset and the accuracy is re-applied. A shown answer goes with the
/// problem it was solved for (kept_answer.h).
void OnObjectiveEdited(Workspace& ws);

/// The objective check box changed: objectiveEdit and objectiveLineLabel follow it; unchecking hides the handle
/// and so removes the objective line at the redraw.
void OnObjectiveCheckClicked(Workspace& ws);

/// Parses objectiveEdit's text as the objective and puts its line through the origin, with the handle
/// there. False (after the message "目标函数错误!") when the text is not an affine form in x
/// and y with a variable and without a relation sign of its own (ParseExactObjective); then
/// only ObjectiveExpression is changed (emptied).
bool SetUpObjective(Workspace& ws);
