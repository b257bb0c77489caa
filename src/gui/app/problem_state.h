#pragma once
// The problem as the window holds it, taken out of and put back into the workspace and the
// controls. Problem files and the undo history both work on this one picture of the state,
// so a saved file, an undone change and an opened file restore the same things.

#include "model/problem_file.h"

struct Workspace;

/// Everything a problem file holds: rows and colours, objective, accuracy, decimal places,
/// grid, view and notes (the notes carry the note font and colour of the window).
ProblemFile CaptureProblem(const Workspace& ws);

/// CaptureProblem without the view, which is not part of the undo history.
ProblemFile CaptureUndoableProblem(const Workspace& ws);

/// Makes `problem` the window's problem, with one redraw at the end however many rows it has.
/// With `withView`, the view is set too; a value the file left out takes the start-up value
/// (unit 1, the start-up scale, origin at the window's centre).
void ApplyProblem(Workspace& ws, const ProblemFile& problem, bool withView);
