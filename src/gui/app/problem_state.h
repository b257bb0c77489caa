#pragma once
// The problem and the view together, as a problem file holds them: taken out of the window
// for saving, and put into it when a file is opened.

#include "model/problem_file.h"

struct Workspace;

/// The document's problem with the view as it stands (axis unit, scale, origin).
ProblemFile CaptureProblem(const Workspace& ws);

/// Makes `problem` the window's, as the start of a fresh history, and its view the window's:
/// a view value the file left out takes the start-up value (unit 1, the start-up scale,
/// origin at the window's centre).
void OpenProblem(Workspace& ws, const ProblemFile& problem);
