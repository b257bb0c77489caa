#pragma once
// The commands that change the problem. Each is one step on Qt's undo stack
// (Workspace::History) holding the problem before and after: doing or undoing it puts one of
// them into the document, and the document tells the window once that it changed. The
// commands know no control; the window follows the document (app/document_follower.h).

#include "model/problem_file.h"

#include <QString>

#include <functional>

class QObject;
class QUndoStack;
struct Workspace;

/// Kinds of change that merge into one step when they follow each other: the objective's
/// text as it is typed, one step per edit rather than per key.
enum class ChangeKind { Single, ObjectiveTyping };

/// Makes the history (owned by `owner`) and sets Workspace::History.
QUndoStack* CreateProblemHistory(Workspace& ws, QObject* owner);

/// Applies `edit` to a copy of the problem; when that changes it, the pair becomes one undo
/// step named `name`, and the changed problem the document's. Outside a window that has a
/// history (one being built) the problem is changed without a step.
void ChangeProblem(Workspace& ws, const QString& name,
                   const std::function<void(ProblemFile&)>& edit,
                   ChangeKind kind = ChangeKind::Single);

/// Makes `problem` the document's as the start of a fresh history (a file opened): nothing
/// to undo, and the problem is the saved one.
void StartProblemHistory(Workspace& ws, const ProblemFile& problem);

/// The problem as it stands is the saved one: a fresh history, nothing to undo.
void ResetProblemHistory(Workspace& ws);
