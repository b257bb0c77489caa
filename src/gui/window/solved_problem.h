#pragma once
// The problem an answer was solved for, kept beside the answer (objective_panel/kept_answer.h
// compares it with the problem as it stands and retires an answer of another problem).

#include <string>
#include <vector>

/// What a solve's answer depends on: the rows as stored (a row with "∈N" asks for whole
/// numbers), the objective's text and switch, and the accuracy. Colours, decimal places,
/// fractions, the grid, notes and the view are not part of it.
struct SolvedProblem {
    std::vector<std::string> rows;
    std::string objectiveText;
    bool objectiveOn = false;
    int precisionFactor = 1;
    bool operator==(const SolvedProblem&) const = default;
};
