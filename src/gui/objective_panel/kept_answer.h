#pragma once
// The answer on screen belongs to the problem it was solved for. A solve records that
// problem beside its result; after every command, undo, redo or opened file the window
// compares it with the problem as it now stands and, when they differ, retires the answer
// so that nothing shows a result of another problem.

#include "window/solved_problem.h"

#include "window/answer_display.h"

#include <string>
#include <vector>

struct Workspace;
enum class ShownResult;


/// The window's problem as it stands now.
SolvedProblem CurrentSolvedProblem(const Workspace& ws);

/// The last solve's answer now stands for the problem as it is.
void KeepAnswerForCurrentProblem(Workspace& ws);

/// The answer was found for the problem as it now stands.
bool AnswerIsCurrent(const Workspace& ws);

/// Retires the answer when the problem no longer equals the one it was solved for: the
/// labels, the list of points, the objective line and its handle and the corner-point table
/// are cleared and "最小值"/"最大值" disabled, as before the first solve. The plot is redrawn
/// when the objective line was on it.
void RetireAnswerIfStale(Workspace& ws);

/// RetireAnswerIfStale for a caller that redraws anyway: true when the plot still shows the
/// objective line that was retired.
bool RetireAnswerIfStaleWithoutRedraw(Workspace& ws);

/// What the window shows of an answer. Putting a problem back (undo, redo) sets the objective
/// and accuracy controls again, whose handlers clear the answer; when the problem put back
/// equals the one solved, the answer is shown again as it was.
struct KeptAnswer {
    AnswerDisplay shown;
    bool handleShown = false;
    bool exactResultCurrent = false;
    ShownResult resultShown{};

    static KeptAnswer Capture(const Workspace& ws);
    void Restore(Workspace& ws) const;
};
