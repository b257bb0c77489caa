#pragma once
// The solution steps ("解题步骤") as a Chinese textbook writes them, one line of text each:
//   一、the region: the rows (which are strict), its corners, how it runs to infinity;
//   二、the objective as a family of parallel lines y = kx + z/b and which way to move it;
//   三、each optimum: the two lines it lies on and their system solved by elimination, an
//       edge parallel to the objective, a ray or line, or why there is none, with the
//       slope range of an optimal corner;
//   四、in whole-number mode: the lattice levels scanned from the real optimum.
// Every number is exact. World units.

#include "model/exact_inequality.h"
#include "optimise/exact_solver.h"
#include "optimise/system_solution.h"

#include <span>
#include <string>
#include <vector>

struct StepsProblem {
    std::span<const std::string> rowTexts; ///< the rows with a line, as stored
    std::span<const ExactInequality> rows; ///< the same rows, parsed
    ExactObjective objective;              ///< a and b not both 0
    std::string objectiveText;             ///< as typed, for "z=..."
    bool lattice = false;                  ///< whole numbers (or tenths, hundredths)
    int precisionFactor = 1;
    WorldBox window;
};

struct SolutionSteps {
    std::vector<std::string> lines;
    /// Each corner optimum's system as it was solved, in the order of the lines.
    std::vector<SolvedSystem> systems;
};

SolutionSteps WriteSolutionSteps(const StepsProblem& problem);

/// The steps of a problem whose objective carries a parameter and has no value: the region
/// and then the parameter's table, one line a row (ParametricTableLines).
std::vector<std::string> RegionSteps(std::span<const std::string> rowTexts,
                                     std::span<const ExactInequality> rows);

/// Names a corner as the steps do: "A(4,0)". Corners are lettered A, B, … in the
/// region's order; past Z they are P27, P28, ….
std::string CornerName(std::size_t index);
