#pragma once
// The steps of a discussion as a textbook writes them: the rows' boundary lines in the
// parameter, the values where the region's make-up changes and why (two lines parallel, three
// through one point, a row losing x and y, the objective parallel to a row), and on each piece
// which two lines meet at each corner, with the corner and the area as expressions.

#include "optimise/parametric_region.h"

#include <string>
#include <vector>

std::vector<std::string> DiscussionSteps(const ParametricProblem& problem,
                                         const Discussion& discussion);
