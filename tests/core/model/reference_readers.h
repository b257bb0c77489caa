#pragma once
// Reference readers of the expression grammar for the tests: see reference_readers.cpp.

#include "model/affine_form.h"

#include <string_view>

namespace reference {
namespace evaluate {
double EvaluateExpression(std::string_view text, int& errorCode, double x, double y);
}
namespace affine {
AffineParse ParseAffineForm(std::string_view expression);
}
} // namespace reference
