#pragma once
// The objective function: switching it on, editing its text and setting it up for a solve.

#include "window/problem_commands.h"

#include <QString>

#include <string>

struct Workspace;

/// The caption under the objective before a solve: "直线" + the objective without its "z=" +
/// "= 0"; empty for a text that is no objective.
QString ObjectiveLineCaption(const QString& typed);

/// The objective's text was typed: one undo step, merged with the typing around it when
/// `kind` says so. A chosen accuracy is put in force again, its places with it.
void SetObjectiveText(Workspace& ws, const std::string& text, ChangeKind kind);

/// The objective's check box was ticked or cleared: one undo step; without rows it stays off.
void SwitchObjective(Workspace& ws, bool on);

/// Shows the problem's objective and its switch: objectiveEdit and objectiveLineLabel follow
/// the switch, the solve buttons follow whether a solve is possible, the result display is
/// reset and switching off hides the handle (and so the objective line at the redraw).
void ShowObjectiveState(Workspace& ws);

/// Parses objectiveEdit's text as the objective and puts its line through the origin, with the handle
/// there. False (after the message "目标函数错误!") when the text is not an affine form in x
/// and y with a variable and without a relation sign of its own (ParseExactObjective); then
/// only ObjectiveExpression is changed (emptied).
bool SetUpObjective(Workspace& ws);
