#include "model/problem_document.h"

#include <utility>

ProblemFile WithoutViewPosition(ProblemFile problem) {
    // The print and whole-point switches say how the problem is shown on paper and stay.
    const ProblemView shown = problem.view;
    problem.view = {};
    problem.view.largePrint = shown.largePrint;
    problem.view.wholePoints = shown.wholePoints;
    return problem;
}

void ProblemDocument::Replace(ProblemFile next) {
    next = WithoutViewPosition(std::move(next));
    if (next == problem_)
        return;
    ProblemFile before = std::exchange(problem_, std::move(next));
    for (const Listener& listener : listeners_)
        listener(before);
}
