#pragma once
// Undo and redo of changes to the problem, on Qt's undo stack (Workspace::History).
//
// A change is recorded by running its handler inside RecordChange: the problem is taken
// before and after (CaptureUndoableProblem), and when they differ the pair becomes one undo
// step. Undoing puts the earlier state back through ApplyProblem, so every handler gets undo
// without knowing of it, and an undo restores exactly the rows, colours, settings and notes
// that were there. View changes are not recorded. Handlers that run inside another handler's
// change (a check box ticked in code) belong to that change.
//
// The history knows nothing of the controls: the window that makes it lends the steps that
// take the problem out of the window and put it back.

#include "model/problem_file.h"

#include <functional>

class QObject;
class QUndoStack;
struct Workspace;

/// Kinds of change that merge into one step when they follow each other: the objective's
/// text as it is typed, one step per edit rather than per key.
enum class ChangeKind { Single, ObjectiveTyping };

/// What the history does with the window's problem.
struct ProblemHistorySteps {
    /// The problem as it stands, without the view (the view is not undone).
    std::function<ProblemFile(const Workspace&)> capture;
    /// Puts a problem back, for undo and redo.
    std::function<void(Workspace&, const ProblemFile&)> apply;
    /// Runs after every recorded change, whatever it was: an answer of another problem must
    /// not stay on screen.
    std::function<void(Workspace&)> afterChange;
};

/// Makes the history (owned by `owner`) and sets Workspace::History.
QUndoStack* CreateProblemHistory(Workspace& ws, QObject* owner, ProblemHistorySteps steps);

/// Runs `change` and records what it did to the problem as one undo step.
void RecordChange(Workspace& ws, const std::function<void()>& change,
                  ChangeKind kind = ChangeKind::Single);

/// A handler wrapped in RecordChange, for connecting to a control's signal.
template <typename Handler> auto Recorded(Workspace& ws, Handler handler) {
    return [&ws, handler] { RecordChange(ws, [&ws, handler] { handler(ws); }); };
}

/// A fresh history whose clean state is the current problem (after opening or saving).
void ResetProblemHistory(Workspace& ws);
