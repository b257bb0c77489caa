#pragma once
// The objective's former reader, kept for the tests: see reference_objective.cpp.

#include "model/objective_kind.h"

#include <string_view>

namespace reference {
namespace objective {
ParsedObjective ParseObjective(std::string_view objectiveText);
}
} // namespace reference
